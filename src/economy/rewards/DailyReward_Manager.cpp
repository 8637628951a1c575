/*
 * Holds the event's settings and answers whether a reward may be claimed. DailyRewardDataInit
 * fills the fields from JSON, CheckDailyItemTime compares the stored end with a given time, and
 * RewardDue is static and works only on what the caller passes, including the result of that
 * comparison.
 */
#include "economy/rewards/DailyReward_Manager.h"

#include <nlohmann/json.hpp>

#include "core/JsonNumber.h"
#include "core/Product_Type.h"
#include "engine/core/Singleton.h"

engine::Handle<DailyReward_Manager> DailyReward_Manager::inst;

void DailyReward_Manager::OnCreated() {
  engine::ClaimPersistentSingleton(inst, *this);
}

void DailyReward_Manager::DailyRewardDataInit(const nlohmann::json& json) {
  if (!json.is_object()) return;
  const auto type = json.find("Type");
  Type = type != json.end() ? core::WholeNumber(*type).value_or(0) : 0;
  const auto time = json.find("Time");
  Event_Time = time != json.end() && time->is_string() ? time->get<std::string>() : "";
  // Cleared before the list is looked up, so a configuration without one leaves no days, and
  // RewardDue then answers no.
  Reward_Datas.clear();
  const auto rewards = json.find("Reward");
  if (rewards == json.end() || !rewards->is_array()) return;
  for (const auto& entry : *rewards) {
    // A malformed day keeps its place, as nothing, so that the days after it stay in step with
    // the service's.
    const auto number = [&entry](const char* key) {
      return entry.is_object() && entry.contains(key) ? core::WholeNumber(entry[key])
                                                      : std::nullopt;
    };
    const std::optional<int> kind = number("Type"), amount = number("Amount");
    if (!kind || !amount) {
      Reward_Datas.push_back({int(Product_Type::END), 0});
      continue;
    }
    Reward_Datas.push_back({*kind, *amount});
  }
}

bool DailyReward_Manager::CheckDailyItemTime(core::TimeSeconds now) const {
  const auto end = core::ParseTimeText(Event_Time);
  // The comparison is strict: in the very second of the end the event still runs.
  return !end || *end < now;
}

bool DailyReward_Manager::RewardDue(const std::string& last_taken, core::TimeSeconds now,
                                    bool ended, int index, int days) {
  // With 7 of 7 days taken, index equals days and nothing is due.
  if (ended || index < 0 || index >= days) return false;
  const auto last = core::ParseTimeText(last_taken);
  // Dates count, not hours: a reward taken at 23:59 is followed by the next at 00:00. An
  // unreadable last time counts as never taken.
  return !last || !core::SameDate(*last, now);
}
