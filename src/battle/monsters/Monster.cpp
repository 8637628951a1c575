/*
 * Tracks a monster along its route and answers the zones, hits and holds it meets there.
 * MoveComplete advances the waypoint index and, past the last waypoint, either restarts the loop
 * or turns to the boss attack. Trigger zones leave their effect in SwampSpeed, bSwamp and
 * MoveRock, which are shared by all zone kinds. Stun and freeze each count down in a routine of
 * their own and finish in AfterHold.
 */
#include "battle/monsters/Monster.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/Battle_Hub.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

// Slowing zones met on the route: the walking factor each one gives.
constexpr float kBlizzardFactor = 0.3f;
constexpr float kSwampFactor = 0.5f;
constexpr engine::Color kBlizzardTint{0.0f, 0.55f, 1.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kGravityTime = 1.0f;

}  // namespace

ENGINE_METHOD_TABLE(Monster, engine::Component,
                    {"Grabity_Effect_Off", &Monster::Grabity_Effect_Off})

Battle_Hub* Monster::Hub() {
  return Battle_Hub::Current();
}

// Gives null both for an index off the route and for a waypoint that no longer exists, so callers
// have one case to test.
engine::Object* Monster::Waypoint(int index) const {
  if (index < 0 || index >= static_cast<int>(MovePath.size())) return nullptr;
  return MovePath[index].Get();
}

void Monster::OnStart() {
  // Sum_Hp scales the bar from this size, so it has to be read while the bar is still at full
  // width.
  if (Hp_Bar) OriginScale = Hp_Bar->LocalScale();
}

void Monster::MoveComplete() {
  ++PathIdx;
  // Holds at later waypoints too, so the hub is handed the same monster more than once.
  if (PathIdx >= 1) {
    if (Battle_Hub* hub = Hub()) hub->AddLiveMonster(*this);
    InScreen = true;
  }
  CheckMonster_Dir();
  // With five waypoints the indices run from 0 to 4, and the end action runs when PathIdx becomes
  // 5.
  if (PathIdx > static_cast<int>(MovePath.size()) - 1) MoveCompleteAction();
}

void Monster::MoveCompleteAction() {
  if (MoveEnd_State == Monster_MoveEnd_State::State_LoopMove)
    MoveCompleteLoopMove();
  else
    MoveCompleteBossAttack();
}

void Monster::MoveCompleteLoopMove() {
  // Path and PathIdx are written again after SetMovePath, so the loop resumes at index 1 of the
  // same route whatever that call leaves in them.
  const int route = Path;
  PathIdx = 1;
  StartIdx = 1;
  SetMovePath(route, 0);
  PathIdx = 1;
  Path = route;
  CheckMonster_Dir();
}

void Monster::SetPath(int path, int pathidx) {
  SetMovePath(path, 0);
  // An index below 1 is raised to 1, the same point at which a loop restarts.
  PathIdx = pathidx < 1 ? 1 : pathidx;
  Path = path;
  CheckMonster_Dir();
}

void Monster::OnMonsterBodyColor(engine::Color color) {
  if (BodyObject) ChiledColorChange(*BodyObject, color);
}

void Monster::ChiledColorChange(engine::Object& node, engine::Color color) {
  for (engine::Object* child : node.Children()) ChiledColorChange(*child, color);
  if (auto* sprite = node.GetComponent<engine::SpriteRenderer>()) sprite->SetColor(color);
}

void Monster::FlashBody() {
  if (!BodyObject) return;
  std::vector<engine::SpriteRenderer*> sprites;
  BodyObject->GetComponentsInChildren(sprites, true);
  for (engine::SpriteRenderer* sprite : sprites) {
    // A new hit starts at full strength even while an earlier flash is still fading.
    sprite->SetHitFlash(1.0f);
    engine::tween::To(
        *sprite, [sprite] { return sprite->HitFlash(); },
        [sprite](float v) { sprite->SetHitFlash(v); }, 0.0f, kFlashTime);
  }
}

void Monster::Gravity_Effect_On() {
  if (Ps_Gravity) Ps_Gravity->Play();
  Invoke("Grabity_Effect_Off", kGravityTime);
}

