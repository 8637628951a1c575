#pragma once
// Small helpers the stage map's screens share for showing pictures and parts of themselves.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"

namespace map_art {

// Shows the art `name` on `image`; nothing without an image or a texture store (headless).
inline void SetPicture(engine::Image* image, const std::string& name) {
  if (!image) return;
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    image->SetSprite(store->Get(name));
}

inline void Show(const engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace map_art
