/*
 * Keeps the state of one tile and shows it through overlays, border pieces and buff effects. The
 * zone sets the edge flags before it calls SetFrame, which turns them into visible pieces. SetType
 * stores the buff, shows its effect and then tells the unit found at this tile's zone and index.
 * The state outlives the unit: Init clears the buff, but Broken changes only through SetBroken and
 * FixTile.
 */
#include "battle/board/Tile.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// An empty handle is skipped, so a tile made without these child objects still works.
void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Tint(const engine::Handle<engine::Object>& object, engine::Color color) {
  if (!object) return;
  if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(color);
}

}  // namespace

void Tile::OnCreated() {
  object().SetLayer(kLayer);
  SetShown(Select_Frame, false);
  SetShown(BuffEffect_Speed, false);
  SetShown(BuffEffect_Range, false);
  SetShown(BuffEffect_Power, false);
  SetShown(BorkenTile, false);
  Tile_Type = Tile_Type::Tile_None;
}

void Tile::Init() {
  Level = 0;
  Use = false;
  Tile_Type = Tile_Type::Tile_None;
  _Type = Tower_Type::END;
  SetShown(BuffEffect_Speed, false);
  SetShown(BuffEffect_Range, false);
  SetShown(BuffEffect_Power, false);
  // While the tile is broken the select frame is left as it is, as in Select_Frame_On and
  // Select_Frame_Off.
  if (!Broken) SetShown(Select_Frame, false);
}

void Tile::Select_Frame_On() {
  if (!Broken) SetShown(Select_Frame, true);
}

void Tile::Select_Frame_Off() {
  if (!Broken) SetShown(Select_Frame, false);
}

void Tile::SetBroken() {
  Broken = true;
  SetShown(BorkenTile, true);
}

void Tile::FixTile() {
  Broken = false;
  SetShown(BorkenTile, false);
}

void Tile::SetFrame(engine::Color base, engine::Color dark) {
  // Every strip and corner is tinted and hidden first, so a second call with other flags leaves no
  // old piece showing.
  for (size_t k = 0; k < Frames.size(); ++k) {
    Tint(Frames[k], dark);
    SetShown(Frames[k], false);
    Tint(Edges[k], base);
    SetShown(Edges[k], false);
  }
  if (Top_Check) SetShown(Frames[1], true);
  if (Left_Check) SetShown(Frames[0], true);
  if (Right_Check) SetShown(Frames[2], true);
  if (Bottom_Check) SetShown(Frames[3], true);
  for (size_t k = 0; k < Edges.size(); ++k)
    if (Edeg_Check[k]) SetShown(Edges[k], true);
  // These sprites are tinted on every tile; whether they show is decided by Bottom below.
  for (auto& sprite : Bottoms)
    if (sprite) sprite->SetColor(dark);
  SetShown(Bottom, Bottom_Check);
}

void Tile::SetType(::Tile_Type type) {
  Tile_Type = type;
  const engine::Handle<engine::Object>* effect = nullptr;
  switch (type) {
    case Tile_Type::Tile_SpeedBuff:
      effect = &BuffEffect_Speed;
      break;
    case Tile_Type::Tile_RangeBuff:
      effect = &BuffEffect_Range;
      break;
    case Tile_Type::Tile_PowerBuff:
      effect = &BuffEffect_Power;
      break;
    case Tile_Type::Tile_None:
      // Only the field changes here; an effect already showing stays until Init hides it.
      return;
  }
  if (!effect) return;
  // The effect object carries its own looping particles; showing it starts them.
  SetShown(*effect, true);
  if (Ps_CreateBuff) Ps_CreateBuff->Play();
  Battle_Hub* hub = Battle_Hub::Current();
  // The unit is looked up by address because the tile holds only its type and star, not a pointer
  // to it.
  Tower* unit = hub && hub->Tower_Ctr ? hub->Tower_Ctr->FindTower(ZoneIdx, Index) : nullptr;
  if (!unit) return;
  if (type == Tile_Type::Tile_SpeedBuff) unit->SetSpeed();
  if (type == Tile_Type::Tile_RangeBuff) unit->SetRange();
  if (type == Tile_Type::Tile_PowerBuff) unit->SetPower();
}
