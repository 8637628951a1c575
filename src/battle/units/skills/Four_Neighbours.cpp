/*
 * Asks the board for each side's tile index and whether it is free; entry i holds side i, so the
 * result can be indexed by side.
 */
#include "battle/units/skills/Four_Neighbours.h"

#include "battle/board/Tile_Ctr.h"

std::array<Neighbour_Tile, 4> FourNeighbours(const Tile_Ctr& board, int zone, int tile) {
  return {{
      {0, board.GetTopTileIndex(zone, tile), board.CheckTile_Top(zone, tile)},
      {1, board.GetRightTileIndex(zone, tile), board.CheckTile_Right(zone, tile)},
      {2, board.GetBottomTileIndex(zone, tile), board.CheckTile_Down(zone, tile)},
      {3, board.GetLeftTileIndex(zone, tile), board.CheckTile_Left(zone, tile)},
  }};
}
