#pragma once
// The sound-effect player of the units' skills (named after their characters), mines,
// meteors and the goal's guardian, one method per slot. Lives for the whole run; muted with the
// other effect players by the preference "Sound".
#include "battle/flow/Effect_Sound_Player.h"
#include "engine/core/NamedMethods.h"
class Sound_3_Manager final : public Effect_Sound_Player {
 public:
  static constexpr int kSlotCount = 35;
  static engine::Handle<Sound_3_Manager> inst;

  void OnCreated() override;
  void S3_Tube_Shot();
  void S3_Feng_Skill();
  void S3_Pete_Skill();
  void S3_Vava_Skill();
  void S3_Arron_Skill();
  void S3_Baron_Skill();
  void S3_Bill_Skill();
  void S3_Bolt_Skill();
  void S3_BoltRod_Skill();
  void S3_Chen_Skill();
  void S3_Frank_MineExplo();
  void S3_Frank_MineFire();
  void S3_Frank_MineSet();
  void S3_Hilda_Skill();
  void S3_Jay_Skill();
  void S3_Jim_Skill();
  void S3_Kali_SkillFire();
  void S3_Kali_SkillSet();
  void S3_Lava_Change();
  void S3_Lay_Skill_Att();
  void S3_Lay_Skill_Shot();
  void S3_Lulu_Skill();
  void S3_Magnet_Skill();
  void S3_MuMu_Skill();
  void S3_Neon_Skill();
  void S3_Seal_Skill();
  void S3_Seal_SkillShot();
  void S3_Spark_Skill();
  void S3_Veer_Skill();
  void S3_Meteo_Explo();
  void S3_Meteo_Start();
  void S3_Gurdian_Att();
  void S3_Gurdian_Shield();
  void S3_Gurdian_Shielding();
  void S3_Gurdian_Hit();

  ENGINE_NAMED_METHODS(Sound_3_Manager);
};
