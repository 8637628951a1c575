#pragma once
// The object that carries the four sound players, each on its own child with its own audio
// source and its clip list, built by the title scene. A second copy built later (a reloaded
// scene) removes its players again, so the first set plays for the whole run.

namespace engine {
class Object;
class SoundLibrary;
class World;
}  // namespace engine

engine::Object& Create_Sound_Object(engine::World& world);

// Every sound of the game, read from assets/audio on first use; clips render when first played
// or ahead on a worker thread once the sound object has been built.
engine::SoundLibrary& Game_Sounds();
