#include "battle/units/Tower_23.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tile_Ctr.h"
#include "core/records/Tower_Info.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// The buff kinds of the neighbour visit, and a timer that lasts until the buff is ended.
constexpr int kSpeedBuff = 2;
constexpr int kRangeBuff = 3;
constexpr float kLasting = -1.0f;
}  // namespace

void Tower_23::SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                       int star, int deckidx, bool change) {
  // Fan never shoots: no gauge, no attack, and her buffs start at once.
  TakeCard(info, tileidx, zoneindex, pos, star, deckidx, change);
  SetTileType();
  ReturnOrigin();
  Start_Skill();
}

void Tower_23::ChangePos(int idx, int select) {
  Stop_Skill();
  Tower_Template::ChangePos(idx, select);
}

void Tower_23::Stop_Shot() {
  if (Tower_Body) Tower_Body->SetHitFlash(0.0f);
}

void Tower_23::SetSkillAbility() {
  if (Info) Ability_Skill = Info->Ability_Base * static_cast<float>(TowerStar);
}

void Tower_23::Start_Skill() {
  SetSkillAtt();
  SetSkillAbility();
  Tile_Ctr* board = Hub().Tile_Ctr.Get();
  if (!board) return;
  board->Cross_Buff(Zone_Index, Tile_Index, kSpeedBuff, kLasting, Att_Skill);
  board->Cross_Buff(Zone_Index, Tile_Index, kRangeBuff, kLasting, Ability_Skill);
}

void Tower_23::Stop_Skill() {
  // At the scene's end the battle may be gone before the unit.
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub) return;
  if (Tile_Ctr* board = hub->Tile_Ctr.Get()) board->Cross_Return(Zone_Index, Tile_Index);
}

void Tower_23::SelectOn() {
  // Selected and outlined, without the range ring: it has no range of its own to show.
  Tower::SelectOn();
  object().SetAsLastSibling();
  if (Tower_Body) Tower_Body->SetGlowColor({1.0f, 1.0f, 1.0f, 0.9f});
  if (Range) Range->SetActive(false);
}

void Tower_23::SetTowerState(Tower_State state) {
  if (state == Tower_State::State_Att || state == Tower_State::State_Stun) State = state;
}

void Tower_23::OnDestroyed() {
  Stop_Skill();
  Tower_Template::OnDestroyed();
}
