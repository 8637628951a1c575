/*
 * Plays a careless user on a running game session, turning random draws into one gesture at a
 * time. Each frame Act first carries on a gesture under way, then a loan to an autoplayer, then a
 * pause, and only when none of these holds the frame does Choose pick a kind for Begin to start.
 * Taps and drags stay in gesture_ and are fed over later frames, while keys, text, resizes and
 * speed changes are issued at once. The gesture and the lent players belong to one session, so
 * Forget must come before that session ends and Restart before the next Act.
 */
#include "Monkey_Hand.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <glm/glm.hpp>
#include <vector>

#include "First_Player.h"
#include "Game_Session.h"
#include "Stage_Player.h"
#include "app/scenes/SceneList.h"
#include "battle/flow/Ingame_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace {

// Sizes a player's window takes: a small one, the canvas, tall and narrow, wide and low.
constexpr std::array<glm::vec2, 6> kWindowSizes = {{{360.0f, 640.0f},
                                                    {1080.0f, 1920.0f},
                                                    {720.0f, 1280.0f},
                                                    {540.0f, 1700.0f},
                                                    {1600.0f, 700.0f},
                                                    {260.0f, 300.0f}}};

// What a careless hand types: plain letters, a space, Hangul, kana, Han, emoji, text that looks
// like markup or a command, and a line far longer than any field.
const std::vector<std::string>& Typed() {
  // The last entry is 40 DEL control characters (0x7f): valid one-byte UTF-8, but nothing
  // printable.
  static const std::vector<std::string> texts = {
      "Mira",
      "a b",
      "\xea\xb9\x80\xeb\xaf\xbc\xec\xa4\x80",              // Hangul
      "\xe3\x81\xad\xe3\x81\x93",                          // kana
      "\xe8\xb2\x93\xe5\x92\xaa",                          // Han
      "\xf0\x9f\x90\x89\xf0\x9f\x94\xa5\xf0\x9f\x8c\x99",  // emoji
      "Kess\xeb\xa6\xb0\xf0\x9f\x8c\x99",
      "<b>x</b>{0}%s%n",
      "'; DROP TABLE User_Info;--",
      "../../x/.$#[]",
      std::string(300, 'W'),
      std::string(40, '\x7f'),
  };
  return texts;
}

// Hangul as an input method builds it: jamo, a syllable in the making, the committed syllable.
constexpr std::array<const char*, 3> kComposing = {"\xe3\x84\xb1", "\xea\xb0\x80", "\xea\xb0\x81"};

bool Shown(const engine::Object& object) {
  return object.ActiveInHierarchy();
}

// Takes the first text found on the object or below it; an object without one gives an empty
// string, which matches no word in LeadsBack.
std::string Label(const engine::Object& object) {
  const auto* text = object.GetComponentInChildren<engine::Text>();
  return text ? text->GetText() : std::string();
}

// A press that leads back or away, or sits on the popup that quits the game; the hand gives
// these less weight than the rest, so that it goes deeper more often than it leaves.
bool LeadsBack(const engine::Object& object) {
  // The words match anywhere in the lowercased name, so "Btn_Close" counts as "close".
  const auto named = [](const engine::Object& o, std::initializer_list<const char*> words) {
    std::string name = o.Name();
    // The unsigned char parameter matters: UTF-8 bytes above 0x7f can be negative as plain char,
    // and std::tolower is undefined for those.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* word : words)
      if (name.find(word) != std::string::npos) return true;
    return false;
  };
  if (named(object, {"close", "back", "cancel", "exit", "quit", "home", "no"})) return true;
  std::string label = Label(object);
  std::transform(label.begin(), label.end(), label.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  // The label is held against fewer words than the name: "home" and "no" count in object names
  // only.
  for (const char* word : {"quit", "exit", "close", "cancel", "back"})
    if (label.find(word) != std::string::npos) return true;
  // Looks at up to four ancestors, so that a plainly named confirm button inside a quit popup also
  // counts as leading away.
  int depth = 0;
  for (const engine::Object* o = object.Parent(); o && depth < 4; o = o->Parent(), ++depth)
    if (named(*o, {"quit", "exit"})) return true;
  return false;
}

// The midpoint of two opposite corners, turned from canvas to window coordinates, which is what
// the pointer gestures take. Empty when the object has no rect or stands under no canvas.
std::optional<glm::vec2> CentreOf(const engine::Object& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = engine::Canvas::Of(object);
  if (!rect || !canvas) return std::nullopt;
  glm::vec2 corners[4];
  rect->CanvasCorners(corners);
  return canvas->CanvasToWindowPoint((corners[0] + corners[2]) * 0.5f);
}

// One candidate of a single TapControl call. The object pointer is not kept past that call;
// `weight` is its share of the draw.
struct Target {
  engine::Object* object;
  glm::vec2 at;
  int weight;
};

}  // namespace

