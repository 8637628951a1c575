#pragma once
// Lays swamps at random points of the monster routes, for the start buff, quest and mission
// rewards and a league buff. Placed swamps stay for the whole battle; the pool has no bound.
#include <vector>

#include "battle/board/Object_Template.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Swamp;

class Swamp_Ctr final : public engine::Component {
 public:
  std::vector<engine::Handle<::Swamp>> Swamp_List;
  Object_Template Swamp;  // the swamp object

  // Frees every swamp (an in-place restart).
  void Init();
  void CreateSwamp();
  // Places one swamp, reusing a free one first.
  void Set_Swamp();
  void StartBuff_Swamp(int createCount);

 private:
  glm::vec3 RandomRoutePoint() const;
};
