/*
 * Gives a world its one HTTP pump, created on first request, and advances the transfers with the
 * world's real_seconds.
 */
#include "platform/HttpSystem.h"

namespace platform {

HttpSystem& HttpSystem::Of(engine::World& world) {
  if (auto* system = world.GetSystem<HttpSystem>()) return *system;
  return world.AddSystem<HttpSystem>();
}

void HttpSystem::OnFrame(engine::World& world) {
  http_.Pump(world.time().real_seconds);
}

}  // namespace platform
