/*
 * Builds the small UI pieces the league views are made of: Node makes a child object with a
 * rectangle, Picture puts an image on such a node, and Dark and Light return label options for the
 * caller to use.
 */
#include "league/League_ViewParts.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

namespace league_view {

engine::Sprite Art(const std::string& name) {
  return engine::TextureStore::Art(name);
}

// Anchor and pivot are the same point, so with `at` zero and anchor {0, 0} the rectangle's own
// corner lies on that same corner of the parent.
engine::Object& Node(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size,
                     glm::vec2 anchor) {
  engine::Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().Anchor(anchor).Pivot(anchor).At(at).Size(size);
  return o;
}

// Takes Node's default anchor, so `at` is measured from the parent's centre to the picture's
// centre.
engine::Image& Picture(engine::Object& parent, const char* name, const std::string& art,
                       glm::vec2 at, glm::vec2 size) {
  auto& image = Node(parent, name, at, size).AddComponent<engine::Image>();
  image.SetSprite(Art(art));
  return image;
}

engine::kit::LabelOptions Dark(float size, bool wrap, engine::TextAlign align) {
  engine::kit::LabelOptions options;
  options.size = size;
  options.color = engine::theme::kTextDark;
  options.outline = false;
  options.wrap = wrap;
  options.align = align;
  return options;
}

// Colour, outline and alignment keep the defaults of LabelOptions.
engine::kit::LabelOptions Light(float size, bool wrap) {
  engine::kit::LabelOptions options;
  options.size = size;
  options.wrap = wrap;
  return options;
}

}  // namespace league_view
