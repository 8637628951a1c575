#pragma once
// The win popup: decides the stage's result stars and rewards, saves them, and shows the stars
// one by one with the dia and gold counting up.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

class Ingame_Manager;

class Win_Pop final : public engine::Component {
 public:
  static constexpr float kCountSeconds = 0.65f;  // each count-up, in game time
  static constexpr float kDiaCountDelay = 0.2f;
  static constexpr float kGoldCountDelay = 0.6f;

  engine::Handle<engine::Object> Dia_obj;
  std::vector<engine::Handle<engine::Object>> Star_Base;  // the three slots the stars land in
  std::vector<engine::Handle<engine::Object>> Starts;     // three stars, each with a WinStar
  engine::Handle<engine::ParticleSystem> Ps_Effect;
  engine::Handle<engine::Text> Tx_Dia;
  engine::Handle<engine::Text> Tx_Gold;
  // What a normal stage's stars were counted from: the keep's life left, and the life three
  // stars need when fewer were won. Empty in the special modes.
  engine::Handle<engine::Text> Tx_KeepLife;
  engine::Handle<engine::Text> Tx_KeepNeed;
  int ResultStar = 0;
  int GetDia = 0;
  int GetGold = 0;
  int OldStar = 0;  // the stage's stored stars before this win

  void Win_Result();
  void SpecialWin();
  // Stars, rewards and their saves.
  void Check_Result();

  // The popup's opening calls these by name: the reward count-ups, the sparkles and the sounds.
  void StartResult();
  void DiaText();
  void GoldText();
  void Effect_On();
  void Sound_Result();
  void Sound_Dia();
  void Sound_Gold();
  void Sound_Wave();
  void Sound_WaveText();

  ENGINE_NAMED_METHODS(Win_Pop);

  // "x" and the whole part of `shown`, gold with its thousands grouped.
  static std::string RewardText(float shown, bool grouped);

 private:
  void ReportEmergencyCall(int part, int stage);
  void ShowKeepLife(const Ingame_Manager& hub, bool special);
  void ShowSlots(bool all);
  engine::Routine Cor_Opening();
  engine::Routine Cor_Stars(int count, int first, bool wait_for_saves);
  engine::Routine Cor_CountUp(engine::Handle<engine::Text> text, int amount, float delay,
                              bool grouped);
};
