#pragma once
// The sound-effect player of the user interface, the results, the card and package
// screens, monster hits and deaths and the boss skills, one method per slot. Lives for the
// whole run; muted with the other effect players by the preference "Sound".
#include "battle/flow/Effect_Sound_Player.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Routine.h"
class Sound_1_Manager final : public Effect_Sound_Player {
 public:
  static constexpr int kSlotCount = 60;
  static engine::Handle<Sound_1_Manager> inst;

  void OnCreated() override;
  void S1_LoaddingbarEffect();
  void S1_Title_Text();
  void S1_Title_PartMove();
  void S1_Title_PartOpen();
  void S1_Title_PartSelect();
  void S1_Common_Btn();
  void S1_Common_Button_Btn();
  void S1_Common_CardSelect();
  void S1_Common_PopOn();
  void S1_Common_PopOff();
  void S1_Result_Common_Card();
  void S1_Result_Common_Coin();
  void S1_Result_Common_Coin_Count();
  void S1_StartBuff();
  // Kept for scene bindings; towers' shots are heard through their hits instead.
  void S1_Tower_Att();
  // At most one hit sound starts per 0.05 s of real time (also while paused); hits in
  // between are silent. Plays one of two hit clips at random.
  void S1_Monster_Hit();
  void S1_Monster_Dead();
  void S1_Result_Clear();
  void S1_Result_Fail();
  void S1_Result_Dia();
  void S1_Result_Star();
  void S1_Result_Wave();
  void S1_Result_WaveCount();
  void S1_Result_Gold();
  void S1_Deck_Gage();
  void S1_Deck_Appear();
  void S1_Deck_Reault();
  void S1_Deck_Text_Common();
  void S1_Deck_Text_Current();
  void S1_Deck_Text_Result();
  void S1_Deck_TextLevel();
  void S1_GetCard_Loop();
  void S1_Package_Deck();
  void S1_Package_Dia();
  void S1_Package_Gold();
  void S1_Package_Key();
  void S1_Package_Item();
  void S1_Boss_1_1_Skill();
  void S1_Boss_1_2_Skill();
  void S1_Boss_1_3_Skill();
  void S1_Boss_1_4_Skill();
  void S1_Boss_1_5_Skill();
  void S1_Boss_2_1_Skill();
  void S1_Boss_2_2_Skill();
  void S1_Boss_2_3_Skill();
  void S1_Boss_2_4_Skill();
  void S1_Boss_2_5_Skill();
  void S1_Boss_3_1_Skill();
  void S1_Boss_3_2_Skill();
  void S1_Boss_3_3_Skill();
  void S1_Boss_3_4_Skill();
  void S1_Boss_3_5_Skill();
  void S1_Boss_3_1_2_Skill();
  void S1_SystemMSG();
  void S1_DeckFinal();
  void S1_Ingame_SoulPiece_Appear();
  void S1_Ingame_SoulPiece_Effect();
  void S1_Deck_Change();
  void S1_Common_Button_Btn_On();

  ENGINE_NAMED_METHODS(Sound_1_Manager);

 private:
  static constexpr float kHitCooldown = 0.05f;  // real seconds
  engine::Routine Cor_HitCooldown();
  engine::RoutineHandle hit_cooldown_;  // empty while idle
};
