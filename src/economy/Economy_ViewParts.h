#pragma once
// Small builders shared by the layouts of the reward popups, the daily shop and the card and key
// popups of the shop.

#include <glm/vec2.hpp>

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy_view {

// An object with a rectangle of `size` at `at` from `anchor` of its parent.
engine::Object& Node(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size,
                     glm::vec2 anchor = {0.5f, 0.5f});
// A picture of `art` (kept to its shape unless nine-sliced).
engine::Image& Pic(engine::Object& parent, const char* name, const std::string& art, glm::vec2 at,
                   glm::vec2 size, bool sliced = false);
// Outlined light text, or dark text for cream panels, in the language's face.
engine::Text& Txt(engine::Object& parent, glm::vec2 at, glm::vec2 size, const std::string& text,
                  float px, bool dark = false);
// Turns `o` round once every `seconds`, for ever.
void Spin(engine::Object& o, float seconds);

// A press that reaches `component` while it lives.
template <class C>
std::function<void()> On(C& component, void (C::*method)()) {
  const engine::Handle<C> handle(&component);
  return [handle, method] {
    if (C* c = handle.Get()) (c->*method)();
  };
}

}  // namespace economy_view
