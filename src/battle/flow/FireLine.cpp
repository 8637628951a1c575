/*
 * Moves a flame from waypoint to waypoint and burns monsters whose colliders it enters. Set_Path
 * copies the route and starts the pass, OnFrame advances it, and MoveComplete either aims at the
 * next waypoint or ends the pass. Use marks a running pass: without it the flame neither moves nor
 * burns.
 */
#include "battle/flow/FireLine.h"

#include <glm/geometric.hpp>

#include "battle/board/Map_MonsterPath.h"
#include "battle/board/Map_PathCount.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

void FireLine::Set_Path(int route) {
  Path_List.clear();
  const Ingame_Manager* hub = Ingame_Manager::inst.Get();
  const Map_PathCount* routes = hub ? hub->Path_Ctr.Get() : nullptr;
  if (routes && route >= 0 && route < static_cast<int>(routes->MonsterPath_List.size()))
    if (const Map_MonsterPath* path = routes->MonsterPath_List[static_cast<size_t>(route)].Get())
      for (auto it = path->MonsterPath_List.rbegin(); it != path->MonsterPath_List.rend(); ++it)
        if (*it) Path_List.push_back((*it)->Position());
  Path_Count = static_cast<int>(Path_List.size());
  Path_Idx = 0;
  if (Path_List.empty()) return;
  // The flame starts on waypoint 0, which is also its first target, so the first frame completes
  // that one and aims at waypoint 1.
  object().SetPosition(Path_List.front());
  Start_Move();
}

void FireLine::Start_Move() {
  Check_Dir();
  Use = true;
  Effect_On();
}

void FireLine::Check_Dir() {
  if (Path_Idx >= Path_Count) return;
  const glm::vec3 to = Path_List[static_cast<size_t>(Path_Idx)] - object().Position();
  // At the waypoint itself there is no direction: that frame completes it at once.
  Dir = glm::length(to) > 0.0f ? glm::normalize(to) : glm::vec3(0.0f);
}

void FireLine::OnFrame() {
  if (!Use || Path_Idx >= Path_Count) return;
  // A long frame at triple speed must not carry the flame past its waypoint.
  const glm::vec3 target = Path_List[static_cast<size_t>(Path_Idx)];
  const float step = world().time().delta * kSpeed;
  // At 15 units a second a frame of 0.1 s covers 1.5 units; with 1.2 left, the flame snaps to the
  // waypoint instead of overshooting.
  if (step >= glm::length(target - object().Position())) {
    MoveComplete();
    return;
  }
  object().SetPosition(object().Position() + Dir * step);
  Check_Dis();
}

void FireLine::Check_Dis() {
  if (Path_Idx >= Path_Count) return;
  Distance = glm::length(Path_List[static_cast<size_t>(Path_Idx)] - object().Position());
  if (Distance <= kArrive) MoveComplete();
}

void FireLine::MoveComplete() {
  // Snapping to the exact point keeps the up to 0.5 units of arrival tolerance from adding up
  // along the route.
  object().SetPosition(Path_List[static_cast<size_t>(Path_Idx)]);
  Path_Idx += 1;
  if (Path_Idx < Path_Count) {
    Check_Dir();
    return;
  }
  Use = false;
  Effect_Off();
}

void FireLine::Effect_On() {
  if (Ps_Effect) Ps_Effect->Play();
}

void FireLine::Effect_Off() {
  if (!Ps_Effect) return;
  Ps_Effect->Stop();
  Ps_Effect->Clear();
}

void FireLine::OnTriggerEnter(engine::Collider& other) {
  if (!Use || !other.object().CompareTag("Monster")) return;
  // The collider may sit on a child object, so the Monster is looked up through the parents.
  Monster* monster = other.object().GetComponentInParent<Monster>();
  if (!monster) return;
  if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_FireLine_Hit();
  monster->PercentDamage(kBurnPercent);
  monster->FireHit_Effect_On();
}
