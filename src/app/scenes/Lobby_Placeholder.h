#pragma once
// Scene 1 until the lobby is built: the lobby's evening backdrop, a button into stage 1-1's
// battle and one that goes back to the title, both through the loading overlay.

namespace engine {
class World;
}  // namespace engine

void BuildLobbyPlaceholder(engine::World& world);
