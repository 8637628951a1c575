/*
 * Turns a target such as "Random_Buff/Button#2" into live objects and the window points where a
 * press would land. One reads the number after the hash and picks from the list that All builds.
 * All walks the scene once for each path segment, moves from labels to their controls, places each
 * object, and drops those outside the window and those found twice before sorting. Nothing is kept
 * between calls, and a match holds a plain pointer, so it is good only while its object lives.
 */
#include "Script_Target.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <glm/common.hpp>
#include <memory>
#include <typeinfo>

#include "Game_Session.h"
#include "Play_Script.h"
#include "battle/board/Tower.h"
#include "battle/monsters/Monster.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace {

// Centres closer than this in height, in window pixels, stand in one row.
constexpr float kRowPixels = 6.0f;

// "A/B#2" gives {"A", "B"}. Without a hash, rfind returns npos and substr keeps the whole text.
// There is at least one segment even for empty text, which All relies on when it reads the first
// and last.
std::vector<std::string> Segments(const std::string& target) {
  const std::string path = target.substr(0, target.rfind('#'));
  std::vector<std::string> segments;
  for (size_t start = 0;;) {
    const size_t slash = path.find('/', start);
    segments.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) return segments;
    start = slash + 1;
  }
}

// An effect stays in place between its plays; it shows only while one of its particle systems
// emits or has particles left.
bool EffectIdle(const engine::Object& object) {
  // An object with no particle system is not an idle effect and stays findable. Only the object's
  // own components count, not those of its children.
  bool effect = false;
  for (const auto& component : object.Components())
    if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(component.get())) {
      if (particles->IsAlive()) return false;
      effect = true;
    }
  return effect;
}

// Searches depth first, and an inactive or dying object hides its whole subtree. An idle effect is
// only left out itself, its children are still searched. A match does not end the descent, so an
// object and its descendant can both be found.
void Collect(engine::Object& object, const std::string& name, std::vector<engine::Object*>& out) {
  if (!object.ActiveInHierarchy() || object.Destroying()) return;
  if (Script_Target::Named(object, name) && !EffectIdle(object)) out.push_back(&object);
  for (engine::Object* child : object.Children()) Collect(*child, name, out);
}

// The nearest control wins, starting with the label's own object. A text that sits on no control
// stands for itself, so it can still be found and placed.
engine::Object* PressableOf(engine::Object* label) {
  for (engine::Object* o = label; o; o = o->Parent())
    if (o->GetComponent<engine::Button>() || o->GetComponent<engine::TextInput>() ||
        o->GetComponent<engine::Toggle>())
      return o;
  return label;
}

// The middle of the part of the object that lies in the window: a dim far larger than the
// screen is pressed where it shows.
std::optional<glm::vec2> CentreOf(Game_Session& session, const engine::Object& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = engine::Canvas::Of(object);
  // Without a rectangle or a canvas the object belongs to the board, and its point is not clipped
  // to the window; All sorts out those that lie outside.
  if (!rect || !canvas) return session.ScreenPointOfField(object.Position());
  glm::vec2 corners[4];
  rect->CanvasCorners(corners);
  const glm::vec2 a = canvas->CanvasToWindowPoint(corners[0]);
  const glm::vec2 b = canvas->CanvasToWindowPoint(corners[2]);
  // Corners 0 and 2 are opposite, and min and max put them in order whichever way the axes run. In
  // a window 1000 wide, a dim from -500 to 1500 is cut to 0 to 1000 and pressed at 500, while a
  // panel from 1200 to 1400 ends with low 1200 above high 1000 and has no centre.
  const glm::vec2 low = glm::max(glm::min(a, b), glm::vec2(0.0f));
  const glm::vec2 high = glm::min(glm::max(a, b), session.WindowSize());
  if (low.x > high.x || low.y > high.y) return std::nullopt;
  return (low + high) * 0.5f;
}

}  // namespace

