#pragma once
// A new player's first minutes, played by pointer: the title's guest sign-in, the comic, each
// lesson step done the way its pointer shows, the win, the starter cards and a typed nickname.
// With `stray` it also presses and drags at random before each step's right move (never on the
// skip control, which is a way out and not a slip), so that a lesson that could be wedged by a
// careless hand stops making progress and shows it.

#include <optional>
#include <string>

#include "Pointer_Gesture.h"
#include "engine/core/Handle.h"

class Game_Session;
class TutorialManager;
class Main_Manager;
namespace engine {
class Object;
}

class First_Player {
 public:
  struct Style {
    bool stray = false;
    int strays_per_step = 3;
    std::string nickname = "Morvan";
    int settle_frames = 0;     // frames the player looks at each new step before acting
    bool watch_comic = false;  // lets the comic play by itself instead of tapping it on
    // Goes on from the lobby to the first stage's battle, as a new player does: the day's login
    // reward taken, stage 1-1 tapped on the map, then Play; done when the battle's start buff
    // shows.
    bool to_battle = false;
  };
  enum class Place { kTitle, kLesson, kLobby, kBattle, kDone, kLost };

  First_Player(Game_Session& session, Style style);

  // Looks and acts; called once before every frame.
  void Act();
  Place Where() const { return place_; }
  bool Done() const { return place_ == Place::kDone || place_ == Place::kLost; }
  // The lesson step on screen, -1 outside the lesson.
  int Step() const { return step_; }
  int Strays() const { return strays_; }
  // Frames since the player last saw something change: the step, the place or a popup.
  int FramesStill() const { return still_; }

 private:
  void Title();
  void Lesson(TutorialManager& director);
  void Lobby(Main_Manager& hub);
  // The way from a quiet lobby to the first stage's battle; false while nothing is to be pressed.
  bool TowardBattle();
  bool TapTarget(const char* target);
  bool Stray(TutorialManager& director);
  // Plans a tap on `control` where a press reaches it; false when something covers it.
  bool TapControl(engine::Object& control);
  bool TapAt(glm::vec2 at);
  bool PressField(glm::vec3 world_point);
  bool DragUnits(TutorialManager& director, int from, int to);
  bool TapDim(TutorialManager& director);
  void Wait(int frames) { wait_ = frames; }
  void Seen(int signature);

  Game_Session& session_;
  Style style_;
  std::optional<Pointer_Gesture> gesture_;
  Place place_ = Place::kTitle;
  int step_ = -1;
  int wait_ = 0;
  int strays_ = 0;
  int strays_left_ = 0;  // stray gestures still to make at this step
  int still_ = 0;
  int signature_ = -1;
  int lobby_frames_ = 0;
  bool typed_ = false;
};
