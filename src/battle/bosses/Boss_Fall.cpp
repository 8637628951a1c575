/*
 * Plays a boss's death as a picture separate from the boss. Play takes a free figure, copies the
 * sprite, flip, position and drawn scale of the given renderer onto it, and starts Cor_Fall, which
 * runs the shudder, the burst and the fade. Whether the picture's object is active is the busy
 * mark: Play sets it, the end of Cor_Fall clears it, and Falling counts it.
 */
#include "battle/bosses/Boss_Fall.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/Camera_Effect.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

engine::Handle<Boss_Fall> Boss_Fall::inst;

namespace {

constexpr float kShudder = 0.06f;     // world units either way
constexpr float kSwell = 0.22f;       // the figure's growth by the burst, as a share
constexpr float kBurstSwell = 0.35f;  // and as it fades away

// The scale the figure is drawn at: the product of its own and its parents'.
glm::vec3 DrawnScale(const engine::Object& object) {
  // A parent mirrored by a negative x scale passes its sign on, so the copy faces the same way.
  glm::vec3 scale{1.0f};
  for (const engine::Object* o = &object; o; o = o->Parent()) scale *= o->LocalScale();
  return scale;
}

}  // namespace

void Boss_Fall::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

void Boss_Fall::OnDestroyed() {
  // Leaves inst alone if another instance has claimed it by now.
  if (inst.Get() == this) inst.Reset();
}

int Boss_Fall::Falling() const {
  return static_cast<int>(std::count_if(Figures.begin(), Figures.end(), [](const Figure& f) {
    return f.Picture && f.Picture->object().ActiveSelf();
  }));
}

void Boss_Fall::Play(const engine::SpriteRenderer& body) {
  if (Figures.empty()) return;
  // Used if no figure is free. With three figures taken in the order 0, 1, 2, next_ is back at 0,
  // so a fourth fall reuses figure 0.
  size_t index = next_;
  for (size_t i = 0; i < Figures.size(); ++i)
    if (Figures[i].Picture && !Figures[i].Picture->object().ActiveSelf()) {
      index = i;
      break;
    }
  next_ = (index + 1) % Figures.size();
  Figure& figure = Figures[index];
  if (!figure.Picture) return;
  // Two routines on one picture would fight over it, and the first to end would hide it.
  StopRoutine(figure.Playing);
  engine::SpriteRenderer& picture = *figure.Picture;
  picture.SetSprite(body.GetSprite());
  picture.SetFlipX(body.FlipX());
  picture.object().SetPosition(body.object().Position());
  picture.object().SetActive(true);
  figure.Playing = StartRoutine(Cor_Fall(index, DrawnScale(body.object())));
}

engine::Routine Boss_Fall::Cor_Fall(size_t index, glm::vec3 scale) {
  // The tremble is offset from this fixed point, so it cannot drift.
  const glm::vec3 at = Figures[index].Picture->object().Position();
  // The shudder: a white flash that ebbs while the figure trembles and swells.
  for (float t = 0.0f; t < kShudderSeconds; t += world().time().unscaled_delta) {
    // Looked up again after each wait, as the picture may be gone by the next frame.
    engine::SpriteRenderer* picture = Figures[index].Picture.Get();
    if (!picture) co_return;
    const float age = t / kShudderSeconds;
    const float tremble = kShudder * (0.5f + 0.5f * age);
    picture->object().SetPosition(
        at + glm::vec3(shudder_.Range(-tremble, tremble), shudder_.Range(-tremble, tremble), 0.0f));
    // Width grows to 1.22 while height sinks to 0.78; the burst then starts with both at 1.22.
    const float grow = 1.0f + kSwell * engine::tween::SmoothStep(age);
    picture->object().SetLocalScale({scale.x * grow, scale.y * (2.0f - grow), scale.z});
    // Flashes white at once, ebbs, and flares again just before it bursts.
    picture->SetHitFlash(std::max(1.0f - engine::tween::SmoothStep(age * 3.0f),
                                  engine::tween::SmoothStep((age - 0.6f) / 0.4f)));
    co_await engine::NextFrame();
  }
  for (engine::ParticleSystem* burst :
       {Figures[index].Ps_Burst.Get(), Figures[index].Ps_Stars.Get()}) {
    if (!burst) continue;
    burst->object().SetPosition(at);
    burst->Stop();
    burst->Play();
  }
  if (engine::Object* camera = world().FindObject("Main Camera"))
    if (auto* shake = camera->GetComponent<Camera_Effect>()) shake->SmallShake();
  for (float t = 0.0f; t < kBurstSeconds; t += world().time().unscaled_delta) {
    engine::SpriteRenderer* picture = Figures[index].Picture.Get();
    if (!picture) co_return;
    const float age = t / kBurstSeconds;
    const float grow = 1.0f + kSwell + kBurstSwell * engine::tween::SmoothStep(age);
    picture->object().SetPosition(at);
    picture->object().SetLocalScale({scale.x * grow, scale.y * grow, scale.z});
    picture->SetHitFlash(1.0f);
    picture->SetColor({1.0f, 1.0f, 1.0f, 1.0f - engine::tween::SmoothStep(age)});
    co_await engine::NextFrame();
  }
  if (engine::SpriteRenderer* picture = Figures[index].Picture.Get()) {
    // Play resets neither colour nor flash, so they are restored before the figure is freed.
    picture->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    picture->SetHitFlash(0.0f);
    picture->object().SetActive(false);
  }
}
