#pragma once
// The unit-types fixture with the cards of the magic and unique units (card indices 6 to 15,
// types 100 to 104 and 200 to 204) added to the table, built as the game builds them.
#include <functional>
#include <vector>

#include "battle/types/Types_Fixture.h"

class Magic_Unique_Fixture : public Types_Fixture {
 protected:
  static constexpr Tower_Type kTypes[10] = {
      Tower_Type::Tower_7,  Tower_Type::Tower_8,  Tower_Type::Tower_9,  Tower_Type::Tower_10,
      Tower_Type::Tower_11, Tower_Type::Tower_12, Tower_Type::Tower_13, Tower_Type::Tower_14,
      Tower_Type::Tower_15, Tower_Type::Tower_16};

  void SetUp() override {
    Types_Fixture::SetUp();
    for (int n = 0; n < 10; ++n) {
      AddCard(kTypes[n], 6 + n);
      Row(6 + n).Att_SkillBase = 7.0f;
      Row(6 + n).Ability_Base = 3.0f;
    }
  }

  // Card index of unit type 07 to 16.
  static int CardOf(int unit_number) { return unit_number - 1; }

  // A unit of card `card` on `tile`, settled, during a wave.
  template <class T>
  T& PlaceAt(int card, int tile, int star = 1) {
    hub->bStartWave = false;
    Tower& unit = Place(static_cast<Tower_Type>(Row(card).Type), star, tile);
    Run(0.3);
    hub->bStartWave = true;
    return dynamic_cast<T&>(unit);
  }

  // Runs `seconds` of frames and returns each damage booked on `monster` in that time.
  std::vector<float> Bookings(Hit_Monster& monster, double seconds,
                              const std::function<void()>& each_frame = {}) {
    std::vector<float> booked;
    float last = monster.booked;
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      Frame();
      if (each_frame) each_frame();
      if (monster.booked != last) booked.push_back(monster.booked - last);
      last = monster.booked;
    }
    return booked;
  }

  // Counts the battle's skill events from now on.
  int& CountSkills(Tower& unit) {
    skills = 0;
    hub->Ac_TowerSkill.Subscribe(&unit, std::function<void()>([this] { ++skills; }));
    return skills;
  }
  int skills = 0;
};
