#pragma once
// How a land looks: the art of its ground, its road, its props and its board, and the two tints
// the board is checkered in. The five story lands and the time lab's three maps are data
// (assets/art/battle/land/lands.json), so that a land's look is tuned without a rebuild.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

// The board's pieces: a tile, the border strips along a zone's top and bottom and along its
// sides, the cap on each corner, the front under the bottom row and a broken tile's rubble.
struct Board_Art {
  std::string tile, frame_h, frame_v, corner, bottom, broken;
};

struct Land_Look {
  std::string ground;
  std::string road;
  std::array<std::string, 3> props;  // tall, small, low: the "Index" of the prop table
  Board_Art board;
  engine::Color zone_base{1.0f};  // the checkerboard's two tints, laid over the tile art
  engine::Color zone_dark{1.0f};
};

struct Land_Table {
  static constexpr size_t kStoryLands = 5;   // meadow, desert, snow, swamp, volcano
  static constexpr size_t kLeagueLands = 3;  // the time lab's maps
  std::vector<Land_Look> story;
  std::vector<Land_Look> league;
};

// Reads a land table; the first fault found is kept in `error` and nothing is returned.
std::optional<Land_Table> ParseLandTable(std::string_view text, std::string& error);

// The shipped table, read once per asset folder. A faulty one is logged and a plain meadow
// stands in for every land, so a battle still has a field to play on.
const Land_Table& Lands();
