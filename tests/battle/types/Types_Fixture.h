#pragma once
// The units fixture with a deck of unit types 00 to 05 built as the game builds them, physics
// for the target queries, and monsters that record what reaches them.
#include <string>

#include "battle/monsters/Monster.h"
#include "battle/units/Units_Fixture.h"
#include "engine/particles/Particles.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"

class Hit_Monster final : public Monster {
 public:
  float taken = 0.0f;
  int hits = 0;
  float booked = 0.0f;
  float poison = 0.0f;
  float knocked = 0.0f;  // distance of the last knock-back
  float frozen = 0.0f;   // seconds of the last freeze
  void GetDemage(float damage, bool, bool, bool, bool, bool) override {
    taken += damage;
    ++hits;
  }
  void GetCheckDamage(float damage) override { booked += damage; }
  void GetPoisonDamage(float damage) override { poison = damage; }
  void KnockbackMonster(float damage, float distance) override {
    taken += damage;
    knocked = distance;
  }
  void FreezeMonster(float timer, float damage) override {
    frozen = timer;
    taken += damage;
  }
};

class Types_Fixture : public Units_Fixture {
 protected:
  void SetUp() override {
    engine::Physics::Of(world);
    engine::Particles::Of(world);
    Units_Fixture::SetUp();
    data->TowerInfo_List.clear();
    for (int idx = 0; idx < 6; ++idx) {
      AddCard(static_cast<Tower_Type>(idx), idx);
      data->TowerInfo_List.back()->Att_SkillBase = 7.0f;
      data->TowerInfo_List.back()->Ability_Base = 3.0f;
    }
    player->Deck_1.assign({0, 1, 2, 3, 4});
  }

  core::Tower_Info& Row(int card) { return *data->TowerInfo_List[static_cast<size_t>(card)]; }

  // A monster on the field at `pos` on the monster layer.
  Hit_Monster& MakeMonster(glm::vec3 pos, bool in_screen = true, std::string name = "Monster") {
    engine::Object& object = world.CreateObject(std::move(name));
    object.SetLayer(8);
    object.SetPosition(pos);
    object.AddComponent<engine::CircleCollider>(0.3f);
    auto& monster = object.AddComponent<Hit_Monster>();
    monster.InScreen = in_screen;
    return monster;
  }

  // A unit of card `card` and `star` on tile 5, settled on its tile, as a wave starts.
  template <class T>
  T& PlaceShooting(int card, int star = 1) {
    hub->bStartWave = false;
    Tower& unit = Place(static_cast<Tower_Type>(card), star, 5);
    Run(0.3);
    hub->bStartWave = true;
    unit.Start_Shot();
    return dynamic_cast<T&>(unit);
  }
  glm::vec3 Near(const Tower& unit, float dx) const {
    return unit.OriginPos + glm::vec3(dx, 0.0f, 0.0f);
  }
};
