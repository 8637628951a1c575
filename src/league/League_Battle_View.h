#pragma once
// The league run's own parts of a battle scene: the buff runner, the live-monster bar with the
// run clock, the buff picker (popup 9) and the end of the run (popup 10).
namespace engine {
class Object;
}
class Ingame_Manager;

void BuildLeagueBattleParts(engine::Object& canvas, Ingame_Manager& hub);
