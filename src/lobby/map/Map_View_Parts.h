#pragma once
// Building blocks of the stage map's view builders: a laid-out node, a picture, a picture that
// is a button, and a themed caption. Positions are canvas pixels from the parent's centre.

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"

namespace map_view {

inline engine::Object& Node(engine::Object& parent, const char* name, glm::vec2 at,
                            glm::vec2 size) {
  engine::Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().At(at).Size(size);
  return o;
}

inline engine::Image& Picture(engine::Object& parent, const char* name, std::string_view art,
                              glm::vec2 at, glm::vec2 size, bool sliced = false) {
  auto& image = Node(parent, name, at, size).AddComponent<engine::Image>();
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    image.SetSprite(store->Get(art));
  image.SetPreserveAspect(!sliced);
  if (sliced) image.SetType(engine::Image::Type::kSliced);
  image.SetRaycastTarget(false);
  return image;
}

// A picture that squashes when pressed and runs `on_click`.
inline engine::Image& PictureButton(engine::Object& parent, const char* name, std::string_view art,
                                    glm::vec2 at, glm::vec2 size, std::function<void()> on_click) {
  engine::Image& image = Picture(parent, name, art, at, size);
  image.SetRaycastTarget(true);
  auto& button = image.object().AddComponent<engine::Button>();
  button.on_click = std::move(on_click);
  return image;
}

// A table text in the current language, with "\n" as a line break.
inline std::string Word(std::string_view key) {
  const LanguageManager* language = LanguageManager::Instance();
  const std::string text = language ? language->translate(key) : std::string(key);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Light outlined text over art, or dark plain text on a cream panel; in the language's font.
inline engine::Text& Caption(engine::Object& parent, glm::vec2 at, glm::vec2 size, float text_size,
                             std::string text = {}, bool on_panel = false) {
  engine::kit::LabelOptions options;
  options.size = text_size;
  if (on_panel) {
    options.color = engine::theme::kTextDark;
    options.outline = false;
  }
  engine::Text& label = engine::kit::Label(parent, at, size, {}, options);
  label.SetPlainText(std::move(text));
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(label);
  return label;
}

}  // namespace map_view
