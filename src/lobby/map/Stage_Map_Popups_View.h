#pragma once
// Builds the stage map's popups into the lobby hub's list: stage information (1), the part
// list (11), the boss collection (19), boss information (20) and the part clear banner (24).

#include <functional>

namespace engine {
class Object;
}
class Main_Manager;

// `battle_scene` gives the build index of a story part's battle scene, or -1.
// Also makes the lobby's boss data holder when the run has none yet.
void BuildStageMapPopups(engine::Object& canvas, Main_Manager& hub,
                         std::function<int(int part)> battle_scene);
