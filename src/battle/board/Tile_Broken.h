#pragma once
// The overlay over a broken tile. Releasing a press on it opens the repair popup for its tile.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"

class Tile;

class Tile_Broken final : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler {
 public:
  engine::Handle<Tile> Parents;  // set in the tile template

  // The first time the overlay shows, it takes the colour of its tile's checker square.
  void OnEnable() override;
  // A press is taken so that its release reaches the overlay.
  void OnPointerDown(const engine::PointerEvent& /*event*/) override {}
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  bool coloured_ = false;
};
