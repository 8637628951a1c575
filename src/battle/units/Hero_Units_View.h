#pragma once
// The parts of the hero and legend unit types (cards 16 to 29): their shots, thrown objects,
// skill objects and skill particles, and the battle scene's share of them: the skill pool's
// templates, the container "Etc" for skill objects and the walls that end arrows.
namespace engine {
class Object;
class World;
}  // namespace engine
class Skill_Ctr;
class Tower_Template;

// Dresses a unit of card `card_index` made by AddUnitType; cards outside 16 to 29 get nothing.
void DressHeroUnit(engine::World& world, Tower_Template& unit, int card_index);
// The skill pool's meteor, rock and nail templates; under `field`, "Etc" and the walls.
void BuildHeroSkillParts(engine::World& world, engine::Object& field, Skill_Ctr& skills);
// The pooled objects the skill pool makes for these units.
engine::Object& BuildNailTrap(engine::World& world);
engine::Object& BuildRock(engine::World& world);
