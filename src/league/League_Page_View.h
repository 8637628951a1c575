#pragma once
// The lobby's challenge page: the league's lock view, its main view with the season, the
// player's standing and the three league parts, the join confirmation and the map view.
namespace engine {
class Object;
}

void BuildLeaguePage(engine::Object& page);
