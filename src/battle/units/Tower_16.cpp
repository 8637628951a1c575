/*
 * Raises a unit's attack by the size of the group it stands in, found by a flood fill over
 * neighbouring tiles. Placing or destroying a unit asks the controller for a rebuild, in which
 * InitGear has to clear the old chain before CheckChild walks the new one. The walk gathers the
 * members on the root and hands the count back through SetGearCout, which renews look and attack.
 * CheckGear is the visited mark, so a stale one would leave its unit out.
 */
#include "battle/units/Tower_16.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/units/skills/Four_Neighbours.h"
#include "core/records/Tower_Info.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr Tower_Type kGearUnit = Tower_Type::Tower_16;
// How far, in degrees, the body rocks when it joins a chain and has no animator.
constexpr float kGearRock = 8.0f;
constexpr float kGearRockSeconds = 0.35f;
}  // namespace

void Tower_16::SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                       int star, int deckidx, bool change) {
  Tower_Template::SetType(info, tileidx, zoneindex, pos, star, deckidx, change);
  // The unit stands in the list and its tile shows its type already, so it joins a chain.
  if (Tower_Ctr* units = Hub().Tower_Ctr.Get()) units->CheckGearTower();
}

void Tower_16::OnDestroyed() {
  if (Battle_Hub* hub = Battle_Hub::Current())
    if (Tower_Ctr* units = hub->Tower_Ctr.Get()) units->CheckGearTower();
  Tower_Template::OnDestroyed();
}

void Tower_16::SetAtt() {
  const float before = Att;
  HoldPanel([this] {
    SetSkillAbility();
    Tower_Template::SetAtt();
  });
  // The bonus counts the other members: at ability 0.1 a chain of 3 adds 0.1 * 2 = 20 %, and a
  // lone unit with count 1 adds nothing.
  Att += Att * Ability_Skill * static_cast<float>(GearCount - 1);
  if (bSelect && before != Att) SetInfoPanel();
}

void Tower_16::InitGear() {
  CheckGear = false;
  GearCount = 0;
  Gear_Child.clear();
}

void Tower_16::CheckChild(Tower& root) {
  auto* chain = dynamic_cast<Tower_16*>(&root);
  if (!chain) return;
  // Marked before the neighbours are visited; otherwise two adjacent units would call each other
  // without end.
  CheckGear = true;
  chain->Gear_Child.emplace_back(this);
  Battle_Hub& hub = Hub();
  if (hub.Tile_Ctr && hub.Tower_Ctr) {
    for (const Neighbour_Tile& side : FourNeighbours(*hub.Tile_Ctr, Zone_Index, Tile_Index)) {
      if (side.tile < 0) continue;
      Tower* next = hub.Tower_Ctr->FindTower(Zone_Index, side.tile);
      if (next && next->Info && next->Info->Type == kGearUnit && !next->CheckGear)
        next->CheckChild(root);
    }
  }
  // Each call publishes the size reached so far, and the root's own call comes last with the full
  // one: a root between two unconnected neighbours publishes 2, 3 and 3.
  chain->SetGearCount_Child();
}

void Tower_16::SetGearCount_Child() {
  const int count = static_cast<int>(Gear_Child.size());
  for (auto& member : Gear_Child)
    if (member) member->SetGearCout(count);
}

void Tower_16::SetGearCout(int count) {
  GearCount = count;
  SetGearAni();
  SetAtt();
}

void Tower_16::SetGearAni() {
  // A reset count leaves the look and turning_ alone, so rebuilding a standing chain does not rock
  // the body again.
  if (GearCount == 0) return;
  const bool geared = GearCount >= 2;
  if (Body_Ani) {
    Body_Ani->Play(geared ? "Gear" : "Idle", true);
    return;
  }
  if (geared == turning_ || !Tower_Body) return;
  turning_ = geared;
  engine::Object& body = Tower_Body->object();
  engine::tween::Kill(body, true);
  if (geared) engine::tween::PunchRotation(body, kGearRock, kGearRockSeconds);
}

void Tower_16::ExplosionEffect_Play(glm::vec3 pos) {
  PlayFrom(Explosion_List, pos, Att, true);
}
