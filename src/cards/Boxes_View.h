#pragma once
// The box views of the lobby: the box shelf of the Shop page, the box purchase popup (8) and the
// box-opening screen (4), wired to the hub.

namespace engine {
class Object;
}
class Main_Manager;

void BuildBoxShelf(engine::Object& page, Main_Manager& hub);
void BuildBoxPopups(engine::Object& canvas, Main_Manager& hub);
