#pragma once
// Small builders shared by the league page's views and the league's popups.

#include <glm/vec2.hpp>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Widgets.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace league_view {

engine::Sprite Art(const std::string& name);
// An object with a rectangle of `size` at `at` from `anchor` of its parent, pivoted there too.
engine::Object& Node(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size,
                     glm::vec2 anchor = {0.5f, 0.5f});
engine::Image& Picture(engine::Object& parent, const char* name, const std::string& art,
                       glm::vec2 at, glm::vec2 size);
// Dark text without outline for cream panels; light outlined text for dark ones.
engine::kit::LabelOptions Dark(float size, bool wrap = false,
                               engine::TextAlign align = engine::TextAlign::kCenter);
engine::kit::LabelOptions Light(float size, bool wrap = false);

}  // namespace league_view
