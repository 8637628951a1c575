/*
 * Lays mines by way of one reusable shell. Start_Skill sends the shell to a random position, and
 * on landing it calls SetMine, which passes the spot and the attack to the shared Skill_Ctr.
 * OnStart moves the shell out from under the unit, so OnDestroyed removes it separately.
 */
#include "battle/units/Tower_14.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/units/Roccon_MineShot.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

void Tower_14::CreatePools() {
  Tower_Template::CreatePools();
  if (!MineShot) return;
  if (auto* shell = MineShot->GetComponent<Roccon_MineShot>()) shell->Parents = this;
  // The shell stays hidden until SetMineShot activates it.
  MineShot->SetActive(false);
}

void Tower_14::OnStart() {
  Tower_Template::OnStart();
  // The shell flies over the field, not with a unit that is dragged meanwhile.
  if (MineShot) MineShot->SetParent(object().Parent(), true);
}

void Tower_14::OnDestroyed() {
  if (engine::Object* shell = MineShot.Get(); shell && shell->Parent() != &object())
    world().Destroy(*shell);
  Tower_Template::OnDestroyed();
}

void Tower_14::SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                       int star, int deckidx, bool change) {
  Tower_Template::SetType(info, tileidx, zoneindex, pos, star, deckidx, change);
  if (Skill_Ctr* pools = Skill_Ctr::inst.Get()) pools->DefultCreate_Mine();
}

void Tower_14::Start_Shot() {
  // A call made while no wave runs is dropped, not remembered, so shooting needs a fresh call once
  // the wave has started.
  if (!Hub().bStartWave) return;
  Tower_Template::Start_Shot();
}

void Tower_14::Start_Skill() {
  StartSkill();
  Animate("Shot");
  SetMineShot();
}

void Tower_14::SetMineShot() {
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Frank_MineFire();
  if (!MineShot) return;
  MineShot->SetActive(true);
  if (auto* trail = MineShot->GetComponentInChildren<engine::ParticleSystem>(true)) trail->Play();
  if (auto* shell = MineShot->GetComponent<Roccon_MineShot>())
    shell->ShotMine(Hub().Get_RandomPos());
}

void Tower_14::SetMine(glm::vec3 pos) {
  // Recomputed at landing, so a change during the shell's flight counts for this mine.
  SetSkillAtt();
  if (Skill_Ctr* pools = Skill_Ctr::inst.Get()) pools->Set_Mine(pos, Att_Skill);
}
