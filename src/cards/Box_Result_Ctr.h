#pragma once
// The result sheet of a box: up to ten card tiles (or one large tile for a single card) that
// pop in one after another, and the gold and dia counters that roll up to the box's bonus.

#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}
class Box_Result;

class Box_Result_Ctr final : public engine::Component {
 public:
  static constexpr int kTiles = 10;
  std::array<engine::Handle<Box_Result>, kTiles> Result_List;
  engine::Handle<Box_Result> PiceResult;  // the single large tile
  engine::Handle<engine::Object> DiaObject, GoldObject;
  engine::Handle<engine::Text> Tx_Gold, Tx_Dia;
  // Where each tile stands: tiles 0 to 4 on the upper row, 5 to 9 on the lower. The tiles in
  // use are centred on their row.
  std::array<glm::vec2, kTiles> Tile_Pos{};

  std::array<bool, kTiles> Open_Check{};
  std::vector<int> Result_Idx, Result_Cnt;
  int GetGold = 0, GetDia = 0, GetCount = 0;

  // Which tiles show `cards` cards (none for 1, where the single tile shows, and for 0 or more
  // than ten).
  static std::array<bool, kTiles> TilesFor(int cards);
  // "0" below 1, else the whole part with grouped thousands.
  static std::string Amount(float value);

  void Set_CardInfo(std::vector<int> idx, std::vector<int> count);
  void SetGold(int gold);
  void SetDia(int dia);
  void SetInit();

 private:
  void PlaceCounters();
  void PlaceTiles();
  engine::Routine Cor_Tiles();
  engine::Routine Cor_Roll(engine::Handle<engine::Text> text, int amount, bool coin);
};