Monkey_Hand::Monkey_Hand(Game_Session& session, uint64_t seed)
    : session_(&session), random_(seed) {}

// Defined here because the header only forward-declares the player types, and unique_ptr needs
// them complete to delete them.
Monkey_Hand::~Monkey_Hand() = default;

// The players were built on the session, so they must go before it does. The random sequence, the
// action count and the last action stay, so a run carries on across restarts. session_ still
// points at the old session until Restart.
void Monkey_Hand::Forget() {
  gesture_.reset();
  battle_player_.reset();
  lesson_player_.reset();
  player_scene_ = -1;
  lend_frames_ = 0;
  wait_ = 0;
}

void Monkey_Hand::Act() {
  if (gesture_) {
    // While Feed returns true the gesture owns the frame. Once it returns false, this same call
    // goes on and may begin something new.
    if (gesture_->Feed(*session_)) return;
    gesture_.reset();
  }
  // A restless hand skips the loan without using up its frames, so the loan can resume later if
  // the scene is still the same.
  if (!restless_ && Lending()) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  Begin(Choose());
  ++actions_;
  // A hand rests a moment between gestures, some longer than others.
  wait_ = wait_ > 0 ? wait_ : random_.Range(2, 24);
}

// True when a lent player has acted in this frame. The loan ends early when the scene changes, the
// player is done or the battle is gone, and the hand then goes on by itself within the same frame.
bool Monkey_Hand::Lending() {
  if (lend_frames_ <= 0) return false;
  --lend_frames_;
  const int scene = session_->World().ActiveScene();
  if (scene != player_scene_) {
    battle_player_.reset();
    lesson_player_.reset();
    lend_frames_ = 0;
    return false;
  }
  if (battle_player_) {
    if (battle_player_->Done() || !Ingame_Manager::inst) {
      lend_frames_ = 0;
      return false;
    }
    battle_player_->Act();
    return true;
  }
  if (lesson_player_) {
    if (lesson_player_->Done()) {
      lend_frames_ = 0;
      return false;
    }
    lesson_player_->Act();
    return true;
  }
  lend_frames_ = 0;
  return false;
}

Monkey_Hand::Kind Monkey_Hand::Choose() {
  const int scene = session_->World().ActiveScene();
  // The tutorial scene is left out even when a battle manager exists there, because the lesson has
  // its own player.
  const bool battle = Ingame_Manager::inst && scene != kTutorialScene && !restless_;
  const bool lesson = (scene == kTutorialScene || scene == kTitleScene) && !restless_;
  struct Weighted {
    Kind kind;
    int weight;
  };
  // The weights are relative, not percentages. They add up to 71 on an ordinary screen, 105 in a
  // battle, 111 in the title or the lesson and 65 when restless, so a battle is lent out in 30 of
  // 105 draws.
  const std::array<Weighted, 9> table = {{{Kind::kControl, 40},
                                          {Kind::kAnywhere, 6},
                                          {Kind::kDrag, 8},
                                          {Kind::kType, 5},
                                          {Kind::kBack, 5},
                                          {Kind::kResize, 1},
                                          {Kind::kSpeed, battle ? 4 : 0},
                                          {Kind::kWait, restless_ ? 0 : 6},
                                          {Kind::kLend, battle   ? 30
                                                        : lesson ? 40
                                                                 : 0}}};
  int total = 0;
  for (const Weighted& w : table) total += w.weight;
  // The upper bound is exclusive, so the walk below always ends on an entry, and one of weight 0
  // is never taken. A roll of 50 on an ordinary screen drops to 10 after kControl and 4 after
  // kAnywhere, and 4 < 8 picks kDrag.
  int roll = random_.Range(0, total);
  for (const Weighted& w : table) {
    if (roll < w.weight) return w.kind;
    roll -= w.weight;
  }
  return Kind::kWait;
}

