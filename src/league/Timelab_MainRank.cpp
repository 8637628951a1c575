/*
 * Shows the season's overall ranking with the player's own line. On start it makes one row per
 * entry of League_Manager's All_Rank list and then fills the own line from the player's entry 0.
 * RankIconArt, which picks the icon for a place, also serves the other league popups.
 */
#include "league/Timelab_MainRank.h"

#include <string>

#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "league/League_Data.h"
#include "league/League_Manager.h"

namespace {

void SetIcon(engine::Image* image, int rank) {
  if (!image) return;
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    image->SetSprite(store->Get(RankIconArt(rank)));
}

}  // namespace

// Place 2 gives "league/rank_2"; 4 gives "league/rank_other", and so does 0, which callers pass
// for a player without a place.
std::string RankIconArt(int rank) {
  return rank >= 1 && rank <= 3 ? "league/rank_" + std::to_string(rank) : "league/rank_other";
}

void AllRank_Board::SetBoard(int rank) {
  const League_Manager* league = League_Manager::inst.Get();
  // A position outside the list leaves the row untouched.
  if (!league || rank < 0 || static_cast<size_t>(rank) >= league->All_Rank.size()) return;
  const Rank_Data& entry = league->All_Rank[static_cast<size_t>(rank)];
  SetIcon(Ig_RankIcon.Get(), rank + 1);
  if (Tx_Ranking) Tx_Ranking->SetPlainText(std::to_string(rank + 1));
  // A name is the player's own typing: never read as markup.
  if (Tx_Nickname) Tx_Nickname->SetPlainText(entry.name);
  if (Tx_Time) Tx_Time->SetPlainText(League_Manager::TimeToString(entry.time));
}

void Timelab_MainRank::OnStart() {
  Create_Board();
  SetMyRank();
}

// Makes exactly as many rows as there are entries, in list order, so a row's position in
// Ranker_List is also its position in All_Rank.
void Timelab_MainRank::Create_Board() {
  Ranker_List.clear();
  const League_Manager* league = League_Manager::inst.Get();
  if (!league || !Pre_Board) return;
  for (size_t i = 0; i < league->All_Rank.size(); ++i) {
    AllRank_Board& row = Pre_Board();
    row.SetBoard(static_cast<int>(i));
    Ranker_List.emplace_back(&row);
  }
  // Decided by the rows just made; without a league or a row maker the notice keeps its state.
  if (Empty) Empty->SetActive(Ranker_List.empty());
}

void Timelab_MainRank::SetMyRank() {
  // A vertical position of 1 is the top of the list, 0 the bottom.
  if (Rect) Rect->SetNormalizedPosition({0.0f, 1.0f});
  const League_Manager* league = League_Manager::inst.Get();
  const Rank_Data* mine = league ? league->Get_MyRankData(0) : nullptr;
  // A missing entry and a rank of 0 look the same here: a dash and the plain badge.
  const int rank = mine ? mine->rank : 0;
  SetIcon(Ig_RankIcon.Get(), rank);
  if (Tx_Ranking) Tx_Ranking->SetPlainText(rank != 0 ? std::to_string(rank) : " - ");
  if (Tx_Time) Tx_Time->SetPlainText(RankedTimeText(mine));
  const Player_Manager* player = Player_Manager::inst.Get();
  if (Tx_Name && player) Tx_Name->SetPlainText(player->UserName);
}
