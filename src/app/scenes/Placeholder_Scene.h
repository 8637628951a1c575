#pragma once
// A small moving picture shown until the title scene exists: a meadow at dusk with three
// Kessrins bobbing, a slime on the road that the machine Kessrin zaps with lightning, and a
// panel of stars whose fill sweeps round. It exercises every way the sprite renderer draws.

#include "engine/core/World.h"

void BuildPlaceholderScene(engine::World& world);
