#pragma once
// Builds the parts of the battle that stand on the field rather than in the HUD strip: the
// guardian beside the keep, the floating damage numbers over the monsters and the red flash of
// a hit on the keep. BuildBattleHud calls it once the hub knows its goal.
namespace engine {
class Object;
class World;
}  // namespace engine
class Ingame_Manager;
class Guardian;
class Goal;
class DamageText_Manager;

void BuildFieldViews(engine::Object& canvas, Ingame_Manager& hub);

// The guardian at the keep's side, plain until start buff 13 transforms it.
Guardian& BuildGuardian(engine::Object& field, Ingame_Manager& hub);
// The keep's life plate on the HUD canvas: its bar, its shield bar and its number.
void BuildGoalLife(engine::Object& canvas, Goal& goal);
// One fire line per route (up to three), each with its flame and trigger.
void BuildFireLines(engine::Object& field, Goal& goal);
// The two pools of numbers on a canvas of their own under the HUD. A number is placed at the
// world point it is given: its layer scales world units to canvas pixels.
DamageText_Manager& BuildDamageNumbers(engine::World& world);
