/*
 * Replaces one stretched road object by a row of child sprites. OnStart reads the stretch, resets
 * it and spaces the copies evenly around the object's centre.
 */
#include "battle/board/Road_Strip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"

int Road_Strip::PieceCount(float length) {
  const float rounded = std::round(std::abs(length));
  // The cap comes before the cast, since an int cannot hold every float; NaN and infinity give 1.
  return std::isfinite(rounded) ? std::max(1, static_cast<int>(std::min(rounded, 1000.0f))) : 1;
}

void Road_Strip::OnStart() {
  engine::Object& road = object();
  const glm::vec3 scale = road.LocalScale();
  const int count = PieceCount(scale.x);
  const float piece = scale.x / static_cast<float>(count);
  // Children inherit this scale, so leaving the length in it would stretch them twice.
  road.SetLocalScale({1.0f, scale.y, scale.z});
  const engine::Sprite sprite = engine::TextureStore::Art(Art);
  for (int k = 0; k < count; ++k) {
    engine::Object& copy = world().CreateObject("Road_Piece", &road);
    // Length 3 gives centres -1, 0 and 1.
    copy.SetLocalPosition({(static_cast<float>(k) + 0.5f) * piece - 0.5f * scale.x, 0.0f, 0.0f});
    copy.SetLocalScale({piece, 1.0f, 1.0f});
    auto& renderer = copy.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingLayer(Layer);
    renderer.SetOrder(Order);
  }
}
