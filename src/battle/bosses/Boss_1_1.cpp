/*
 * Gives the boss its traits and a skill that stuns nearby units. Tower_Stun collects colliders
 * from the physics world, ranks them by distance and passes the survivors to the board's
 * Tower_Ctr, which applies the stun.
 */
#include "battle/bosses/Boss_1_1.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/Battle_Hub.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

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
  // Every unit collider that reaches into the circle, nearest centre first; whatever else lies
  // on the units' layer still takes one of the places.
  const glm::vec2 here(object().Position());
  std::vector<engine::Collider*> found;
  // The mask has the single bit of the units' layer set, so colliders on other layers are not
  // returned.
  engine::Physics::Of(world()).OverlapCircle(here, kStunRadius, 1u << Tower::kLayer, found);
  std::vector<std::pair<float, engine::Collider*>> near;
  near.reserve(found.size());
  for (engine::Collider* collider : found)
    near.emplace_back(glm::length(glm::vec2(collider->object().Position()) - here), collider);
  // Ranked by the distance between object positions, so a large collider can reach into the circle
  // while its centre lies beyond 6. Colliders at equal distance keep the order the query gave
  // them.
  std::stable_sort(near.begin(), near.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The cut comes before the unit test: with seven colliders found and one of the nearest five not
  // a unit, at most four are stunned and the sixth does not move up.
  if (near.size() > kStunCount) near.resize(kStunCount);
  for (auto& [distance, collider] : near) {
    Tower* unit = collider->object().GetComponent<Tower>();
    // Only units in the controller's list are stunned; a Tower found by physics but not listed
    // there is passed over.
    const bool on_board =
        unit && std::any_of(towers->Tower_List.begin(), towers->Tower_List.end(),
                            [unit](const auto& listed) { return listed.Get() == unit; });
    if (on_board) towers->Stun_Tower(kStunTime, *unit);
  }
}

void Boss_1_1::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_1_1_Skill();
}
