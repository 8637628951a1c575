#pragma once
// The little hammer over a broken tile: first a hint that the tile can be repaired, then the
// repair swing with its sparkle. Its animation ends each showing by calling "Active_Off".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class Hammer final : public engine::Component {
 public:
  engine::Handle<engine::ParticleSystem> Ps_Effect;  // the repair sparkle
  bool Use = false;                                  // showing; the pool's busy flag
  engine::Handle<engine::Object> FixText;            // the repair hint

  void Hammer_Noti();
  void Hammer_Active();
  void Play_Effect();
  void Active_Off();

  ENGINE_NAMED_METHODS(Hammer);  // "Play_Effect", "Active_Off"
};
