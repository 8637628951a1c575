#pragma once
// The ranking of one league part (lobby popup 34): the first 100 entries with the deck each
// time was made with, and the player's own line. Its rows are made once and reused.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class Image;
class ScrollView;
}  // namespace engine
struct RankDeck_Info;

// Shows a ranked deck: a slot without a card, or with an index that names none, shows the
// card back.
void ShowRankDeck(const std::array<engine::Handle<engine::Image>, 5>& slots,
                  const std::vector<RankDeck_Info>& deck);

// One row of a league part's ranking.
class PartRank_Board final : public engine::Component {
 public:
  engine::Handle<engine::Image> Ig_RankIcon;
  engine::Handle<engine::Text> Tx_Ranking, Tx_Nickname, Tx_Time;
  std::array<engine::Handle<engine::Image>, 5> Ig_DeckImage;

  void SetBoard(int part, int rank);
  void SetDeck(int part, int rank);
};

class TimelabPart_Rank_Pop final : public engine::Component {
 public:
  static constexpr int kRows = 100;
  using RowMaker = std::function<PartRank_Board&()>;
  RowMaker Pre_Board;
  engine::Handle<engine::ScrollView> Rect;
  engine::Handle<engine::Image> Ig_RankIcon;
  engine::Handle<engine::Text> Tx_Ranking, Tx_Time, Tx_Title, Tx_Name;
  std::array<engine::Handle<engine::Image>, 5> Ig_DeckImage;
  std::vector<engine::Handle<PartRank_Board>> Ranker_List;
  engine::Handle<engine::Object> Empty;  // the word that nobody has a time yet
  float ScrollPos = 1.0f;

  // Makes the 100 rows.
  void Create_Board();
  // League part 1 to 3; another part shows no rows.
  void SetRankBorad(int part);
  void SetMyRank(int part);
};
