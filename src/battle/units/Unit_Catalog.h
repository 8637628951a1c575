#pragma once
// The unit types that have a class and art of their own, by card index. The builder of unit
// objects asks here which component a card's unit carries, what its body looks like, and then
// lets the type dress the unit with its own parts: pools, skill objects, gauge and particles.
#include <string>

namespace engine {
class Object;
class World;
}  // namespace engine
class Tower;

// Adds the unit class of card `card_index` to `root`; a plain Tower for a card without one.
Tower& AddUnitType(engine::Object& root, int card_index);
// The body art of card `card_index`; empty for a card still drawn as its family's Kessrin.
std::string UnitArt(int card_index);
// The card picture of card `card_index`; empty for a card that has none yet.
std::string UnitCardArt(int card_index);
// Builds the type's own parts onto a unit made by AddUnitType, once its shared parts are in.
void DressUnitType(engine::World& world, Tower& unit, int card_index);
// A lightning rod as Bolt plants them: the rod, its bolt and its spark pool.
engine::Object& BuildBoltRod(engine::World& world);
// A mine as Roccon lays them, for the battle's skill pools.
engine::Object& BuildRocconMine(engine::World& world);
