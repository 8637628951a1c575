/*
 * Runs a cycle that is closed by the landing of the throw and not by a timer alone. Strike leads
 * through Start_Skill to SetMineShot, which sends the one reusable MineShot object to a random
 * point; CreateMine then lays the nail and calls Start_Shot for the next round.
 */
#include "battle/units/Tower_17.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/units/Frank_MineShot.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

void Tower_17::SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                       int star, int deckidx, bool change) {
  Tower_Template::SetType(info, tileidx, zoneindex, pos, star, deckidx, change);
  if (Skill_Ctr* skills = Skill_Ctr::inst.Get()) skills->DefultCreate_Nail();
}

void Tower_17::Start_Shot() {
  if (Hub().bStartWave) Tower_Template::Start_Shot();
}

void Tower_17::Start_Skill() {
  StartSkill();
  SetMineShot();
}

void Tower_17::SetMineShot() {
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Frank_MineFire();
  if (!MineShot) return;
  MineShot->SetActive(true);
  if (auto* trail = MineShot->GetComponent<engine::ParticleSystem>()) trail->Play();
  if (auto* shot = MineShot->GetComponent<Frank_MineShot>()) shot->ShotMine(Hub().Get_RandomPos());
}

void Tower_17::CreateMine(glm::vec3 pos) {
  // Att is read at the landing, so a change of attack during the flight already counts for this
  // trap.
  if (Skill_Ctr* skills = Skill_Ctr::inst.Get()) skills->Set_Nail(pos, Att);
  // Start_Shot checks the wave again: a trap that lands after the wave's end is still laid, but no
  // new cycle begins.
  Start_Shot();
}
