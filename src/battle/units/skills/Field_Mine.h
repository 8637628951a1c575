#pragma once
// A mine laid on the route from a skill pool: it arms a moment after it is laid and blows up
// when a monster first touches it, hurting every monster on screen around it, the one that set
// it off included. A second after the blast it goes back to its pool. Mines of the units and
// of the league buff share this behaviour; a kind adds only its look. Mines lie on a layer of
// their own that touches only the monsters' layer: a long battle leaves hundreds of them on the
// roads, and they would otherwise be paired with each other, the tiles and the units.
#include "battle/board/Skill_Object.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class Animator;
class Collider;
class Object;
class ParticleSystem;
}  // namespace engine

class Field_Mine : public Skill_Object {
 public:
  static constexpr float kArmSeconds = 0.5f;
  static constexpr float kBlastRadius = 1.5f;
  static constexpr float kReturnSeconds = 1.0f;  // after the blast
  static constexpr int kLayer = 10;

  engine::Handle<engine::Object> Image;  // the visible mine, shown once armed
  engine::Handle<engine::ParticleSystem> Ps_Explosion;
  engine::Handle<engine::ParticleSystem> Ps_Install;
  engine::Handle<engine::Animator> animator;  // the league mine's laying animation, if any
  float Att = 0.0f;
  bool Install = false;  // armed

  void Place(glm::vec3 pos, float value) override { SetMine(pos, value); }
  void SetMine(glm::vec3 pos, float att);
  void MineOn();
  void Play_Explosion();
  void Active_Off();

  void OnCreated() override;
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;

  ENGINE_NAMED_METHODS(Field_Mine);  // "MineOn", "Active_Off"

 private:
  void Blast();
};
