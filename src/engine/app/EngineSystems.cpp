/*
 * Installs the engine's systems in one world and joins them, so that the UI maps window points
 * through the render system's main camera.
 */
#include "engine/app/EngineSystems.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/app/Window.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RenderSystem& AddEngineSystems(World& world, TextureStore& store, Window& window) {
  tween::TweenSystem::Of(world);
  AnimationSystem::Of(world);
  Physics::Of(world);
  Particles::Of(world);
  UiSystem& ui = UiSystem::Install(world);
  auto& render = world.AddSystem<RenderSystem>(store, window.Renderer());
  // The camera is looked up on each call, so a changed main camera takes effect; without one the
  // point passes through unconverted.
  ui.SetScreenToWorld([&render](glm::vec2 window_point) {
    const Camera* camera = render.MainCamera();
    return camera ? camera->WindowToWorld(window_point) : window_point;
  });
  // An Input system must already be in the world to receive the scale.
  if (auto* input = world.GetSystem<Input>()) input->SetPixelsPerPoint(window.PixelsPerPoint());
  return render;
}

}  // namespace engine
