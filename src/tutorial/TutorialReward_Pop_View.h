#pragma once
// Lays out lobby popup 18, the starter reward: a framed popup with the six starter cards and a
// button that closes it. Puts it at its index of the lobby's popup list.
namespace engine {
class Object;
}
class Main_Manager;

void BuildTutorialRewardPop(engine::Object& canvas, Main_Manager& hub);
