#pragma once
// The overall ranking of the season (lobby popup 29): one row per entry read last, and the
// player's own line under them. It only shows what the rankings hold; it sends nothing.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class Image;
class ScrollView;
}  // namespace engine
struct Rank_Data;

// The icon of a place: medals for 1 to 3, a plain badge for every other place and for none.
std::string RankIconArt(int rank);

// One row of the overall ranking.
class AllRank_Board final : public engine::Component {
 public:
  engine::Handle<engine::Image> Ig_RankIcon;
  engine::Handle<engine::Text> Tx_Ranking, Tx_Nickname, Tx_Time;

  // Entry `rank` (from 0) of the overall list; its place is its position + 1.
  void SetBoard(int rank);
};

class Timelab_MainRank final : public engine::Component {
 public:
  // Rows are built from this when the board is made.
  using RowMaker = std::function<AllRank_Board&()>;
  RowMaker Pre_Board;
  engine::Handle<engine::ScrollView> Rect;
  engine::Handle<engine::Image> Ig_RankIcon;
  engine::Handle<engine::Text> Tx_Ranking, Tx_Name, Tx_Time;
  std::vector<engine::Handle<AllRank_Board>> Ranker_List;
  engine::Handle<engine::Object> Empty;  // the word that nobody has a time yet

  void OnStart() override;
  // One row per entry of the overall list.
  void Create_Board();
  // Back to the top, and the own line.
  void SetMyRank();
};
