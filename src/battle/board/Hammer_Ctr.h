#pragma once
// Ten hammers for the board's broken tiles: a hint over each broken tile once the start buff is
// chosen, and the repair swing when the player mends one. With all ten busy none is shown; the
// repair itself happens all the same.
#include <vector>

#include "battle/board/Object_Template.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Hammer;

class Hammer_Ctr final : public engine::Component {
 public:
  static constexpr int kHammerCount = 10;
  static engine::Handle<Hammer_Ctr> inst;

  Object_Template Pre_Hammer;
  std::vector<engine::Handle<Hammer>> Hammer_List;

  void StartNoti(glm::vec3 pos);
  void StartFix(glm::vec3 pos);

  void OnCreated() override;

 private:
  Hammer* ShowFree(glm::vec3 pos);
};
