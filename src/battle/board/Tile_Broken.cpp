/*
 * Matches the overlay's colour to its tile and, on release, passes the tile's address to the hub
 * for the repair popup.
 */
#include "battle/board/Tile_Broken.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tile.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

void Tile_Broken::OnEnable() {
  // Without a tile the flag stays unset, so a later enable tries again.
  if (coloured_ || !Parents) return;
  coloured_ = true;
  auto* own = object().GetComponent<engine::SpriteRenderer>();
  auto* tile = Parents->object().GetComponent<engine::SpriteRenderer>();
  if (own && tile) own->SetColor(tile->GetColor());
}

void Tile_Broken::OnPointerUp(const engine::PointerEvent& /*event*/) {
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub || !Parents) return;
  // The address is stored first, so it is already in the hub when the popup opens.
  hub->Select_BrokenTile_Zone = Parents->ZoneIdx;
  hub->Select_BrokenTile_Idx = Parents->Index;
  hub->FixPop_On();
}
