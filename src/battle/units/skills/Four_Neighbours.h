#pragma once
// The four tiles that share an edge with a tile in its own zone, in the fixed order in which
// skills visit them: above, right, below, left. Tiles past the zone's edge are absent (-1).
#include <array>

class Tile_Ctr;

struct Neighbour_Tile {
  int side = 0;       // 0 above, 1 right, 2 below, 3 left
  int tile = -1;      // index in the zone, -1 when the side has no tile
  bool free = false;  // there is a tile and it holds neither a unit nor a rod
};

std::array<Neighbour_Tile, 4> FourNeighbours(const Tile_Ctr& board, int zone, int tile);
