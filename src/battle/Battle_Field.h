#pragma once
// The field every battle stands on, story, league or lesson alike: land, roads, board and props
// back to front, the routes, the keep, the units' and monsters' controllers with the part's
// bosses, the effect service, hazards and skill pools. Each scene adds its own hub and HUD.
#include "engine/core/Object.h"
#include "engine/core/World.h"

struct Land_Look;
class MonsterBalance;
class Tile_Ctr;
class Map_PathCount;
class Goal;
class Tower_Ctr;
class Monster_Ctr;
class EtcEffect_Ctr;
class Swamp_Ctr;
class GroundFire_Ctr;
class Hammer_Ctr;
class Skill_Ctr;

// A child of `parent` called `name` carrying a new T.
template <class T>
T& Part(engine::World& world, engine::Object& parent, const char* name) {
  return world.CreateObject(name, &parent).AddComponent<T>();
}

struct Battle_Field {
  engine::Object& field;
  Tile_Ctr& board;
  Map_PathCount& routes;
  Goal& goal;
  Tower_Ctr& units;
  Monster_Ctr& spawner;
  EtcEffect_Ctr& extras;
  Swamp_Ctr& swamps;
  GroundFire_Ctr& fires;
  Hammer_Ctr& hammers;
  Skill_Ctr& skills;
};

// Builds the field in `land`, with the boss templates of story part `boss_part`.
Battle_Field BuildBattleField(engine::World& world, const Land_Look& land, int boss_part);

// The monster figures a scene's balance file gave, into the scene's own balance.
void CopyBalance(MonsterBalance& to, const MonsterBalance& from);