glm::vec2 Monkey_Hand::RandomPoint() {
  const glm::vec2 size = session_->WindowSize();
  return {random_.Range(0.0f, size.x - 1.0f), random_.Range(0.0f, size.y - 1.0f)};
}

void Monkey_Hand::Begin(Kind kind) {
  engine::Input& input = *session_->World().GetSystem<engine::Input>();
  switch (kind) {
    case Kind::kControl:
      TapControl();
      return;
    case Kind::kAnywhere: {
      const glm::vec2 at = RandomPoint();
      last_ = fmt::format("tap at {:.0f},{:.0f}", at.x, at.y);
      gesture_ = Pointer_Gesture::Tap(at);
      return;
    }
    case Kind::kDrag: {
      // Half of the drags start on a list, where a drag means something.
      glm::vec2 from = RandomPoint();
      std::vector<engine::ScrollView*> lists;
      for (engine::Object* root : session_->World().Roots()) root->GetComponentsInChildren(lists);
      // Lists on hidden panels are in the hierarchy too; a drag from one of those would start on
      // whatever is shown there instead.
      std::erase_if(lists, [](engine::ScrollView* list) { return !Shown(list->object()); });
      if (!lists.empty() && random_.Range(0, 2) == 0)
        if (auto centre = CentreOf(lists[random_.Range(0, int(lists.size()))]->object()))
          from = *centre;
      // One drag in three ends anywhere in the window; the others end within 600 of the start on
      // each axis, and may run off the window's edge.
      const glm::vec2 to =
          random_.Range(0, 3) == 0
              ? RandomPoint()
              : from + glm::vec2(random_.Range(-600.f, 600.f), random_.Range(-600.f, 600.f));
      last_ = fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y);
      gesture_ = Pointer_Gesture::Drag(from, to, random_.Range(1, 20), random_.Range(0, 12));
      return;
    }
    case Kind::kType:
      Type();
      return;
    case Kind::kBack:
      last_ = "back";
      input.PushKey(engine::Key::kBack);
      return;
    case Kind::kResize: {
      const glm::vec2 size = kWindowSizes[random_.Range(0, int(kWindowSizes.size()))];
      last_ = fmt::format("window {:.0f}x{:.0f}", size.x, size.y);
      session_->Resize(size);
      return;
    }
    case Kind::kSpeed:
      // The speed is 1 to 3. A battle that has already ended is left alone, and last_ then keeps
      // the earlier action.
      if (Ingame_Manager* hub = Ingame_Manager::inst.Get(); hub && !hub->EndGame) {
        const int speed = random_.Range(1, 4);
        last_ = fmt::format("speed {}", speed);
        hub->SetGameSpeed(static_cast<GAMESPEED>(speed));
      }
      return;
    case Kind::kWait:
      last_ = "wait";
      // 60 to 299 frames, about one to five game seconds. Act keeps this value because it draws
      // its short rest only when wait_ is 0.
      wait_ = random_.Range(60, 300);
      return;
    case Kind::kLend:
      Lend();
      return;
  }
}

void Monkey_Hand::TapControl() {
  std::vector<Target> targets;
  const glm::vec2 window = session_->WindowSize();
  const auto consider = [&](engine::Object& object, int weight) {
    if (!Shown(object)) return;
    const auto at = CentreOf(object);
    // A control whose centre lies outside the window, as after a resize or in a scrolled list,
    // cannot be pressed there.
    if (!at || at->x < 0 || at->y < 0 || at->x >= window.x || at->y >= window.y) return;
    // Keeps out controls that a press at that point would not get to, such as those under a popup.
    if (!session_->Reaches(*at, object)) return;
    // With one button, one field, one toggle and one close button the weights are 4, 3, 2 and 1,
    // so close is pressed once in ten; a restless hand presses it once in four.
    targets.push_back({&object, *at, restless_ ? 1 : LeadsBack(object) ? 1 : weight});
  };
  std::vector<engine::Button*> buttons;
  std::vector<engine::Toggle*> toggles;
  std::vector<engine::TextInput*> fields;
  for (engine::Object* root : session_->World().Roots()) {
    root->GetComponentsInChildren(buttons);
    root->GetComponentsInChildren(toggles);
    root->GetComponentsInChildren(fields);
  }
  for (engine::Button* button : buttons)
    if (button->interactable) consider(button->object(), 4);
  for (engine::Toggle* toggle : toggles)
    if (toggle->interactable) consider(toggle->object(), 2);
  for (engine::TextInput* field : fields) consider(field->object(), 3);
  if (targets.empty()) {
    last_ = "no control to press: back";
    session_->World().GetSystem<engine::Input>()->PushKey(engine::Key::kBack);
    return;
  }
  int total = 0;
  for (const Target& t : targets) total += t.weight;
  int roll = random_.Range(0, total);
  for (const Target& t : targets) {
    if (roll < t.weight) {
      // Worded now, while the object surely exists: the gesture keeps only the point, and the
      // control may be gone before a report is written.
      last_ = fmt::format("press {} \"{}\"", t.object->Name(), Label(*t.object));
      gesture_ = Pointer_Gesture::Tap(t.at);
      return;
    }
    roll -= t.weight;
  }
}

