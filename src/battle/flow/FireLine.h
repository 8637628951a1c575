#pragma once
// One fire line: a flame that runs from the keep back along one monster route, at 15 units a
// second, and burns every monster it touches for 3 % of its health, once per pass.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
}

class FireLine final : public engine::Component {
 public:
  static constexpr float kSpeed = 15.0f;  // world units per second
  static constexpr float kArrive = 0.5f;  // a waypoint counts as reached this close
  static constexpr float kBurnPercent = 3.0f;

  std::vector<glm::vec3> Path_List;  // the route's waypoints, the keep's end first
  engine::Handle<engine::ParticleSystem> Ps_Effect;
  glm::vec3 Dir{0.0f};
  float Distance = 0.0f;
  int Path_Idx = 0;
  int Path_Count = 0;
  bool Use = false;

  // A pass along route `route` (from 0); a pass still running starts again from the keep.
  void Set_Path(int route);
  void Start_Move();
  void Check_Dir();
  void Check_Dis();
  void MoveComplete();
  void Effect_On();
  void Effect_Off();

 protected:
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
