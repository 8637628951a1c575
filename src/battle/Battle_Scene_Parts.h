#pragma once
// The pieces the story battle scene is assembled from, one builder each, so that the scene file
// reads as a list and each piece can be looked at (and replaced) on its own.
//   Battle_Scene_Board.cpp     land, roads, props, tiles, route icons, hammers, swamps, fires
//   Battle_Scene_Monsters.cpp  the monster kinds and the keep
//   Battle_Scene_Views.cpp     the HUD strip and the battle's popups
#include <array>
#include <string>
#include <vector>

#include "battle/board/Land_Look.h"
#include "battle/board/Object_Template.h"
#include "engine/render/DrawList.h"

namespace engine {
class Object;
class World;
}  // namespace engine
class Ingame_Manager;
class Map_Scenery;
class Map_PathCount;
class Tile_Ctr;
class Monster_Ctr;
class Goal;
class Swamp_Ctr;
class GroundFire_Ctr;
class Hammer_Ctr;

// Meadow, desert, snow, swamp and volcano for parts 1 to 5, the time lab's maps for the league's
// parts; any other part is shown as the meadow.
const Land_Look& LandOf(int part);

// Scenery templates by the index the part's tables use, and the board's zone (with its tile),
// as the battle draws them; the authoring scene draws a stage with the same ones.
std::vector<Object_Template> BackTemplates(const Land_Look& land);
std::vector<Object_Template> RoadTemplates(const Land_Look& land);
std::vector<Object_Template> PropTemplates(const Land_Look& land);
Object_Template ZoneTemplate(const Land_Look& land);
void SetBackTemplates(Map_Scenery& back, const Land_Look& land);
void SetRoadTemplates(Map_Scenery& road, const Land_Look& land);
void SetPropTemplates(Map_Scenery& props, const Land_Look& land);
// The zone and tile art of the board.
void SetBoardTemplates(Tile_Ctr& board, const Land_Look& land);

// Shown instead of the battle when the stage's data cannot be built: the fault, and the way
// back to the lobby.
void BuildStageError(engine::World& world, const std::string& error);
// The route holder's entry icons, one per route, under `holder`.
void BuildRouteIcons(Map_PathCount& routes);
void SetHazardTemplates(Swamp_Ctr& swamps, GroundFire_Ctr& fires, Hammer_Ctr& hammers);

// The four monster kinds, with the pool parents of every kind and the bosses under `spawner`.
void SetMonsterTemplates(Monster_Ctr& spawner);
// The keep's art, life bar and number on the goal's object.
void BuildGoalView(Goal& goal);

// The tile repair popup at its fixed index in the hub's list, with the dimmer.
void BuildRepairPopup(engine::Object& canvas, Ingame_Manager& hub);