void Monkey_Hand::Type() {
  engine::Input& input = *session_->World().GetSystem<engine::Input>();
  std::vector<engine::TextInput*> fields;
  for (engine::Object* root : session_->World().Roots()) root->GetComponentsInChildren(fields);
  engine::TextInput* focused = nullptr;
  for (engine::TextInput* field : fields)
    if (Shown(field->object()) && field->Focused()) focused = field;
  if (!focused) {
    // No field is open: a press on one that is shown, or else a stray key.
    std::erase_if(fields, [](engine::TextInput* field) { return !Shown(field->object()); });
    // The press should open the field, so that a later Type finds it focused and can write into
    // it.
    if (!fields.empty()) {
      engine::TextInput& field = *fields[random_.Range(0, int(fields.size()))];
      if (auto at = CentreOf(field.object())) {
        last_ = fmt::format("press field {}", field.object().Name());
        gesture_ = Pointer_Gesture::Tap(*at);
        return;
      }
    }
    last_ = "enter";
    input.PushKey(engine::Key::kEnter);
    return;
  }
  // One turn in five composes Hangul, one presses an editing key and three push a text from the
  // list.
  switch (random_.Range(0, 5)) {
    case 0:
      last_ = "typing Hangul";
      // The unfinished parts go in as composition first; the last part is then pushed again as
      // plain text, which commits it.
      for (const char* part : kComposing) input.PushComposition(part, 1);
      input.PushText(kComposing.back());
      return;
    case 1: {
      constexpr std::array<engine::Key, 6> kKeys = {engine::Key::kBackspace, engine::Key::kDelete,
                                                    engine::Key::kLeft,      engine::Key::kRight,
                                                    engine::Key::kHome,      engine::Key::kEnter};
      const engine::Key key = kKeys[random_.Range(0, int(kKeys.size()))];
      last_ = fmt::format("editing key {}", int(key));
      input.PushKey(key);
      return;
    }
    default: {
      const std::string& text = Typed()[random_.Range(0, int(Typed().size()))];
      // The size is in bytes, so a Hangul syllable counts as three.
      last_ = fmt::format("typing {} bytes", text.size());
      input.PushText(text);
      return;
    }
  }
}

void Monkey_Hand::Lend() {
  const int scene = session_->World().ActiveScene();
  // A player made for another scene is dropped here; within one scene the same player is used
  // again and keeps its progress.
  if (scene != player_scene_) {
    battle_player_.reset();
    lesson_player_.reset();
    player_scene_ = scene;
  }
  if (scene == kTitleScene || scene == kTutorialScene) {
    if (!lesson_player_)
      lesson_player_ = std::make_unique<First_Player>(*session_, First_Player::Style{});
    last_ = "the lesson's player";
  } else if (Ingame_Manager::inst) {
    if (!battle_player_)
      battle_player_ = std::make_unique<Stage_Player>(
          *session_, Stage_Player::Style{.idle = false, .speed = random_.Range(1, 4)});
    last_ = "the battle's player";
  } else {
    return;
  }
  // 60 to 899 frames, up to about fifteen game seconds. Act checks the loan before wait_, so the
  // rest drawn after this gesture is counted down only once the loan is over.
  lend_frames_ = random_.Range(60, 900);
}
