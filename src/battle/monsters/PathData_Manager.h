#pragma once
// A battle scene's wave table and the tuning of endless stages. The spawner reads the stage it
// plays from it; the hub reads the stage flags and wave count.
#include <array>

#include "battle/monsters/Wave_Records.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// Endless spawning of one kind: per route, the first delay and the bounds of the random
// interval, and how many spawns make one health level.
struct Endless_Kind {
  int UpValue = 0;
  std::array<float, 3> Delay{};
  std::array<float, 3> Interval_Min{};
  std::array<float, 3> Interval_Max{};
};

class PathData_Manager final : public engine::Component {
 public:
  static engine::Handle<PathData_Manager> inst;

  Part_Path Part_Data;          // this scene's part
  Part_Path TutorialPart_Data;  // the lesson's waves

  Endless_Kind Normal, Slow, Speed, MidBoss, Boss;

  void OnCreated() override;
};
