#pragma once
// The monkey's hand, one gesture at a time: a tap on a control that a finger reaches on the
// screen now (most often, so that it wanders deep), a tap anywhere, a drag or swipe, text typed
// into a field (plain letters, Hangul as an input method builds it, emoji, a very long line),
// the back key, a new window size, a new battle speed, or a pause. In a battle and in the
// lesson it also lends itself to the autoplayer's players for a while, so that battles end and
// the lesson goes on as they would for a player who knows the game.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Pointer_Gesture.h"
#include "engine/core/Random.h"

class First_Player;
class Game_Session;
class Stage_Player;
namespace engine {
class Object;
}

class Monkey_Hand {
 public:
  Monkey_Hand(Game_Session& session, uint64_t seed);
  ~Monkey_Hand();
  Monkey_Hand(const Monkey_Hand&) = delete;
  Monkey_Hand& operator=(const Monkey_Hand&) = delete;

  // Looks and acts; called once before every frame.
  void Act();
  // The session is about to end: lets go of what belongs to it (the players, a gesture).
  void Forget();
  // The game was started again in `session`.
  void Restart(Game_Session& session) { session_ = &session; }
  // A restless hand, for a screen that has not changed for a while, lends itself to no one,
  // never pauses and presses every control alike, those that lead away included.
  void SetRestless(bool restless) { restless_ = restless; }
  int Actions() const { return actions_; }
  // The last gesture begun, in words, for a fault's report.
  const std::string& LastAction() const { return last_; }

 private:
  enum class Kind { kControl, kAnywhere, kDrag, kType, kBack, kResize, kSpeed, kWait, kLend };
  Kind Choose();
  void Begin(Kind kind);
  void TapControl();
  void Type();
  void Lend();
  bool Lending();
  glm::vec2 RandomPoint();

  Game_Session* session_;
  engine::Random random_;
  std::optional<Pointer_Gesture> gesture_;
  std::unique_ptr<Stage_Player> battle_player_;
  std::unique_ptr<First_Player> lesson_player_;
  int player_scene_ = -1;  // the scene the players above were made for
  int lend_frames_ = 0;    // frames the players keep the hand
  int wait_ = 0;
  int actions_ = 0;
  bool restless_ = false;
  std::string last_;
};
