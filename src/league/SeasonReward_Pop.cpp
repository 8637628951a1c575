/*
 * Shows the season's reward bands and keeps the three tier buttons in step with the player's
 * claims and best time. On start the popup makes one panel per reward row, then has each button
 * work out its own state. A button's Touch and Obtainable flags carry that state to DetailPop_On,
 * which hands it to the lobby's detail popup. The bands are built once, while the buttons can be
 * refreshed again and again.
 */
#include "league/SeasonReward_Pop.h"

#include <array>

#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "league/League_Data.h"
#include "league/League_Manager.h"
#include "league/League_Reward_Icon.h"
#include "league/Timelab_MainRank.h"
#include "lobby/Main_Manager.h"

namespace {

// Band labels by position, for rows that name no places.
constexpr std::array<const char*, 13> kBands = {"1",     "2",      "3",     "4",     "5",
                                                "6-10",  "11-15",  "16-20", "21-30", "31-40",
                                                "41-50", "51-100", "100 ~"};

// A row that names its places, from its best to its last.
bool NamesPlaces(int min, int max) {
  // A row left at 0 and 0 names no places.
  return min >= 1 && max >= min;
}

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kGrey{0.55f, 0.55f, 0.6f, 1.0f};

// The player's best overall time, or 0 without a league or an entry, which counts as no tier
// reached.
int BestOverall() {
  const League_Manager* league = League_Manager::inst.Get();
  const Rank_Data* mine = league ? league->Get_MyRankData(0) : nullptr;
  return mine ? mine->time : 0;
}

void Show(const engine::Handle<engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void RewardItem::SetItem(Product_Type type, int count) {
  Type = type;
  Count = count;
  if (Icon) Icon->SetSprite(LeagueRewardIcon(type));
  if (Tx_Count) Tx_Count->SetPlainText("x" + std::to_string(count));
}

// Places 2 to 10 give "2-10" and 1 to 1 gives "1", whatever the position. With 0 and 0, position 5
// falls back to "6-10" and position 13 gives an empty label.
std::string Rewarditem_Panel::BandLabel(int idx, int min, int max) {
  if (NamesPlaces(min, max))
    return min == max ? std::to_string(min) : std::to_string(min) + "-" + std::to_string(max);
  return idx >= 0 && static_cast<size_t>(idx) < kBands.size() ? kBands[size_t(idx)] : "";
}

// A position without a reward row still gets its label and icon, but no items.
void Rewarditem_Panel::SetPanel(int idx) {
  Show(CurrentRank_Select, false);
  Index = idx;
  const League_Manager* league = League_Manager::inst.Get();
  const RankReward* row =
      league && idx >= 0 && static_cast<size_t>(idx) < league->LeagueInfo.Reward.size()
          ? &league->LeagueInfo.Reward[static_cast<size_t>(idx)]
          : nullptr;
  const int min = row ? row->Min : 0, max = row ? row->Max : 0;
  // Without named places the position stands in for the place: position 2 gives place 3 and its
  // medal. Further down the exact number no longer matters, since places past 3 share one badge.
  if (Tx_Rank) Tx_Rank->SetPlainText(BandLabel(idx, min, max));
  // The medal of the band's best place.
  const int best = NamesPlaces(min, max) ? min : idx + 1;
  if (RankIcon)
    if (engine::TextureStore* store = engine::TextureStore::Instance())
      RankIcon->SetSprite(store->Get(RankIconArt(best)));
  if (!row || !MakeItem) return;
  for (const RewardItem_Info& item : row->Items) {
    const bool large =
        item.Type == Product_Type::PRODUCT_GOLD || item.Type == Product_Type::PRODUCT_DIA;
    MakeItem(large).SetItem(item.Type, item.Count);
  }
}

// The claim is checked before the time, so a claimed reward stays stamped whatever the time says.
// Index 1 needs two steps of kTierStepMs, and a time exactly on the threshold counts as reached.
// An Index past the end of the claimed list counts as unclaimed.
void Btn_RankReward::SetBtn() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const auto& claimed = player ? player->LeagueTimelabData.SeasonReward : std::vector<bool>{};
  if (Index >= 0 && static_cast<size_t>(Index) < claimed.size() && claimed[size_t(Index)])
    Set_Obtain();
  else if (static_cast<int64_t>(BestOverall()) < static_cast<int64_t>(Index + 1) * kTierStepMs)
    Set_Ineligible();
  else
    Set_NotAcquired();
}

// With Touch off, a claimed reward no longer opens its detail.
void Btn_RankReward::Set_Obtain() {
  Touch = Obtainable = false;
  if (Icon) Icon->SetColor(kGrey);
  if (auto* own = object().GetComponent<engine::Image>()) own->SetColor(kGrey);
  Show(BackLight, false);
  Show(Stemp, true);
}

void Btn_RankReward::Set_NotAcquired() {
  Touch = Obtainable = true;
  if (Icon) Icon->SetColor(kWhite);
  if (auto* own = object().GetComponent<engine::Image>()) own->SetColor(kWhite);
  Show(BackLight, true);
  Show(Stemp, false);
}

// Touch stays on so that the player can look at a reward not reached yet; Obtainable is off, so
// its detail opens without a claim.
void Btn_RankReward::Set_Ineligible() {
  Touch = true;
  Obtainable = false;
  if (Icon) Icon->SetColor(kGrey);
  if (auto* own = object().GetComponent<engine::Image>()) own->SetColor(kGrey);
  Show(BackLight, false);
  Show(Stemp, false);
}

void Btn_RankReward::DetailPop_On() {
  if (!Touch) return;
  if (Main_Manager* lobby = Main_Manager::inst.Get()) lobby->RewardDetail_Pop_On(Index, Obtainable);
}

void SeasonReward_Pop::OnStart() {
  SetPanel();
  SetRankRewardBtn();
}

void SeasonReward_Pop::SetPanel() {
  // The flag keeps a second call from adding the same bands again. It stays clear while there is
  // no Pre_Panel, so a later call can still build them.
  if (panels_made_ || !Pre_Panel) return;
  panels_made_ = true;
  const League_Manager* league = League_Manager::inst.Get();
  if (!league) return;
  for (size_t idx = 0; idx < league->LeagueInfo.Reward.size(); ++idx)
    Pre_Panel().SetPanel(static_cast<int>(idx));
}

// Reads claims and time afresh on each call, so it can follow a claim.
void SeasonReward_Pop::SetRankRewardBtn() {
  for (const auto& button : Reward_List)
    if (button) button->SetBtn();
}
