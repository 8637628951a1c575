#include "Step_Runner.h"

#include <fmt/format.h>
#include <chrono>
#include <cstdio>
#include <glm/glm.hpp>

#include "Game_Session.h"
#include "Stage_Player.h"
#include "battle/flow/Ingame_Manager.h"
#include "economy/missions/EmergencyOpen.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LanguageManager.h"
#include "platform/HttpSystem.h"

namespace {

// A wait for the network or a scene change gives up after this much real time as well.
constexpr double kWallLimitSeconds = 60.0;
// A wait that the game's time has given up on still lasts this much real time.
constexpr double kAnswerSeconds = 10.0;
// The longest that a finger waits for the emergency call's arrival to pass, in game seconds.
constexpr double kArrivalSeconds = 10.0;

// Whether the object belongs to the emergency call's arrival, which plays over the whole screen
// for a few seconds and leaves by itself. It comes by the clock (a fresh call at each half day,
// so within a run that crosses noon or midnight), not by anything tapped.
bool InArrival(const engine::Object* object) {
  for (const engine::Object* o = object; o; o = o->Parent())
    if (o->GetComponent<EmergencyOpen>()) return true;
  return false;
}

std::string PathText(const engine::Object& object) {
  std::string path = object.Name();
  for (const engine::Object* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
  return path;
}

// One name of a tap path: an object's name, or "#Key" for the button that shows the text of
// that key in the current language.
bool Matches(const engine::Object& object, const std::string& segment) {
  if (segment.empty() || segment[0] != '#') return object.Name() == segment;
  const auto* text = object.GetComponent<engine::Text>();
  const LanguageManager* language = LanguageManager::Instance();
  return text && language && text->GetText() == language->translate(segment.substr(1));
}

void Collect(engine::Object& object, const std::string& segment,
             std::vector<engine::Object*>& found) {
  if (!object.ActiveInHierarchy()) return;
  if (Matches(object, segment)) found.push_back(&object);
  for (engine::Object* child : object.Children()) Collect(*child, segment, found);
}

// A label stands for the button or the text field it sits on.
engine::Object* PressableOf(engine::Object* object) {
  for (engine::Object* o = object; o; o = o->Parent())
    if (o->GetComponent<engine::Button>() || o->GetComponent<engine::TextInput>()) return o;
  return object;
}

engine::Object* FindPath(engine::World& world, const std::string& path) {
  std::vector<std::string> segments;
  for (size_t start = 0;;) {
    const size_t slash = path.find('/', start);
    segments.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // "Tab[3]" is the fourth of that name in tree order.
  const auto split = [](const std::string& segment, size_t& nth) {
    nth = 0;
    const size_t open = segment.find('[');
    if (open == std::string::npos || segment.back() != ']') return segment;
    nth = std::stoul(segment.substr(open + 1, segment.size() - open - 2));
    return segment.substr(0, open);
  };
  size_t nth = 0;
  std::string name = split(segments[0], nth);
  // Without an index the first name is the last one in drawing order, which is in front.
  std::vector<engine::Object*> found;
  for (engine::Object* root : world.Roots()) Collect(*root, name, found);
  if (found.size() <= nth) return nullptr;
  engine::Object* at = segments[0] == name ? found.back() : found[nth];
  for (size_t i = 1; i < segments.size(); ++i) {
    name = split(segments[i], nth);
    found.clear();
    for (engine::Object* child : at->Children()) Collect(*child, name, found);
    if (found.size() <= nth) return nullptr;
    at = found[nth];
  }
  return name[0] == '#' ? PressableOf(at) : at;
}

}  // namespace

engine::Object* Step_Runner::Find(engine::World& world, const std::string& path) {
  return FindPath(world, path);
}

std::string Step_Runner::PathOf(const engine::Object& object) {
  return PathText(object);
}

bool Step_Runner::Steps(const std::vector<Tour_Step>& steps) {
  for (const Tour_Step& step : steps)
    if (!Make(step)) return false;
  return true;
}

bool Step_Runner::Make(const Tour_Step& step) {
  engine::Input& input = *session_.World().GetSystem<engine::Input>();
  switch (step.kind) {
    case Tour_Step::Kind::kTap:
      if (step.optional && !Find(session_.World(), step.text)) return true;
      return TapAt(step.text);
    case Tour_Step::Kind::kTapOn: {
      engine::Object* target = step.target();
      if (!target) {
        fault_(fmt::format("there is no {} to tap", step.text));
        return false;
      }
      return TapObject(*target, step.text);
    }
    case Tour_Step::Kind::kTapUntil: {
      constexpr double kTapEvery = 0.5;
      const double until = session_.GameSeconds() + step.seconds;
      while (!step.done()) {
        if (session_.GameSeconds() > until) {
          fault_(fmt::format("tapping \"{}\" did not get there within {:.0f} s", step.text,
                             step.seconds));
          return false;
        }
        if (!TapAt(step.text)) return false;
        Run(kTapEvery);
      }
      return true;
    }
    case Tour_Step::Kind::kKey:
      input.PushKey(step.key);
      Frame();
      return true;
    case Tour_Step::Kind::kSwipe: {
      const glm::vec2 from = ScreenPoint(step.from), to = ScreenPoint(step.to);
      session_.PointerDown(from);
      Frame();
      constexpr int kSteps = 12;
      for (int i = 1; i <= kSteps; ++i) {
        session_.PointerMove(from + (to - from) * (float(i) / kSteps));
        Frame();
      }
      session_.PointerUp(to);
      Frame();
      return true;
    }
    case Tour_Step::Kind::kScrollTo:
      return ScrollTo(step.text);
    case Tour_Step::Kind::kType:
      input.PushText(step.text);
      Frame();
      return true;
    case Tour_Step::Kind::kWait:
      Run(step.seconds);
      return true;
    case Tour_Step::Kind::kUntil: {
      const double until = session_.GameSeconds() + step.seconds;
      const auto started = std::chrono::steady_clock::now();
      while (!step.done()) {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
        // What is awaited is often the server's answer, which comes in real time: on a busy
        // machine the frames can outrun it, so the game's time runs out only after some real
        // time as well.
        const bool late = session_.GameSeconds() > until && wall.count() > kAnswerSeconds;
        if (late || wall.count() > kWallLimitSeconds) {
          fault_(fmt::format("{} did not come within {:.0f} s", step.text, step.seconds));
          return false;
        }
        Frame();
      }
      return true;
    }
    case Tour_Step::Kind::kPlay: {
      if (!Ingame_Manager::inst) {
        fault_("there is no battle to play");
        return false;
      }
      Stage_Player player(session_, {.idle = step.idle, .speed = 3});
      const double until = session_.GameSeconds() + step.seconds;
      while (player.Result().outcome == Stage_Player::Outcome::kPlaying) {
        if (session_.GameSeconds() > until) {
          fault_(fmt::format("{} did not end within {:.0f} s", step.text, step.seconds));
          return false;
        }
        player.Act();
        session_.Step();
      }
      return true;
    }
    case Tour_Step::Kind::kPrepare:
      step.prepare();
      Frame();
      return true;
  }
  return false;
}

// A press where a finger would press: the middle of the object, which must be the first
// thing there (or hold it).
bool Step_Runner::TapAt(const std::string& path) {
  engine::Object* target = Find(session_.World(), path);
  if (!target) {
    fault_(fmt::format("nothing to tap at \"{}\"", path));
    return false;
  }
  return TapObject(*target, path);
}

bool Step_Runner::TapObject(engine::Object& target, const std::string& what) {
  const auto point = CentreOf(target);
  if (!point) {
    fault_(fmt::format("\"{}\" is not on a canvas", what));
    return false;
  }
  engine::Object* under = session_.Under(*point);
  // A player waits for the arrival to pass; anything else in front is a fault.
  for (const double until = session_.GameSeconds() + kArrivalSeconds;
       InArrival(under) && session_.GameSeconds() < until;) {
    Frame();
    under = session_.Under(*point);
  }
  if (!under || (under != &target && !under->IsChildOf(target))) {
    fault_(fmt::format("\"{}\" cannot be tapped: {} is in front of it", what,
                       under ? PathOf(*under) : std::string("nothing")));
    return false;
  }
  session_.PointerDown(*point);
  Frame();
  session_.PointerUp(*point);
  Frame();
  return true;
}

// Whether a finger reaches the middle of the object there.
bool Step_Runner::Reachable(engine::Object& target) {
  const auto point = CentreOf(target);
  engine::Object* under = point ? session_.Under(*point) : nullptr;
  return under && (under == &target || under->IsChildOf(target));
}

bool Step_Runner::ScrollTo(const std::string& path) {
  constexpr int kStrokes = 20;
  constexpr int kStrokeFrames = 24, kHoldFrames = 12;
  constexpr float kTop = 0.3f, kBottom = 0.7f;  // the middle part of the screen, in fractions
  for (int stroke = 0;; ++stroke) {
    engine::Object* target = Find(session_.World(), path);
    const auto point = target ? CentreOf(*target) : std::nullopt;
    if (!point) {
      fault_(fmt::format("nothing to scroll to at \"{}\"", path));
      return false;
    }
    const float y = point->y / session_.WindowSize().y;
    const bool middle = y >= kTop && y <= kBottom;
    if (middle && Reachable(*target)) return true;
    if (stroke == kStrokes) {
      fault_(fmt::format("\"{}\" did not come into reach", path));
      return false;
    }
    // A stroke of a fifth of the screen towards the middle; held still before the finger
    // lifts, so that the page stops where it was dragged to.
    const float shift = y < 0.5f ? 0.2f : -0.2f;
    const glm::vec2 from = ScreenPoint({0.5f, 0.5f - shift * 0.5f});
    const glm::vec2 to = ScreenPoint({0.5f, 0.5f + shift * 0.5f});
    session_.PointerDown(from);
    Frame();
    for (int i = 1; i <= kStrokeFrames; ++i) {
      session_.PointerMove(from + (to - from) * (float(i) / kStrokeFrames));
      Frame();
    }
    for (int i = 0; i < kHoldFrames; ++i) {
      session_.PointerMove(to);
      Frame();
    }
    session_.PointerUp(to);
    Run(0.5);
  }
}

std::optional<glm::vec2> Step_Runner::CentreOf(const engine::Object& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = engine::Canvas::Of(object);
  if (!rect || !canvas) return std::nullopt;
  glm::vec2 corners[4];
  rect->CanvasCorners(corners);
  return canvas->CanvasToWindowPoint((corners[0] + corners[2]) * 0.5f);
}

// A point given in fractions of the screen from its top-left.
glm::vec2 Step_Runner::ScreenPoint(glm::vec2 fraction) {
  engine::Canvas* canvas = session_.Ui().TopCanvas();
  if (!canvas) return {0.0f, 0.0f};
  const glm::vec2 size = canvas->Size();
  return canvas->CanvasToWindowPoint({(fraction.x - 0.5f) * size.x, (0.5f - fraction.y) * size.y});
}

void Step_Runner::Frame() {
  session_.Step();
  platform::HttpSystem::Of(session_.World()).http().WaitForActivity(0.001);
}
void Step_Runner::Run(double seconds) {
  const double until = session_.GameSeconds() + seconds;
  while (session_.GameSeconds() < until) Frame();
}

void Step_Runner::Dump(const std::string& title) {
  std::printf("== %s\n", title.c_str());
  std::vector<engine::Button*> buttons;
  for (engine::Object* root : session_.World().Roots()) root->GetComponentsInChildren(buttons);
  const engine::Canvas* screen = session_.Ui().TopCanvas();
  for (engine::Button* button : buttons) {
    const auto* rect = button->object().GetComponent<engine::RectTransform>();
    if (!rect || !screen) continue;
    glm::vec2 corners[4];
    rect->CanvasCorners(corners);
    const glm::vec2 middle = (corners[0] + corners[2]) * 0.5f;
    if (glm::any(glm::greaterThan(glm::abs(middle), screen->Size() * 0.5f))) continue;
    const auto point = CentreOf(button->object());
    engine::Object* under = point ? session_.Under(*point) : nullptr;
    if (!under || (under != &button->object() && !under->IsChildOf(button->object()))) continue;
    const auto* label = button->object().GetComponentInChildren<engine::Text>();
    std::printf("  %s  \"%s\"\n", PathOf(button->object()).c_str(),
                label ? label->GetText().c_str() : "");
  }
}
