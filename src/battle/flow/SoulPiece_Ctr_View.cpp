// The soul-piece token: a crystal in the world above the field that flies into the goal.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/SoulPiece.h"
#include "battle/flow/SoulPiece_Ctr.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr glm::vec3 kAppearAt{0.0f, 2.0f, 0.0f};  // world units
constexpr int kAboveActors = 50;
}  // namespace

SoulPiece_Ctr& BuildSoulPiece(engine::Object& canvas, Ingame_Manager& hub) {
  // In the world, not on the canvas, so it can fly to the goal's world position.
  engine::World& world = canvas.world();
  engine::Object& root = world.CreateObject("SoulPiece_Ctr");
  root.SetPosition(kAppearAt);
  auto& ctr = root.AddComponent<SoulPiece_Ctr>();
  engine::Object& token = world.CreateObject("Soul_Piece", &root);
  auto& sprite = token.AddComponent<engine::SpriteRenderer>();
  sprite.SetSprite("battle/hud/soul_piece");
  sprite.SetSortingLayer(engine::SortingLayer::kForeground);
  sprite.SetOrder(kAboveActors);
  ctr.Soul_Piece = &token;
  ctr.Piece = &token.AddComponent<SoulPiece>();
  if (hub.Goal) ctr.Piece->Goalpos = &hub.Goal->object();
  return ctr;
}