std::string Script_Target::ClassName(const engine::Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
  // raw name is used.
  std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  // Only the part after the last scope is kept: engine::Button goes by Button.
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

bool Script_Target::Named(const engine::Object& object, const std::string& name) {
  // A lone "@" is taken as an ordinary name. Otherwise the whole text must be equal, case
  // included; part of a label does not match.
  if (name.size() > 1 && name[0] == '@') {
    const std::vector<std::string> texts = TextsOf(object);
    return std::find(texts.begin(), texts.end(), name.substr(1)) != texts.end();
  }
  if (object.Name() == name) return true;
  // The unit and monster kinds are classes of their own; their bases name them all.
  if (name == "Tower") return object.GetComponent<Tower>() != nullptr;
  if (name == "Monster") return object.GetComponent<Monster>() != nullptr;
  for (const auto& component : object.Components())
    if (component && ClassName(*component) == name) return true;
  return false;
}

std::vector<std::string> Script_Target::TextsOf(const engine::Object& object) {
  std::vector<std::string> texts;
  if (const auto* text = object.GetComponent<engine::Text>()) texts.push_back(text->GetText());
  // The state counts as a text, so "@Shot" finds a unit only while its animator is in that state.
  // A disabled animator adds nothing.
  if (const auto* animator = object.GetComponent<engine::Animator>();
      animator && animator->ActiveAndEnabled() && !animator->CurrentState().empty())
    texts.emplace_back(animator->CurrentState());
  return texts;
}

std::vector<Script_Match> Script_Target::All(Game_Session& session, const std::string& target) {
  const std::vector<std::string> segments = Segments(target);
  std::vector<engine::Object*> found;
  for (engine::Object* root : session.World().Roots()) Collect(*root, segments[0], found);
  for (size_t i = 1; i < segments.size(); ++i) {
    // The search starts at the children, so an object never serves as its own parent segment. When
    // one found object lies inside another, their common descendants are collected twice; the
    // pointer check further down removes the repeats.
    std::vector<engine::Object*> below;
    for (engine::Object* above : found)
      for (engine::Object* child : above->Children()) Collect(*child, segments[i], below);
    found = std::move(below);
  }
  // A label stands for the control it sits on.
  if (segments.back().size() > 1 && segments.back()[0] == '@')
    for (engine::Object*& object : found) object = PressableOf(object);
  std::vector<Script_Match> matches;
  const glm::vec2 window = session.WindowSize();
  for (engine::Object* object : found) {
    const auto at = CentreOf(session, *object);
    if (!at || at->x < 0.0f || at->y < 0.0f || at->x > window.x || at->y > window.y) continue;
    // Also merges two labels of one button, which both became that button above and would
    // otherwise shift the count for "#K".
    if (std::any_of(matches.begin(), matches.end(),
                    [&](const Script_Match& m) { return m.object == object; }))
      continue;
    matches.push_back({object, *at});
  }
  std::stable_sort(matches.begin(), matches.end(),
                   [](const Script_Match& a, const Script_Match& b) {
                     if (std::abs(a.at.y - b.at.y) > kRowPixels) return a.at.y < b.at.y;
                     return a.at.x < b.at.x;
                   });
  return matches;
}

std::optional<Script_Match> Script_Target::One(Game_Session& session, const std::string& target,
                                               std::string& why) {
  size_t nth = 1;
  if (const size_t hash = target.rfind('#'); hash != std::string::npos) {
    const auto k = ScriptNumber(target.substr(hash + 1));
    // The cast back to a whole number refuses fractions: 2.5 becomes 2, which differs from 2.5.
    // Zero, negatives and words are refused as well.
    if (!k || *k < 1 || *k != static_cast<double>(static_cast<size_t>(*k))) {
      why = fmt::format("\"{}\": #K counts from 1", target);
      return std::nullopt;
    }
    nth = static_cast<size_t>(*k);
  }
  const std::vector<Script_Match> matches = All(session, target);
  // "Button#3" with two buttons in view reports that there are only 2 of Button, so the script's
  // writer can tell a wrong number from a wrong name.
  if (matches.size() < nth) {
    why = matches.empty() ? fmt::format("there is no {} on screen", target)
                          : fmt::format("there are only {} of {} on screen", matches.size(),
                                        target.substr(0, target.rfind('#')));
    return std::nullopt;
  }
  return matches[nth - 1];
}
