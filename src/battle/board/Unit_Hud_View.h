#pragma once
// Lays out the unit side of the battle HUD on the battle's canvas: the summon button above the
// power-up bar of the five deck cards at the bottom, and the unit info panel, hidden until a
// unit is tapped. Wires each widget to the battle's hub.
namespace engine {
class Object;
}  // namespace engine

void BuildUnitHud(engine::Object& canvas);
