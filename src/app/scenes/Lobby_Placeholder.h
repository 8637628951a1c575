#pragma once
// Scene 1 until the lobby is built: the lobby's evening backdrop and one button that goes back
// to the title through the loading overlay.

namespace engine {
class World;
}  // namespace engine

void BuildLobbyPlaceholder(engine::World& world);
