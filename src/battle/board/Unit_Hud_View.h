#pragma once
// Lays out the unit side of the battle HUD on the battle's canvas: the summon button above the
// power-up bar of the five deck cards at the bottom, and the unit info panel, hidden until a
// unit is tapped. Wires each widget to `hub`, which a scene under construction cannot yet find
// as the current battle.
namespace engine {
class Object;
}  // namespace engine
class Battle_Hub;

void BuildUnitHud(engine::Object& canvas, Battle_Hub& hub);
