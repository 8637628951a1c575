#include "battle/board/Unit_Flourish.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/Ease.h"

namespace {

constexpr std::array<std::string_view, 4> kFlourishes = {"Create", "StarUp", "PowerUp", "Refuse"};

constexpr engine::Color kStarFlash{1.0f, 1.0f, 1.0f, 0.95f};
constexpr engine::Color kPowerFlash{1.0f, 0.78f, 0.25f, 0.8f};
constexpr engine::Color kRefuseFlash{1.0f, 0.3f, 0.3f, 0.6f};

// The call-out pops up over the unit's head, holds, and drifts up as it fades. World units.
constexpr float kCalloutFrom = 0.35f;
constexpr float kCalloutRise = 0.55f;
constexpr float kCalloutPop = 1.3f;  // its size at the height of the pop
constexpr float kCalloutSize = 1.0f;

}  // namespace

bool Unit_Flourish::IsFlourish(const engine::Animator& clips) {
  const std::string_view state = clips.CurrentState();
  return std::find(kFlourishes.begin(), kFlourishes.end(), state) != kFlourishes.end();
}

void Unit_Flourish::Summoned() {
  PlayClip("Create");
}

void Unit_Flourish::StarUp(const engine::Sprite& badge, engine::Color back) {
  PlayClip("StarUp");
  FlashBody(kStarFlash, kStarFlashSeconds);
  if (Ps_Stars) {
    Ps_Stars->Stop();
    Ps_Stars->Play();
  }
  if (!Callout) return;
  Callout->SetSprite(badge);
  if (CalloutBack) CalloutBack->SetColor(back);
  StopRoutine(callout_);
  callout_ = StartRoutine(Cor_Callout());
}

void Unit_Flourish::PoweredUp() {
  PlayClip("PowerUp");
  FlashBody(kPowerFlash, kPowerFlashSeconds);
}

void Unit_Flourish::Refused() {
  PlayClip("Refuse");
  FlashBody(kRefuseFlash, kRefuseFlashSeconds);
}

void Unit_Flourish::OnDisable() {
  if (Flash) Flash->object().SetActive(false);
  if (engine::Object* holder = Callout ? Callout->object().Parent() : nullptr)
    holder->SetActive(false);
  if (Clips) Clips->SetSpeed(1.0f);
}

void Unit_Flourish::PlayClip(const char* state) {
  if (!Clips) return;
  Clips->Play(state, true);
  if (!world().scheduler().Running(pace_)) pace_ = StartRoutine(Cor_ClipPace());
}

// Above normal speed the clip is held back to its normal pace, and lets go once it has played.
engine::Routine Unit_Flourish::Cor_ClipPace() {
  while (Clips && IsFlourish(*Clips)) {
    const float scale = world().time().time_scale;
    Clips->SetSpeed(scale > 1.0f ? 1.0f / scale : 1.0f);
    co_await engine::NextFrame();
  }
  if (Clips) Clips->SetSpeed(1.0f);
}

void Unit_Flourish::FlashBody(engine::Color colour, float seconds) {
  if (!Flash || !Body) return;
  // The body's picture of the moment: some units change their looks as they go.
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    Flash->SetSprite(store->Silhouette(Body->GetSprite()));
  StopRoutine(flash_);
  flash_ = StartRoutine(Cor_Flash(colour, seconds));
}

// The silhouette lights up at once and fades out.
engine::Routine Unit_Flourish::Cor_Flash(engine::Color colour, float seconds) {
  Flash->object().SetActive(true);
  for (float t = 0.0f; t < seconds && Flash; t += world().time().unscaled_delta) {
    engine::Color now = colour;
    now.a *= 1.0f - engine::tween::SmoothStep(t / seconds);
    Flash->SetColor(now);
    co_await engine::NextFrame();
  }
  if (Flash) Flash->object().SetActive(false);
}

engine::Routine Unit_Flourish::Cor_Callout() {
  // The star and its badge sit on one holder, which the unit owns: the routine ends with it.
  if (engine::Object* holder = Callout->object().Parent()) holder->SetActive(true);
  for (float t = 0.0f; t < kCalloutSeconds && Callout; t += world().time().unscaled_delta) {
    engine::Object* holder = Callout->object().Parent();
    if (!holder) break;
    const float age = t / kCalloutSeconds;
    // Pops in over the first fifth, settles, then drifts up and fades over the last half.
    const float pop =
        age < 0.2f ? kCalloutPop * engine::tween::SmoothStep(age / 0.2f)
                   : kCalloutSize + (kCalloutPop - kCalloutSize) *
                                        (1.0f - engine::tween::SmoothStep((age - 0.2f) / 0.15f));
    const float fade = 1.0f - engine::tween::SmoothStep((age - 0.5f) / 0.5f);
    holder->SetLocalPosition(
        {0.0f, kCalloutFrom + kCalloutRise * engine::tween::SmoothStep(age), 0.0f});
    holder->SetLocalScale(glm::vec3(pop, pop, 1.0f));
    Callout->SetColor({1.0f, 1.0f, 1.0f, fade});
    if (CalloutBack) {
      engine::Color back = CalloutBack->GetColor();
      back.a = fade;
      CalloutBack->SetColor(back);
    }
    co_await engine::NextFrame();
  }
  if (engine::Object* holder = Callout ? Callout->object().Parent() : nullptr)
    holder->SetActive(false);
}
