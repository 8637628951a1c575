#pragma once
// Keeps a pool of ten critical-hit flashes for the battle scene.
#include <glm/vec3.hpp>
#include <vector>

#include "battle/board/Object_Template.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}

class Effect_Manager final : public engine::Component {
 public:
  static constexpr int kCriticalPool = 10;
  static engine::Handle<Effect_Manager> inst;  // cleared when the manager goes

  Object_Template Pre_Cri;  // carries an Ingame_Effect
  std::vector<engine::Handle<engine::Object>> Cri_List;
  engine::Handle<engine::Object> Critical;  // parent of the pool

  void Create_CriEffect();
  // Shows a free flash at `pos`; with all ten showing, none.
  void Play_CriEffect(glm::vec3 pos);

  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
};
