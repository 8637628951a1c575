#pragma once
// Chen, unit type 200 (unique): no skill and no gauge. While exactly 2, 5 or 9 units of its
// type stand on the board, all of them are in group mode: a shorter interval by the skill
// attack in percent, shots from the group figure's own pool, and impacts that splash the
// monsters around the target within the skill ability.
#include "battle/units/Tower_Template.h"

class Tower_12 final : public Tower_Template {
 public:
  engine::Handle<engine::Animator> ChenAni;  // the group figure: "In", "Out", "Att"
  Object_Template Pre_SkillBullet;
  Object_Template Pre_SkillExplosion;  // splash impacts
  std::vector<engine::Handle<Bullet>> SkillBullet_List;
  std::vector<engine::Handle<Effect_Explosion>> SkillExplosion_List;
  bool bActiveChen = false;

  // The group speed-up in percent has no star multiple on its base.
  Tower_12() : Tower_Template(Shot_Loop::Plain) { Skill_Att_Star_Term = false; }

  void CreatePools() override;
  void SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos, int star,
               int deckidx, bool change) override;
  // Also the skill attack and ability, which the group mode reads.
  void SetAtt() override;
  void SetSpeed() override;
  void SetInfoPanel() override;
  // Chosen by the mode at the moment of the hit.
  void ExplosionEffect_Play(glm::vec3 pos) override;
  void ActiveChen() override;
  void InActiveChen() override;
  void Start_Skill() override { ActiveChen(); }
  void Stop_Skill() override { InActiveChen(); }

 protected:
  Bullet* TakeBullet() override;
  void Animate_Shot() override;

 private:
  void PlayFigure(const char* state);
};
