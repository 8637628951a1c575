#pragma once
// A template of the battle scene: a small function that builds one object (a projectile, a
// meteor, a swamp) with its parts. Pools instantiate it through World::Instantiate.
#include <functional>

namespace engine {
class Object;
class World;
}  // namespace engine

using Object_Template = std::function<engine::Object&(engine::World&)>;
