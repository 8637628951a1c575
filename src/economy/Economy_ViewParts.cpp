/*
 * Builds the basic pieces of a layout under a given parent. Node makes the object and its
 * rectangle, Pic puts an image on such a node, and Txt takes its label from the widget kit and
 * then gives it the language's font.
 */
#include "economy/Economy_ViewParts.h"

#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"

namespace economy_view {

engine::Object& Node(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size,
                     glm::vec2 anchor) {
  engine::Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().Anchor(anchor).Pivot({0.5f, 0.5f}).At(at).Size(size);
  return o;
}

engine::Image& Pic(engine::Object& parent, const char* name, const std::string& art, glm::vec2 at,
                   glm::vec2 size, bool sliced) {
  engine::Object& o = Node(parent, name, at, size);
  auto& image = o.AddComponent<engine::Image>();
  // With an empty art name or no texture store the picture is still made, just without a sprite
  // set here.
  if (engine::TextureStore* store = engine::TextureStore::Instance(); store && !art.empty())
    image.SetSprite(store->Get(art));
  if (sliced) image.SetType(engine::Image::Type::kSliced);
  image.SetPreserveAspect(!sliced);
  return image;
}

engine::Text& Txt(engine::Object& parent, glm::vec2 at, glm::vec2 size, const std::string& text,
                  float px, bool dark) {
  engine::kit::LabelOptions options;
  options.size = px;
  if (dark) {
    options.color = engine::theme::kTextDark;
    options.outline = false;
  }
  engine::Text& label = engine::kit::Label(parent, at, size, text, options);
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(label);
  return label;
}

void Spin(engine::Object& o, float seconds) {
  // Each loop adds 360 degrees to where the last one ended, so the turn runs on without a jump,
  // and it keeps going while the time scale is 0.
  engine::tween::LocalRotate(o, 360.0f, seconds)
      .SetLoops(-1, engine::tween::LoopType::kIncremental)
      .SetIgnoreTimeScale();
}

}  // namespace economy_view
