#pragma once
// Builds the title scene: the picture of the meadow at dusk with the Kessrins and the logo, the
// title animation, the state and version labels and the controller that answers the player.

namespace engine {
class World;
}  // namespace engine

void BuildLoginScene(engine::World& world);
