#pragma once
// A lightning rod that Bolt (unit type 104) plants on a free tile beside it. While its unit's
// shots run it strikes the nearest monster on screen within its radius with a bolt for the
// unit's skill attack, a second after each strike; hidden monsters are struck too. The tile it
// stands on is marked, and a unit that lands there removes it.
#include <glm/vec3.hpp>
#include <vector>

#include "battle/board/Object_Template.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class Effect_Explosion;
class Monster;

class Bolt_Rod final : public engine::Component {
 public:
  static constexpr int kPoolSize = 5;
  static constexpr float kSearchPause = 0.1f;
  static constexpr float kStrikePause = 1.0f;
  static constexpr float kBoltSeconds = 0.5f;  // how long a bolt stays drawn

  int TileIdx = -1;
  int ZoneIdx = -1;
  bool Use = false;        // planted on a tile
  float ShotDelay = 0.0f;  // the planting unit's card interval, kept for the info it carries
  float Range = 0.0f;
  float Att = 0.0f;
  engine::Handle<engine::Object> Trans_Start;  // where the bolt leaves the rod
  engine::Handle<engine::Object> Trans_Explosion;
  engine::Handle<engine::Object> Bullet;  // the bolt, a Lightning_Bolt
  Object_Template Pre_Explosion;
  std::vector<engine::Handle<Effect_Explosion>> Explosion_List;
  engine::Handle<engine::ParticleSystem> Ps_Spawn;
  engine::RoutineHandle Cor_StartShot;
  engine::Handle<Monster> Target;
  engine::Handle<engine::SpriteRenderer> Body;

  // Makes the effect pool; the rod's builder calls it once its parts are in place.
  void CreatePool();
  void SetRod(int zoneIdx, int tileIdx, float att, float range, float shotDelay);
  void Start_Shot();
  void Stop_Shot();
  void DisableRod();
  void SelectOn();
  void SelectOff();
  void SetAtt(float att) { Att = att; }
  // The nearest monster on screen within Range, or null.
  Monster* SetTarget();
  void PlayExplosionEffect(glm::vec3 pos);

  void OnStart() override;
  void OnDestroyed() override;

 private:
  engine::Routine Shot();
  engine::Routine StopChainLight();
};
