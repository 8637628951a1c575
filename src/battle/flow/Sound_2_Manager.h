#pragma once
// The sound-effect player of summons, merges, wave notices, reward fly-ins, box opening,
// the goal and the league effects, one method per slot. Lives for the whole run; muted with
// the other effect players by the preference "Sound".
#include "battle/flow/Effect_Sound_Player.h"
#include "engine/core/NamedMethods.h"
class Sound_2_Manager final : public Effect_Sound_Player {
 public:
  static constexpr int kSlotCount = 47;
  static engine::Handle<Sound_2_Manager> inst;

  void OnCreated() override;
  void S2_Tower_Create();
  void S2_Tower_Merge();
  void S2_Tower_SkillReady();
  void S2_Stage_Noti();
  void S2_Clear_Noti();
  void S2_Bezier_DiaPop();
  void S2_Bezier_GoldPop();
  void S2_Bezier_EnergyPop();
  void S2_Bezier_DiaGet();
  void S2_Bezier_GoldGet();
  void S2_Bezier_EnergyGet();
  void S2_Ingame_Quest_Open();
  void S2_Ingame_Quest_Success();
  void S2_Ingame_Countdown();
  void S2_BoxOpen_CardAppear();
  void S2_BoxOpen_CardCountLoop();
  void S2_BoxOpen_LegendEffect();
  void S2_BoxOpen_GetCard();
  void S2_BoxOpen_GetCard_L();
  void S2_BoxOpen_Result_Appear();
  void S2_BoxOpen_Result_Card();
  void S2_BoxOpen_CoinLoop();
  void S2_BoxOpen_Appear_DiaBox();
  void S2_BoxOpen_Appear_GoldBox();
  void S2_BoxOpen_Appear_All();
  void S2_BoxOpen_Appear_SoulBox();
  void S2_Card_PowerUp();
  void S2_BoxOpen_All();
  void S2_Common_ButtonOn();
  void S2_FireLine_Shot();
  void S2_FireLine_Hit();
  void S2_Gurdian_Heal();
  void S2_Gurdian_HealMax();
  void S2_TowerSwap();
  void S2_Bezier_SoulPiece();
  void S2_RewardAll();
  void S2_DispatchReward();
  void S2_LeagueEffect_Blizzard();
  void S2_LeagueEffect_CardOpen();
  void S2_LeagueEffect_GodSword();
  void S2_LeagueEffect_Meteor_Bomb();
  void S2_LeagueEffect_Meteor_Start();
  void S2_LeagueEffect_Mine_SetUp();
  void S2_LeagueEffect_Mine_Warning();
  void S2_Ingame_Quest_SuperGravity();
  void S2_LeagueEnd_TimeCount();
  void S2_LeagueEnd_Result();

  ENGINE_NAMED_METHODS(Sound_2_Manager);
};
