/*
 * Fills the ranking popup of one league part from the lists League_Manager holds. SetRankBorad is
 * the way in: it makes the rows on first use, hides them all, shows as many as the part has
 * entries, then fills the player's own line. Rows and own line share ShowRankDeck for their cards.
 * List positions count from 0 and places from 1, so each row adds one for its icon and number.
 */
#include "league/TimelabPart_Rank_Pop.h"

#include <string>

#include "cards/Card_Art.h"
#include "cards/Card_Ids.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "league/League_Data.h"
#include "league/League_Manager.h"
#include "league/League_Text.h"
#include "league/Timelab_MainRank.h"

namespace {

// A part's list is kept under 10000 plus its number, so part 2 reads 10002. The result is null
// without a league and may be null for a part without a list.
const std::vector<Rank_Data>* PartList(int part) {
  const League_Manager* league = League_Manager::inst.Get();
  return league ? league->GetRank_Datas(10000 + part) : nullptr;
}

void SetIcon(engine::Image* image, int rank) {
  if (!image) return;
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    image->SetSprite(store->Get(RankIconArt(rank)));
}

}  // namespace

void ShowRankDeck(const std::array<engine::Handle<engine::Image>, 5>& slots,
                  const std::vector<RankDeck_Info>& deck) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  for (size_t k = 0; k < slots.size(); ++k) {
    engine::Image* slot = slots[k].Get();
    if (!slot) continue;
    // A slot past the end of the deck is treated like an unknown card: a deck of three leaves the
    // last two slots showing the back.
    const auto card = k < deck.size() ? CardIndex(deck[k].index) : std::nullopt;
    if (card)
      slot->SetSprite(CardPicture(*card));
    else if (store)
      slot->SetSprite(store->Get("battle/hud/card_back"));
  }
}

void PartRank_Board::SetBoard(int part, int rank) {
  const std::vector<Rank_Data>* list = PartList(part);
  // A position outside the list leaves the row as it was.
  if (!list || rank < 0 || static_cast<size_t>(rank) >= list->size()) return;
  const Rank_Data& entry = (*list)[static_cast<size_t>(rank)];
  SetIcon(Ig_RankIcon.Get(), rank + 1);
  if (Tx_Ranking) Tx_Ranking->SetPlainText(std::to_string(rank + 1));
  if (Tx_Nickname) Tx_Nickname->SetPlainText(entry.name);  // plain: names are not markup
  if (Tx_Time) Tx_Time->SetPlainText(League_Manager::TimeToString(entry.time));
  SetDeck(part, rank);
}

void PartRank_Board::SetDeck(int part, int rank) {
  // Looks the entry up again with the same checks, so that it can also be called without SetBoard.
  const std::vector<Rank_Data>* list = PartList(part);
  if (!list || rank < 0 || static_cast<size_t>(rank) >= list->size()) return;
  ShowRankDeck(Ig_DeckImage, (*list)[static_cast<size_t>(rank)].deck);
}

// Also notes where the scroll view stands while it is still untouched; SetRankBorad returns to
// that position each time the popup is filled.
void TimelabPart_Rank_Pop::Create_Board() {
  Ranker_List.clear();
  if (!Pre_Board) return;
  for (int i = 0; i < kRows; ++i) Ranker_List.emplace_back(&Pre_Board());
  if (Rect) ScrollPos = Rect->NormalizedPosition().y;
}

void TimelabPart_Rank_Pop::SetRankBorad(int part) {
  if (Ranker_List.empty()) Create_Board();
  // The rows are reused between parts: after a part with 40 entries, one with 10 would otherwise
  // still show 30 old rows.
  for (const auto& row : Ranker_List)
    if (row) row->object().SetActive(false);
  if (Tx_Title && part >= 1 && part <= kLeagueParts)
    Tx_Title->SetText(LeagueText("League_Timelab_Title_" + std::to_string(part)));
  // An invalid part is handled like an empty list: no rows, and the Empty notice is shown.
  const std::vector<Rank_Data>* list = part >= 1 && part <= kLeagueParts ? PartList(part) : nullptr;
  if (Empty) Empty->SetActive(!list || list->empty());
  if (list) {
    // A longer list than the board shows only its first rows.
    for (size_t i = 0; i < list->size() && i < Ranker_List.size(); ++i) {
      PartRank_Board* row = Ranker_List[i].Get();
      if (!row) continue;
      row->object().SetActive(true);
      row->SetBoard(part, static_cast<int>(i));
    }
  }
  if (Rect) Rect->SetNormalizedPosition({0.0f, ScrollPos});
  SetMyRank(part);
}

void TimelabPart_Rank_Pop::SetMyRank(int part) {
  // Part 0 would fetch the player's overall entry, which does not belong here. For an invalid part
  // the own line keeps what it showed before.
  if (part < 1 || part > kLeagueParts) return;
  const League_Manager* league = League_Manager::inst.Get();
  const Rank_Data* mine = league ? league->Get_MyRankData(part) : nullptr;
  // Rank 0 stands for no place: it gets the plain badge, a dash for the number and, without an
  // entry, five card backs.
  const int rank = mine ? mine->rank : 0;
  SetIcon(Ig_RankIcon.Get(), rank);
  if (Tx_Ranking) Tx_Ranking->SetPlainText(rank != 0 ? std::to_string(rank) : " - ");
  if (Tx_Time) Tx_Time->SetPlainText(RankedTimeText(mine));
  ShowRankDeck(Ig_DeckImage, mine ? mine->deck : std::vector<RankDeck_Info>{});
  const Player_Manager* player = Player_Manager::inst.Get();
  if (Tx_Name && player) Tx_Name->SetPlainText(player->UserName);
}
