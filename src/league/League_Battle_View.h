#pragma once
// The league run's own parts of a battle scene: the buff runner, the live-monster bar with the
// run clock, the buff picker (popup 9), the end of the run (popup 10), the blizzard, and the
// league's mine and meteor in the skill pool.
namespace engine {
class Object;
}
class Ingame_Manager;
class Skill_Ctr;

void BuildLeagueBattleParts(engine::Object& canvas, Ingame_Manager& hub, Skill_Ctr& skills);
