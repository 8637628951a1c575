/*
 * Fires a fan of pooled arrows whose number follows the star. CreatePools fills the arrow list,
 * SetTargetDir turns the line to the target into five directions, and Start_Skill pairs arrow i
 * with direction i. The gauge is emptied here and not by the base cycle, and that happens once a
 * target is found.
 */
#include "battle/units/Tower_20.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/units/Arron_Skill.h"
#include "core/records/Tower_Info.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

namespace {

// Turns v in the board plane, counter-clockwise for positive degrees: (0, 1) by +15 gives about
// (-0.26, 0.97). The input needs a length above zero in x and y, or the normalizing divides by
// zero.
glm::vec3 Turned(glm::vec3 v, float degrees) {
  const float a = glm::radians(degrees);
  const float c = std::cos(a);
  const float s = std::sin(a);
  return glm::normalize(glm::vec3(v.x * c - v.y * s, v.x * s + v.y * c, 0.0f));
}

}  // namespace

Tower_20::Tower_20() : Tower_Template(Shot_Loop::Gauge) {
  Aim_Before_Wait = true;
  Skill_Keeps_Count = true;
  TargetDir.fill(glm::vec3(0.0f, 1.0f, 0.0f));
}

void Tower_20::CreatePools() {
  Tower_Template::CreatePools();
  SkillBullet_List.clear();
  Fill(SkillBullet_List, Pre_SkillBullet, Trans_Bullet.Get(), kPoolSize);
  for (auto& arrow : SkillBullet_List) arrow->MyParents = this;
}

void Tower_20::SetSkillAbility() {
  // A base of 2 at star 3 gives 2 + 2 = 4.
  if (Info) Ability_Skill = Info->Ability_Base + static_cast<float>(TowerStar - 1);
}

void Tower_20::SetTargetDir(const Monster& target) {
  glm::vec3 d = target.object().Position() - object().Position();
  d.z = 0.0f;
  // A target on the same spot has no direction to normalize, so straight up stands in for it.
  d = glm::length(d) > 0.0f ? glm::normalize(d) : glm::vec3(0.0f, 1.0f, 0.0f);
  for (size_t i = 0; i < TargetDir.size(); ++i) TargetDir[i] = Turned(d, kFanDegrees[i]);
}

void Tower_20::Start_Skill() {
  Target.Reset();
  Target = SetTarget();
  Monster* target = Target.Get();
  // Leaving before SkillActCount is cleared is what keeps the gauge full for another try.
  if (!target) return;
  SkillActCount = 0;
  SetSkillGage();
  StartSkill();
  SetSkillAtt();
  // Star 3 looses arrows at 0, +15 and -15 degrees; a smaller pool lowers the number.
  const int arrows = std::min<int>(TowerStar, static_cast<int>(SkillBullet_List.size()));
  for (int i = 0; i < arrows; ++i) {
    if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Arron_Skill();
    SetTargetDir(*target);
    Animate("Shot");
    Arron_Skill* arrow = SkillBullet_List[static_cast<size_t>(i)].Get();
    if (!arrow) continue;
    arrow->object().SetActive(true);
    if (auto* trail = arrow->object().GetComponent<engine::ParticleSystem>()) trail->Play();
    arrow->StartBullet(object().Position(), TargetDir[static_cast<size_t>(i)], Att_Skill);
  }
}
