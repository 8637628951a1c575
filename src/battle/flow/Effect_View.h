#pragma once
// Builds the battle's effect objects: the red flash when the keep is hit, the critical-hit
// star, the three merge-bonus pictures, the bosses' indexed effects and the soul token of the
// mission reward's stream. Each is short and bold enough to read at triple speed.
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Object;
class ParticleSystem;
class World;
}  // namespace engine

// A screen-sized red vignette carrying a Hit_Effect; `parent` is the camera's object, so the
// flash covers the view however the layer shakes.
engine::Object& BuildHitFlash(engine::World& world, engine::Object& parent);
// For Effect_Manager's Pre_Cri: carries an Ingame_Effect with its "On" pop.
engine::Object& BuildCriticalEffect(engine::World& world);
// EtcEffect_Ctr's JimEffect_List: souls, free summon, speed tile. Each rises, fades and hides.
std::vector<engine::Handle<engine::Object>> BuildJimEffects(engine::World& world,
                                                            engine::Object& parent);
// EtcEffect_Ctr's Effect_List: 0 warning, 1 strike, 2 destruction, 3 summon.
std::vector<engine::Handle<engine::ParticleSystem>> BuildBossEffects(engine::World& world,
                                                                     engine::Object& parent);
// For SoulBezier_Ctr's Pre_Bezier: a soul that lands with the soul-piece chime.
engine::Object& BuildSoulToken(engine::World& world);
