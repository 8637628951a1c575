#pragma once
// The battle's extra effects: particle effects addressed by index, which the stage bosses play
// at a unit and stop (0 warning, 1 strike, 2 destruction, 3 summon), and the merge bonus of
// unit type 305 with its three pictures (souls, free summon, speed tile).
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class EtcEffect_Ctr final : public engine::Component {
 public:
  static constexpr int kBonusSouls = 50;
  static constexpr glm::vec3 kBonusRaise{0.0f, 1.0f, 0.0f};  // the picture floats over the unit
  enum Jim_Bonus { kJimSouls = 0, kJimSummon = 1, kJimSpeedTile = 2 };
  static engine::Handle<EtcEffect_Ctr> inst;

  std::vector<engine::Handle<engine::ParticleSystem>> Effect_List;
  std::vector<engine::Handle<engine::Object>> JimEffect_List;  // by Jim_Bonus

  void EffectPlay(glm::vec3 pos, int index);
  // Stops the effect and clears its particles at once.
  void EffectStop(int index);
  // Grants one of the three merge bonuses at random (half souls, a quarter a free summon when a
  // tile is free, else a speed tile) and shows its picture over `pos`.
  void JimEffect(glm::vec3 pos);
  void Init();

  void OnCreated() override;
  void OnStart() override;

 private:
  engine::ParticleSystem* At(int index);
  bool FreeSummon();
};
