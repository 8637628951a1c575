#pragma once
// The systems a battle scene needs in a test world: everything a windowed world has but the
// drawing, with the world's errors collected for the test to check.
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

inline engine::UiSystem& AddBattleSystems(engine::World& world, std::vector<std::string>& errors) {
  world.SetErrorHandler([&errors](const std::string& e) { errors.push_back(e); });
  engine::tween::TweenSystem::Of(world);
  engine::AnimationSystem::Of(world);
  engine::Physics::Of(world);
  engine::Particles::Of(world);
  return engine::UiSystem::Install(world);
}
