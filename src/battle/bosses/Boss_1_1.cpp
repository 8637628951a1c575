#include "battle/bosses/Boss_1_1.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/Battle_Hub.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/Object.h"

namespace {
Boss_Traits Traits_1_1() {
  Boss_Traits traits;
  traits.countdown = Countdown_Start::kContinue;
  traits.keeps_att_timer = true;
  traits.percent_hit_number = true;
  return traits;
}
}  // namespace

Boss_1_1::Boss_1_1() : Stage_Boss(Traits_1_1()) {}

void Boss_1_1::Tower_Stun() {
  Battle_Hub* hub = Hub();
  ::Tower_Ctr* towers = hub ? hub->Tower_Ctr.Get() : nullptr;
  if (!towers) return;
  const glm::vec2 here(object().Position());
  std::vector<std::pair<float, Tower*>> near;
  for (const auto& unit : towers->Tower_List)
    if (unit) {
      const float d = glm::length(glm::vec2(unit->object().Position()) - here);
      if (d <= kStunRadius) near.emplace_back(d, unit.Get());
    }
  std::stable_sort(near.begin(), near.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  if (near.size() > kStunCount) near.resize(kStunCount);
  for (auto& [distance, unit] : near) towers->Stun_Tower(kStunTime, *unit);
}

void Boss_1_1::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_1_1_Skill();
}