void Monster::Grabity_Effect_Off() {
  if (!Ps_Gravity) return;
  Ps_Gravity->Stop();
  Ps_Gravity->Clear();
}

void Monster::FireHit_Effect_On() {
  if (Ps_FireHit) Ps_FireHit->Play();
}

void Monster::HitCommon_On() {
  if (Ps_HitCommon) Ps_HitCommon->Play();
}

void Monster::Sum_Hp() {
  // A total of 0 gives an empty bar instead of a division by zero. With 30 of 120 health the bar
  // keeps a quarter of its original width.
  const float fraction = TotalHp != 0.0f ? Hp / TotalHp : 0.0f;
  SumHp = glm::vec3(fraction * OriginScale.x, OriginScale.y, OriginScale.z);
  if (Hp_Bar) Hp_Bar->SetLocalScale(SumHp);
}

void Monster::OnTriggerEnter(engine::Collider& other) {
  const engine::Object& zone = other.object();
  if (zone.CompareTag("Blizzard")) {
    OnMonsterBodyColor(kBlizzardTint);
    SwampSpeed = kBlizzardFactor;
    bSwamp = true;
  } else if (zone.CompareTag("Swamp")) {
    SwampSpeed = kSwampFactor;
    bSwamp = true;
  } else if (zone.CompareTag("Rock")) {
    ++Rock_Contacts;
    MoveRock = true;
  }
}

void Monster::OnTriggerExit(engine::Collider& other) {
  const engine::Object& zone = other.object();
  if (zone.CompareTag("Blizzard")) {
    OnMonsterBodyColor(kWhite);
    SwampSpeed = 1.0f;
    bSwamp = false;
  } else if (zone.CompareTag("Swamp")) {
    SwampSpeed = 1.0f;
    bSwamp = false;
  } else if (zone.CompareTag("Rock")) {
    // Rocks are counted because several can touch at once: leaving one of two keeps MoveRock set.
    // The floor of 0 covers an exit that arrives after ClearBlockers has reset the count.
    Rock_Contacts = std::max(0, Rock_Contacts - 1);
    MoveRock = Rock_Contacts > 0;
  } else if (zone.CompareTag("SaelSkill")) {
    // A cloud that is going away may already read as gone.
    std::erase_if(Slow_Clouds, [&zone](const auto& entry) {
      return !entry.first || entry.first.Get() == &zone;
    });
    // Worked out afresh from the clouds that remain: leaving a 0.4 cloud while inside a 0.7 one
    // gives 0.7, and with none left the speed is back to 1.
    SwampSpeed = 1.0f;
    for (const auto& entry : Slow_Clouds) SwampSpeed = std::min(SwampSpeed, entry.second);
    bSwamp = !Slow_Clouds.empty();
  }
}

// Overlapping clouds do not multiply; the smallest factor wins. Each is still listed, because
// OnTriggerExit needs the others' factors when one is left.
void Monster::EnterSlowCloud(engine::Object& cloud, float factor) {
  Slow_Clouds.emplace_back(engine::Handle<engine::Object>(&cloud), factor);
  SwampSpeed = std::min(SwampSpeed, factor);
  bSwamp = true;
}

void Monster::ClearBlockers() {
  Rock_Contacts = 0;
  MoveRock = false;
  Slow_Clouds.clear();
}

engine::Routine Monster::Cor_StunCountdown() {
  if (engine::Object* effect = Stun_Effect.Get()) {
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
  // The timer is a member read anew each frame, so raising it during a stun lengthens that stun
  // without a second routine.
  while (StunTimer > 0.0f) {
    co_await engine::NextFrame();
    StunTimer -= world().time().delta;
  }
  StunTimer = 0.0f;
  AfterHold();
}

// Uses its own timer, so a freeze can overlap a stun; each calls AfterHold when it ends, even if
// the other is still running.
engine::Routine Monster::Cor_FreezeCountdown() {
  while (FreezeTimer > 0.0f) {
    co_await engine::NextFrame();
    FreezeTimer -= world().time().delta;
  }
  if (engine::Object* ice = Freeze.Get()) ice->SetActive(false);
  // The last step can take the timer below zero, so it is put back to 0 before AfterHold runs.
  FreezeTimer = 0.0f;
  AfterHold();
}
