/*
 * Draws the league's main view from League_Manager's data: the rank card, the tier icon and the
 * covers shown while no season is running. After the first draw in OnStart, the manager's event
 * only raises a flag, and OnFrame then checks the season state again. The rank card and tier icon
 * are drawn at start and each time League_Tab switches to this view.
 */
#include "league/League_Timelab.h"

#include <string>

#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "league/League_Data.h"
#include "league/League_Manager.h"
#include "league/League_Text.h"

namespace {

constexpr int kSeasonReady = 0, kSeasonRunning = 1;

void Show(engine::Text* text, std::string value) {
  if (text) text->SetPlainText(std::move(value));
}

}  // namespace

void League_Timelab::OnStart() {
  Season_Ready_Off();
  Set_RankCard();
  Check_Season_State();
  if (League_Manager* league = League_Manager::inst.Get())
    league->Ac_LeagueInfo.Subscribe(this, &League_Timelab::ChangeCheck);
}

void League_Timelab::OnFrame() {
  if (!Check) return;
  // The flag drops before the check, so a change raised during it is kept for the next frame.
  Check = false;
  Check_Season_State();
}

void League_Timelab::OnDestroyed() {
  // Pairs with the subscription made in OnStart, which is keyed by this object.
  if (League_Manager* league = League_Manager::inst.Get()) league->Ac_LeagueInfo.Unsubscribe(this);
}

void League_Timelab::Set_RankCard() {
  const League_Manager* league = League_Manager::inst.Get();
  // Ranking 0 is the overall one; 1 to kLeagueParts are the parts. A rank of 0 means unranked, and
  // shows "-" just like missing data.
  const Rank_Data* mine = league ? league->Get_MyRankData(0) : nullptr;
  const bool ranked = mine && mine->rank != 0;
  Show(Tx_RankAll.Get(), ranked ? std::to_string(mine->rank) : "-");
  Show(Tx_TimeAll.Get(), RankedTimeText(mine));
  for (int part = 1; part <= kLeagueParts; ++part) {
    const Rank_Data* own = league ? league->Get_MyRankData(part) : nullptr;
    const bool placed = own && own->rank != 0;
    Show(Tx_PartRank[static_cast<size_t>(part - 1)].Get(),
         LeagueText("Ranking_Set") + " " + (placed ? std::to_string(own->rank) : "-"));
    Show(Tx_PartTime[static_cast<size_t>(part - 1)].Get(), RankedTimeText(own));
  }
  SetTierIcon();
}

void League_Timelab::Check_Season_State() {
  const League_Manager* league = League_Manager::inst.Get();
  const int state = league ? league->Season_Data.State : kSeasonReady;
  // A state other than ready or running hides the time title and puts the aggregation texts on the
  // covers.
  if (Title_Time) Title_Time->SetActive(state == kSeasonReady || state == kSeasonRunning);
  if (state == kSeasonRunning) {
    Season_Ready_Off();
    return;
  }
  Season_Ready_On();
  Show(Tx_Ready_Title.Get(),
       LeagueText(state == kSeasonReady ? "Season_Ready" : "Rank_Aggregation"));
  Show(Tx_Ready_s.Get(),
       LeagueText(state == kSeasonReady ? "Season_Ready_s" : "Rank_Aggregation_s"));
}

void League_Timelab::SetTierIcon() {
  const League_Manager* league = League_Manager::inst.Get();
  const int tier = league ? static_cast<int>(league->MyTier) : 0;
  if (Tier_Icon) {
    if (engine::TextureStore* store = engine::TextureStore::Instance())
      Tier_Icon->SetSprite(store->Get("league/tier_" + std::to_string(tier)));
  }
  if (!PopNoti) return;
  const Player_Manager* player = Player_Manager::inst.Get();
  // Tier t opens the first t season rewards, and one unclaimed among them lights the notice. With
  // tier 3, marks 0, 1 and 2 are looked at; with tier 0 none is, so the notice stays off.
  bool waiting = false;
  if (player)
    for (int i = 0; i < tier && i < static_cast<int>(player->LeagueTimelabData.SeasonReward.size());
         ++i)
      waiting = waiting || !player->LeagueTimelabData.SeasonReward[static_cast<size_t>(i)];
  PopNoti->SetActive(waiting);
}

void League_Timelab::Season_Ready_On() {
  for (auto& cover : Season_Ready)
    if (cover) cover->SetActive(true);
}

void League_Timelab::Season_Ready_Off() {
  for (auto& cover : Season_Ready)
    if (cover) cover->SetActive(false);
}
