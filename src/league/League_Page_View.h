#pragma once
// The lobby's challenge page: the league's lock view, its main view with the season, the
// player's standing and the three league parts, the join confirmation and the map view.
namespace engine {
class Object;
}
class Main_Manager;

// The page, with the hub's references to its views.
void BuildLeaguePage(engine::Object& page, Main_Manager& hub);
// The league's lobby popups into the hub's list, under `canvas`.
void BuildLeaguePopups(engine::Object& canvas, Main_Manager& hub);
