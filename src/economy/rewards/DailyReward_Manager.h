#pragma once
// The daily login reward's event as the common database describes it: one reward per day, the
// moment the event ends and its number (a new number starts every player at day one). Read at
// sign-in; lives for the whole run and is reached through `inst`.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "core/records/TimeText.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "online/ServerConnectHelper.h"

class DailyReward_Manager final : public engine::Component {
 public:
  static engine::Handle<DailyReward_Manager> inst;

  std::vector<ProductTypeRewardData> Reward_Datas;  // day 1 first
  std::string Event_Time;                           // when the event ends
  int Type = 0;                                     // the event's number
  // The id of the day's claim until the service's answer is heard. A claim whose connection
  // dropped is sent again with it (the next time the calendar opens, in this run), so that the
  // service answers the reward it stored instead of refusing a second claim that day.
  std::string PendingClaimId;

  void OnCreated() override;

  // Takes the configuration object {"Type", "Time", "Reward": [{"Type", "Amount"}]}; a reward
  // that is not such a pair becomes END. Anything but an object keeps what was held.
  void DailyRewardDataInit(const nlohmann::json& json);
  // The event's end lies before `now` (an unreadable end counts as ended).
  bool CheckDailyItemTime(core::TimeSeconds now) const;
  bool CheckDailyItemType(int playerType) const { return playerType == Type; }

  // Whether today's reward is due: another date than the last one taken, the event running, and
  // a day left.
  static bool RewardDue(const std::string& last_taken, core::TimeSeconds now, bool ended, int index,
                        int days);
};
