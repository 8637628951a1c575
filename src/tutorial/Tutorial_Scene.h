#pragma once
// Scene 2: the intro comic, then the lesson battle on the meadow's board with the lesson's deck,
// waves and overlay. A bad tutorial table shows the fault and the way to the lobby instead.
namespace engine {
class World;
}

void BuildTutorialScene(engine::World& world);
