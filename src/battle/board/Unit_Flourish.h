#pragma once
// What a unit shows when something happens to it that the player must catch at a glance: it
// flashes white and calls out its new star when it gains one, glows gold and hops when its card
// is powered up, and shakes its head when a drop on another unit is refused. The flashes and the
// call-out run on real time and the unit's clips are slowed to their normal pace while they
// play, so that each still reads at triple speed. Only looks: no figure changes and nothing is
// drawn from the battle's random source.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

class Unit_Flourish final : public engine::Component {
 public:
  // Real seconds of each look.
  static constexpr float kStarFlashSeconds = 0.35f;
  static constexpr float kPowerFlashSeconds = 0.45f;
  static constexpr float kRefuseFlashSeconds = 0.3f;
  static constexpr float kCalloutSeconds = 1.0f;

  engine::Handle<engine::Animator> Clips;  // the unit's own clips
  engine::Handle<engine::SpriteRenderer> Body;
  engine::Handle<engine::SpriteRenderer> Flash;        // the body's silhouette, laid over it
  engine::Handle<engine::SpriteRenderer> Callout;      // the new star, rising over the unit
  engine::Handle<engine::SpriteRenderer> CalloutBack;  // its badge, in the star's colour
  engine::Handle<engine::ParticleSystem> Ps_Stars;     // the burst of stars of a star gain

  // A new summon drops in.
  void Summoned();
  // The unit has just gained a star, `star` now, or stands as the result of a merge; `badge` is
  // the star's picture and `back` its badge colour.
  void StarUp(const engine::Sprite& badge, engine::Color back);
  // The unit's card gained a power level.
  void PoweredUp();
  // A drop on another unit came to nothing: the unit goes home shaking its head.
  void Refused();

  // The clips a flourish plays, which a shot's recoil must not cut short.
  static bool IsFlourish(const engine::Animator& clips);

 protected:
  void OnDisable() override;

 private:
  void PlayClip(const char* state);
  void FlashBody(engine::Color colour, float seconds);
  engine::Routine Cor_Flash(engine::Color colour, float seconds);
  engine::Routine Cor_Callout();
  engine::Routine Cor_ClipPace();
  engine::RoutineHandle flash_;
  engine::RoutineHandle callout_;
  engine::RoutineHandle pace_;
};
