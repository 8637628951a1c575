#pragma once
// Small building blocks shared by the battle HUD's view builders: a laid-out node, a picture
// from the art atlas and a themed caption. Positions are canvas pixels from the parent's centre.
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"

namespace hud {

inline engine::Sprite Art(std::string_view name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(name) : engine::Sprite{};
}

inline engine::Object& Node(engine::Object& parent, const char* name, glm::vec2 at,
                            glm::vec2 size) {
  engine::Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().At(at).Size(size);
  return o;
}

inline engine::Image& Picture(engine::Object& parent, const char* name, std::string_view art,
                              glm::vec2 at, glm::vec2 size, bool sliced = false) {
  auto& image = Node(parent, name, at, size).AddComponent<engine::Image>();
  image.SetSprite(Art(art));
  image.SetPreserveAspect(!sliced);
  if (sliced) image.SetType(engine::Image::Type::kSliced);
  image.SetRaycastTarget(false);
  return image;
}

// Light outlined text over art, or dark plain text on a cream panel.
inline engine::Text& Caption(engine::Object& parent, glm::vec2 at, glm::vec2 size, float text_size,
                             std::string text = {}, bool on_panel = false) {
  engine::kit::LabelOptions options;
  options.size = text_size;
  if (on_panel) {
    options.color = engine::theme::kTextDark;
    options.outline = false;
  }
  return engine::kit::Label(parent, at, size, std::move(text), options);
}

// A table text in the current language.
std::string Word(std::string_view key);
// The pictures of the 13 start buffs and of the 13 quest rewards, by index.
std::vector<engine::Sprite> BuffIcons();
std::vector<engine::Sprite> RewardIcons();

}  // namespace hud
