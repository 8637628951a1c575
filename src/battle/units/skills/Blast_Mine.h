#pragma once
// The mine: laid from a pool, armed half a second later, it blasts once when a monster touches
// it, hurting every monster on screen within 1.5 of it, and returns to its pool a second after.
// Nail traps and the shell mines are this one object; a kind only says how its laying looks.
#include "battle/board/Skill_Object.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class Blast_Mine : public Skill_Object {
 public:
  static constexpr float kArmDelay = 0.5f;
  static constexpr float kBlastRadius = 1.5f;
  static constexpr float kReleaseDelay = 1.0f;

  engine::Handle<engine::Object> Image;  // the laid mine, shown once armed
  engine::Handle<engine::ParticleSystem> Ps_Explosion;
  engine::Handle<engine::ParticleSystem> Ps_Install;
  float Att = 0.0f;
  bool Install = false;  // armed

  void SetMine(glm::vec3 pos, float att);
  void MineOn();
  void Play_Explosion();
  void Active_Off();

  void Place(glm::vec3 pos, float value) override { SetMine(pos, value); }
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;

  ENGINE_NAMED_METHODS(Blast_Mine);  // "MineOn", "Active_Off"

 protected:
  // The laying effect; the unit mines play their install particles.
  virtual void PlayInstall();
};
