#pragma once
// The four daily missions: on the first lobby start of a new server day they are reset and
// each rolls a fresh reward. Lives for the whole run; the battle counts the missions at each
// ended wave and the lobby's mission popup claims them.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class DayilyMission_Manager final : public engine::Component {
 public:
  static engine::Handle<DayilyMission_Manager> inst;

  // The picture of each reward kind, kind k at k - 1.
  static const std::array<const char*, 14> Sp_Reward_Image;

  // The last roll: the draw 1 to 100, its amount and its kind.
  int select = 0, count = 0, RewardIdx = 1;

  // Lobby start: a stored reset time on another calendar day than the server's today (or one
  // that does not parse) resets and re-rolls all four missions and clears their seen flags.
  // True when it did: the lobby's first start of a new day.
  bool Check_DayilyMission();
  // Resets and re-rolls all four and saves them.
  void Refesh_Mission();
  // Rolls mission n's reward (1 to 4) and resets its progress, in memory.
  void SetReward_1() { SetReward(0); }
  void SetReward_2() { SetReward(1); }
  void SetReward_3() { SetReward(2); }
  void SetReward_4() { SetReward(3); }

  void OnCreated() override;

 private:
  void SetReward(int position);
};
