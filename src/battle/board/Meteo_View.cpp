/*
 * Assembles the meteor and magnet objects in code from sprites, particles and small components.
 * Both meteors share the same rock art, scale and Impact burst, but differ in who drives them: the
 * pooled one hands its rock and burst to a Meteo component, while the volley picture carries its
 * own tween and a timed removal.
 */
#include "battle/board/Meteo_View.h"

#include <memory>
#include <string>

#include "battle/board/Explosion_Magnetic.h"
#include "battle/board/Meteo.h"
#include "battle/flow/SelfDestruct.h"
#include "battle/flow/SimpleRotator.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr glm::vec3 kRockScale{1.3f};
constexpr float kSwirlTurn = -300.0f;  // degrees a second: clockwise, towards its centre
// 1.5 + 1.2 = 2.7 s, counted from the build; a life shorter than the fall would remove the picture
// before its burst.
constexpr float kVolleyLife = Meteo::kFallTime + 1.2f;  // the fall, then the burst fading

engine::Sprite Art(std::string_view name) {
  return engine::TextureStore::Art(name);
}

// The scorch and flash where a meteor strikes: it pops up large and fades within half a
// second, so each impact reads even at triple speed.
std::shared_ptr<const engine::AnimatorController> ImpactClips() {
  // Built on the first call and then shared by every impact, so the clip must stay the same for
  // all of them.
  static const auto clips = [] {
    engine::AnimationClip boom;
    boom.length = 0.5f;
    boom.tracks.push_back(
        {"Ring",
         engine::TrackProperty::kScale,
         {{0.0f, {0.4f, 0.4f, 1, 0}}, {0.15f, {1.3f, 1.3f, 1, 0}}, {0.5f, {1.5f, 1.5f, 1, 0}}}});
    // Alpha sits in the first value of each key: the ring stays opaque for 0.25 s, then fades to
    // nothing by 0.5 s while it is still growing.
    boom.tracks.push_back({"Ring",
                           engine::TrackProperty::kAlpha,
                           {{0.0f, {1, 0, 0, 0}}, {0.25f, {1, 0, 0, 0}}, {0.5f, {0, 0, 0, 0}}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Boom", std::move(boom));
    return controller;
  }();
  return clips;
}

engine::Object& Impact(engine::World& world, engine::Object& parent) {
  engine::Object& impact = world.CreateObject("Explotion", &parent);
  // The name must stay "Ring", since the clip's tracks address the child by it.
  engine::Object& ring = world.CreateObject("Ring", &impact);
  ring.AddComponent<engine::SpriteRenderer>(Art("battle/shots/impact_ring"));
  impact.AddComponent<engine::Animator>(ImpactClips());
  auto& sparks = impact.AddComponent<engine::ParticleSystem>();
  sparks.LoadSettings("meteor_impact");
  sparks.SetSprite(Art("battle/shots/spark"));
  return impact;
}

}  // namespace

// Meteo turns the root by kTilt when it starts, so the children here carry the opposite turn: -45
// on the root and +45 on the rock cancel out. The burst needs no hiding here, as Meteo switches it
// off through Explotion.
engine::Object& BuildMeteor(engine::World& world) {
  engine::Object& root = world.CreateObject("Meteo");
  auto& meteor = root.AddComponent<Meteo>();
  engine::Object& rock = world.CreateObject("Rock", &root);
  rock.SetLocalScale(kRockScale);
  // The art's tail points up and right: turned by the meteor's tilt it trails its fall.
  rock.SetLocalRotation(-Meteo::kTilt);
  meteor.Sprite = &rock.AddComponent<engine::SpriteRenderer>(Art("battle/shots/meteor"));
  engine::Object& impact = Impact(world, root);
  impact.SetLocalRotation(-Meteo::kTilt);  // upright on the ground whatever the meteor's tilt
  meteor.Explotion = &impact;
  return root;
}

// The root stays still and untilted while the rock moves inside it, so the rock needs no
// counter-turn as in BuildMeteor. The fall is given in local space and therefore begins wherever
// the root is placed, even though that happens after this function returns.
engine::Object& BuildVolleyMeteor(engine::World& world) {
  engine::Object& root = world.CreateObject("Meteo");
  engine::Object& rock = world.CreateObject("Rock", &root);
  rock.SetLocalScale(kRockScale);
  auto& picture = rock.AddComponent<engine::SpriteRenderer>(Art("battle/shots/meteor"));
  engine::Object& impact = Impact(world, root);
  // No Meteo component is here to hide the burst, so it is switched off by hand until the landing.
  impact.SetActive(false);
  // The picture falls within its root, which the controller places at the launch point.
  const engine::Handle<engine::SpriteRenderer> shown(&picture);
  // The callback runs 1.5 s later, so it holds handles it can test rather than references to parts
  // that may be gone.
  const engine::Handle<engine::Object> burst(&impact);
  engine::tween::LocalMove(rock, Meteo::kFall, Meteo::kFallTime)
      .SetEase(engine::tween::Ease::kInCubic)
      .OnComplete([shown, burst] {
        if (shown) shown->SetVisible(false);
        if (!burst) return;
        // The burst is still at the root's origin, the launch point, and has to be moved to where
        // the rock ended before it is shown.
        burst->SetLocalPosition(Meteo::kFall);
        burst->SetActive(true);
        if (auto* sparks = burst->GetComponent<engine::ParticleSystem>()) sparks->Play();
      });
  // Removing the root takes the rock and the burst with it.
  root.AddComponent<SelfDestruct>().selfdestruct_in = kVolleyLife;
  return root;
}

engine::Object& BuildMagnet(engine::World& world) {
  engine::Object& root = world.CreateObject("Explosion_Magnetic");
  root.AddComponent<engine::SpriteRenderer>(Art("battle/shots/magnet_swirl"));
  auto& spin = root.AddComponent<SimpleRotator>();
  spin.RotateAbout = {0.0f, 0.0f, 1.0f};
  spin.Speed = kSwirlTurn;
  auto& swirl = root.AddComponent<engine::ParticleSystem>();
  swirl.LoadSettings("magnet_swirl");
  swirl.SetSprite(Art("battle/shots/spark"));
  root.AddComponent<Explosion_Magnetic>();
  return root;
}
