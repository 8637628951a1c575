#pragma once
// Builds the object of a unit on the board: its body, ground shadow, star badge, range ring,
// darkening overlay, the collider that finds drop tiles and the pointer target of taps and
// drags, then the parts of its unit type. Until a card has art of its own it wears its family's
// Kessrin.
namespace engine {
class Object;
class World;
}  // namespace engine
class Battle_Hub;

// The unit object of card `card_index` (0 to 29), carrying its unit type's class.
engine::Object& BuildUnit(engine::World& world, int card_index);
// Installs the star badge sprites (Sp_TowerStar) and the card pictures the info panel shows
// (Sp_TowerImage) on the battle's hub.
void LoadUnitStars(Battle_Hub& hub);
