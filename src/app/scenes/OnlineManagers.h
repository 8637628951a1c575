#pragma once
// The managers of the player's data and the online services that live for the whole run, and
// the wiring between them: who receives the loaded shared data, which popup a second sign-in
// or a missing advert raises, and the card a rewarded video plays on.

#include "engine/core/World.h"

// Built with the title; copies made when the title is shown again remove themselves.
void BuildOnlineManagers(engine::World& world);
