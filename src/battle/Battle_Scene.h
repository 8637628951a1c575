#pragma once
// The battle scene of a story part: the land, the board, the routes and their monsters, the keep,
// the hub and the HUD, assembled from the stage tables and the part's authored wave and balance
// data for the stage that Data_Manager has selected.
namespace engine {
class World;
}  // namespace engine

void BuildStoryBattle(engine::World& world, int part);
