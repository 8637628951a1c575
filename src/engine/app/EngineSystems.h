#pragma once
// The world's systems for a program that shows it in a window: tweens, then animation on top of
// what tweens set, physics queries, particles, then the UI lays out and routes input, and the
// render system draws. The UI reaches world objects through the main camera.

namespace engine {

class RenderSystem;
class TextureStore;
class Window;
class World;

RenderSystem& AddEngineSystems(World& world, TextureStore& store, Window& window);

}  // namespace engine
