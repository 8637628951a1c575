#include "battle/flow/DamageText_Manager.h"

#include <glm/common.hpp>

#include "battle/Battle_Hub.h"
#include "battle/board/Pool_Search.h"
#include "battle/flow/DamageText.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

engine::Handle<DamageText_Manager> DamageText_Manager::inst;

void DamageText_Manager::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

void DamageText_Manager::OnStart() {
  Fill(Pre_Normal_Damage, Tr_Normal.Get(), NormalDamage_List);
  Fill(Pre_Skill_Damage, Tr_Skill.Get(), SkillDamage_List);
}

void DamageText_Manager::Fill(const Object_Template& made_from, engine::Object* parent,
                              std::vector<engine::Handle<DamageText>>& pool) {
  if (!made_from) return;
  for (int i = 0; i < kPoolSize; ++i) {
    engine::Object& made = world().Instantiate(made_from);
    made.SetPosition(object().Position());
    made.SetParent(parent ? parent : &object(), true);
    made.SetLocalScale(glm::vec3(1.0f));
    if (auto* number = made.GetComponent<DamageText>()) {
      pool.emplace_back(number);
      number->Active_Off();
    }
  }
}

void DamageText_Manager::NormalDamage(glm::vec3 pos, int damage) {
  Show(NormalDamage_List, pos, damage);
}

void DamageText_Manager::SkillDamage(glm::vec3 pos, int damage) {
  Show(SkillDamage_List, pos, damage);
}

void DamageText_Manager::Show(const std::vector<engine::Handle<DamageText>>& pool, glm::vec3 pos,
                              int damage) {
  DamageText* number = FirstFree(pool);
  if (!number) return;
  number->object().SetActive(true);
  number->object().SetAsLastSibling();  // draws above the other numbers of its pool
  number->DamageText_On(pos, damage);
  number->SetSpread(Spread(*number));
}

glm::vec2 DamageText_Manager::Spread(const DamageText& number) const {
  // Places to try around the struck point, nearest first: beside, then above, never below,
  // where the monster's health bar and body are. A quick run of hits on one monster fans out
  // over them instead of piling into one unreadable clump.
  static constexpr glm::vec2 kPlaces[] = {
      {0.0f, 0.0f},    {0.42f, 0.1f},  {-0.42f, 0.1f},  {0.0f, 0.34f},   {0.42f, 0.44f},
      {-0.42f, 0.44f}, {0.84f, 0.0f},  {-0.84f, 0.0f},  {0.0f, 0.68f},   {0.84f, 0.34f},
      {-0.84f, 0.34f}, {0.0f, 1.02f},  {0.84f, 0.78f},  {-0.84f, 0.78f}, {0.42f, 0.78f},
      {-0.42f, 0.78f}, {0.42f, 1.12f}, {-0.42f, 1.12f}, {0.0f, 1.36f}};
  // Measured from where the rise has the digits now, as the other numbers' are.
  const glm::vec2 base = number.RisenTo();
  const glm::vec2 half = number.HalfSize();
  const std::vector<glm::vec2> bars = BarsNear(base);
  glm::vec2 best = kPlaces[0];
  float least = -1.0f;
  for (const glm::vec2 place : kPlaces) {
    const glm::vec2 at = base + place;
    float overlap = 0.0f;
    // A health bar covered counts like a number covered: in a crowd the bars stay in sight.
    for (const glm::vec2 bar : bars) {
      const glm::vec2 gap = glm::abs(bar - at);
      const glm::vec2 reach = half + kBarHalf;
      if (gap.x < reach.x && gap.y < reach.y) overlap += (reach.x - gap.x) * (reach.y - gap.y);
    }
    for (const auto* pool : {&NormalDamage_List, &SkillDamage_List})
      for (const auto& other : *pool) {
        const DamageText* shown = other.Get();
        if (!shown || shown == &number || !shown->Use) continue;
        const glm::vec2 gap = glm::abs(shown->ShownAt() - at);
        const glm::vec2 reach = half + shown->HalfSize();
        if (gap.x < reach.x && gap.y < reach.y) overlap += (reach.x - gap.x) * (reach.y - gap.y);
      }
    if (overlap == 0.0f) return place;
    if (least < 0.0f || overlap < least) {
      least = overlap;
      best = place;
    }
  }
  return best;
}

std::vector<glm::vec2> DamageText_Manager::BarsNear(glm::vec2 at) const {
  std::vector<glm::vec2> bars;
  const Battle_Hub* hub = Battle_Hub::Current();
  const Monster_Ctr* monsters = hub ? hub->Monster_Ctr.Get() : nullptr;
  if (!monsters) return bars;
  for (const auto& handle : monsters->listLiveMonsters) {
    const Monster* monster = handle.Get();
    const engine::Object* gauge = monster ? monster->Hp_Gage.Get() : nullptr;
    if (!gauge || !gauge->ActiveInHierarchy()) continue;
    const glm::vec2 bar = glm::vec2(gauge->Position());
    if (glm::abs(bar.x - at.x) < kBarReach && glm::abs(bar.y - at.y) < kBarReach)
      bars.push_back(bar);
  }
  return bars;
}
