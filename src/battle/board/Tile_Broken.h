#pragma once
// The overlay over a broken tile. Releasing a press on it opens the repair popup for its tile.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Tile;

class Tile_Broken final : public engine::Component {
 public:
  engine::Handle<Tile> Parents;  // set in the tile template

  // The first time the overlay shows, it takes the colour of its tile's checker square.
  void OnEnable() override;
  // A press is taken so that its release reaches the overlay.
  void OnPointerDown() {}
  void OnPointerUp();

 private:
  bool coloured_ = false;
};
