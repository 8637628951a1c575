/*
 * Fills the detail of one tier reward and carries out its claim. Opening the popup stores the
 * season and tier, and the claim reads them back, so the popup must be set before its button is
 * pressed. Both steps take the items from the same table lookup, so the list shown and the list
 * claimed come from one source.
 */
#include "league/RankRewradDetail_Pop.h"

#include <algorithm>
#include <string>

#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "league/League_Manager.h"
#include "league/League_Reward_Icon.h"
#include "league/League_Rewards.h"
#include "league/League_Text.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"

namespace {

const std::vector<RewardItem_Info>& ShownItems(int season, int tier) {
  return TierRewardItems(LeagueRewardTables(), season, tier);
}

}  // namespace

void RankRewradItem::SetItem(Product_Type type, int count) {
  if (Icon) Icon->SetSprite(LeagueRewardIcon(type));
  if (Tx_Count) Tx_Count->SetPlainText("x" + std::to_string(count));
}

// `tier` counts from 0 while the art and title keys count from 1: tier 0 uses "league/tier_1" and
// "League_Tier_Reward_1". Without a league or a running season, Season falls back to 0.
void RankRewradDetail_Pop::SetRankRewradDetail_Pop(int tier, bool Obtainable) {
  Tier = tier;
  const League_Manager* league = League_Manager::inst.Get();
  Season = league ? league->RunningSeason().value_or(0) : 0;
  if (TierReward_Icon)
    if (engine::TextureStore* store = engine::TextureStore::Instance())
      TierReward_Icon->SetSprite(store->Get("league/tier_" + std::to_string(tier + 1)));
  if (Tx_Title) Tx_Title->SetText(LeagueText("League_Tier_Reward_" + std::to_string(tier + 1)));
  if (Hide) Hide->SetActive(!Obtainable);
  // A reward with fewer items than the popup has rows leaves the rest empty.
  const std::vector<RewardItem_Info>& items = ShownItems(Season, Tier);
  for (size_t i = 0; i < Item_List.size(); ++i) {
    RankRewradItem* row = Item_List[i].Get();
    if (!row) continue;
    row->object().SetActive(i < items.size());
    if (i >= items.size()) continue;
    row->SetItem(items[i].Type, items[i].Count);
    // The count is capped at the number of rows, so that items beyond the last row do not push the
    // visible ones off centre.
    if (auto* rect = row->object().GetComponent<engine::RectTransform>())
      rect->anchored_position.y = RowY(int(i), int(std::min(items.size(), Item_List.size())));
  }
}

// Centres the rows on kRowsMiddle, with index 0 on top. Two rows lie at -100 + 106 * 0.5 = -47 and
// -100 - 106 * 0.5 = -153; a single row lies at -100.
float RankRewradDetail_Pop::RowY(int index, int shown) {
  return kRowsMiddle + kRowStep * (0.5f * float(std::max(shown, 1) - 1) - float(index));
}

// `Obtainable` only decides whether the button is covered; whether the claim is granted rests on
// ClaimTierReward, which gets the player's overall time, or 0 without an entry.
void RankRewradDetail_Pop::Btn_GetItem() {
  Player_Manager* player = Player_Manager::inst.Get();
  const League_Manager* league = League_Manager::inst.Get();
  if (!player || !league) return;
  const Rank_Data* mine = league->Get_MyRankData(0);
  const std::vector<RewardItem_Info>& items = ShownItems(Season, Tier);
  if (Hide) Hide->SetActive(true);
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
  // Claimed once: a second tap, or one on a reward not reached, grants nothing.
  if (!ClaimTierReward(*player, Season, Tier, mine ? mine->time : 0, items)) {
    // A refused claim has to take the wait popup down again, as nothing follows it here.
    if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
    return;
  }
  // Two parallel lists: the same position in both describes one item.
  std::vector<Product_Type> kinds;
  std::vector<int> counts;
  for (const RewardItem_Info& item : items) {
    kinds.push_back(item.Type);
    counts.push_back(item.Count);
  }
  if (Main_Manager* lobby = Main_Manager::inst.Get()) {
    lobby->RewardItem_Direction_Pop_On(kinds, counts);
    lobby->LeagueSeasonReward_Pop_Off();
  }
}
