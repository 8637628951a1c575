#pragma once
// The screens that `morvandel-autoplay tour` visits, as one table in Tour_Visit.cpp. A visit is
// a name (its picture is <out>/<nn>-<name>.png), the steps that reach the screen and the steps
// that leave it again, all made by pointer as a player makes them:
//
//   {"mail", {Tap("Lobby_Menu"), Tap("Menu_Mail")}, {Tap("Mail_Pop/Close")}},
//
// Visits run in table order, each from where the one before left the game; the lobby visits
// start and end on a lobby with no popup open, which the tour checks after every way back
// (a visit marked `stays` hands its popup on to the next one instead).
// A step that cannot be made (nothing of that name on screen, something else under the finger,
// a wait that never ends) is a fault of that visit, and the tour goes on with the next one.
// Adding a screen is a line in the table; a screen that needs a profile of its own gets a
// Prepare step first, and `tour --dump` lists the buttons that each screen offers.

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {
class Object;
}

struct Tour_Step {
  enum class Kind {
    kTap,
    kTapOn,
    kTapUntil,
    kKey,
    kSwipe,
    kScrollTo,
    kType,
    kWait,
    kUntil,
    kPrepare,
    kPlay
  };
  Kind kind = Kind::kWait;
  // kTap: the object to press, by names from an ancestor down, each found anywhere below the
  // one before: "Mail_Pop/Close" is the first "Close" inside the last shown "Mail_Pop",
  // "MainBottom/Tab[4]" the fifth "Tab" of the tab bar, "Quit/#Cancel_Button" the button that
  // shows the text of the key "Cancel_Button".
  // kScrollTo: the object to bring into reach, by the same kind of path.
  // kType: the text. kUntil, kPrepare: what is awaited or prepared, for the report.
  std::string text;
  glm::vec2 from{0.0f}, to{0.0f};        // kSwipe: fractions of the screen, from the top-left
  engine::Key key = engine::Key::kBack;  // kKey
  double seconds = 0.0;                  // kWait: how long; kUntil: the longest wait, game seconds
  std::function<bool()> done;            // kUntil, kTapUntil
  std::function<void()> prepare;  // kPrepare: what no pointer can do (the profile, the clock)
  std::function<engine::Object*()> target;  // kTapOn: the object to press, found when due
  bool idle = false;                        // kPlay: the player that never summons
  bool optional = false;  // kTap: nothing to tap is no fault (a popup offered by chance)
};

Tour_Step Tap(std::string path);
// Taps the object that `target` finds when the step is made (a card of the grid, a row of a
// list), which no name tells apart; `what` names it in the fault.
Tour_Step TapOn(std::string what, std::function<engine::Object*()> target);
// Taps it when it is on screen: for popups that the game offers only by chance.
Tour_Step Dismiss(std::string path);
Tour_Step Back();  // the back key, Escape on a desktop
Tour_Step Press(engine::Key key);
Tour_Step Swipe(glm::vec2 from, glm::vec2 to);
// Drags the page under it in slow strokes, without a fling, until the object is in the middle
// part of the screen and nothing covers it: where a fling ends depends on the window's size.
Tour_Step ScrollTo(std::string path);
Tour_Step Type(std::string text);  // into the field that has the focus
Tour_Step Wait(double seconds);
// Taps `path` every half second until `done` holds: a screen that a player taps through.
Tour_Step TapUntil(std::string path, std::function<bool()> done, double seconds = 20.0);
Tour_Step Until(std::string what, std::function<bool()> done, double seconds = 20.0);
Tour_Step Prepare(std::string what, std::function<void()> prepare);
// Plays the battle on screen as the autoplayer's player (or its idle one) until the end popup
// shows, and leaves that popup to the next step.
Tour_Step Play(bool idle = false);

struct Tour_Visit {
  std::string name;
  std::vector<Tour_Step> there;
  std::vector<Tour_Step> back;
  bool stays = false;  // the way back leaves a popup open on purpose, for the next visit
};

// The title's screens, from the first frame of the game to the lobby.
const std::vector<Tour_Visit>& TitleVisits();
// The lobby's pages and popups, each reached from the lobby and left again.
const std::vector<Tour_Visit>& LobbyVisits();
