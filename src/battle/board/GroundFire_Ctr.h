#pragma once
// Lights ground fires at random points of the monster routes, for a quest reward and a league
// buff. Three fires wait hidden from the scene's start; more are made when all burn.
#include <vector>

#include "battle/board/Object_Template.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class GroundFire;

class GroundFire_Ctr final : public engine::Component {
 public:
  static constexpr int kStartFires = 3;
  static engine::Handle<GroundFire_Ctr> inst;

  Object_Template Pre_Fire;
  std::vector<engine::Handle<GroundFire>> GroundFire_List;

  void AddCreate_GroundFire();
  void Set_GroundFire();
  // Puts every fire out (an in-place restart); fires stay where and as they are.
  void Init();

  void OnCreated() override;
  void OnStart() override;
};
