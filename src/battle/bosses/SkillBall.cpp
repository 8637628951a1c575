/*
 * Rolls a ball along a path and counts hits instead of damage. SetPathInfo readies it for a run,
 * OnFrame then moves it while Use is set, and it ends either at the last waypoint, where it costs
 * goal life, or at zero hits left, where it explodes first. Both ends go through Active_Off, which
 * hides the ball and its number.
 */
#include "battle/bosses/SkillBall.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "battle/Battle_Hub.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kCountRaise = 0.05f;  // the number sits on the ball's middle, a touch above

}  // namespace

ENGINE_METHOD_TABLE(SkillBall, Monster, {"StartDeath", &SkillBall::StartDeath})

void SkillBall::OnCreated() {
  InScreen = true;
  LifeCount = kLives;
}

void SkillBall::OnFrame() {
  const Battle_Hub* hub = Hub();
  // Without a hub the ball rolls as if the battle were on.
  if (Use && !(hub && hub->EndGame)) MoveBall(world().time().delta);
  FollowCount();
}

void SkillBall::FollowCount() {
  if (!Tr_Count) return;
  // The number layer is in world units, so the ball's position is the number's.
  const glm::vec3 at = object().Position();
  Tr_Count->SetLocalPosition({at.x, at.y + kCountRaise, 0.0f});
}

void SkillBall::SetPathInfo(const std::vector<engine::Handle<engine::Object>>& path) {
  // A release cancels the switch-off of an explosion still playing.
  CancelInvoke("StartDeath");
  // The ball starts on waypoint 0, so the first MoveBall arrives at once and turns to waypoint 1.
  if (!path.empty() && path.front()) object().SetPosition(path.front()->Position());
  LifeCount = kLives;
  PathIdx = 0;
  MovePath = path;
  Speed = kSpeed;
  Att = kGoalDamage;
  Use = true;
  InScreen = true;
  ShowCount();
  if (Tr_Count) Tr_Count->SetActive(true);
  FollowCount();
}

void SkillBall::MoveBall(float seconds) {
  if (MoveRock) return;
  const engine::Object* target = Waypoint(PathIdx);
  if (!target) return;
  glm::vec3 position = object().Position();
  const glm::vec3 to = target->Position() - position;
  const float left = glm::length(to);
  // Standing exactly on the waypoint would otherwise divide by zero.
  Dir = left > 0.0f ? to / left : glm::vec3(0.0f);
  // At speed 4, 0.1 seconds allow 0.4 units; with 0.25 left it moves 0.25.
  position += Dir * std::min(seconds * Speed, left);
  object().SetPosition(position);
  Distance = glm::length(target->Position() - position);
  glm::vec2 to_last(0.0f);
  if (!MovePath.empty() && MovePath.back())
    to_last = glm::vec2(MovePath.back()->Position() - position);
  // With 5 waypoints, PathIdx 3, Distance 1 and 2 units to the last, this is 2 + 2 + 200 = 204.
  TotalDis = 2.0f * Distance + glm::length(to_last) +
             100.0f * static_cast<float>(static_cast<int>(MovePath.size()) - PathIdx);
  if (Distance > kArriveDistance) return;
  ++PathIdx;
  const int last = static_cast<int>(MovePath.size()) - 1;
  if (PathIdx <= last) return;
  // Keeps the index on a real waypoint after the last arrival.
  PathIdx = last;
  if (Battle_Hub* hub = Hub()) hub->SetGoalLife(-Att);
  Active_Off();
}

void SkillBall::GetDemage(float, bool, bool, bool, bool, bool) {
  --LifeCount;
  if (LifeCount <= 0) {
    // Stops the rolling at once, while the object stays active for the explosion.
    Use = false;
    LifeCount = 0;
    InScreen = false;
    DeadMonster();
  }
  ShowCount();
}

void SkillBall::ShowCount() {
  if (Tx_Count) Tx_Count->SetPlainText(std::to_string(LifeCount));
  if (!Tr_Core) return;
  const float share = static_cast<float>(LifeCount) / static_cast<float>(kLives);
  // Full size at 50 hits left, 0.675 at 25 and 0.35 at 0, so the core never vanishes.
  Tr_Core->SetLocalScale(glm::vec3(0.35f + 0.65f * share));
}

void SkillBall::DeadMonster() {
  if (Ps_Explosion) Ps_Explosion->Play();
  // Called by name, which is why StartDeath is in the method table and why SetPathInfo can cancel
  // it.
  Invoke("StartDeath", kExplodeTime);
}

void SkillBall::StartDeath() {
  Active_Off();
}

void SkillBall::Active_Off() {
  Use = false;
  if (Tr_Count) Tr_Count->SetActive(false);
  object().SetActive(false);
}
