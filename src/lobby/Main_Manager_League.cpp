// The lobby hub's league popups: the rankings, the season's rewards and a tier reward's
// detail, the presentation of granted rewards, the leave warning and the league's opening.
#include <string>

#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "league/League_Entry.h"
#include "league/League_Lobby_Widgets.h"
#include "league/League_Timelab.h"
#include "league/RankRewradDetail_Pop.h"
#include "league/SeasonReward_Pop.h"
#include "league/TimelabPart_Rank_Pop.h"
#include "league/Timelab_MainRank.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "platform/Preferences.h"

namespace {

// Key of the stored flag that the opening has been shown. Under another key the flag would read as
// false, and the opening would play again for players who have already seen it.
constexpr const char* kLeagueStartKey = "League Start";

// Looks only on the popup's own object, not on its children. Null means an empty slot or a missing
// component, and the callers then leave the popup unfilled.
template <class T>
T* PopupPart(const Main_Manager& hub, int index) {
  engine::Object* popup = hub.Popup(index);
  return popup ? popup->GetComponent<T>() : nullptr;
}

}  // namespace

void Main_Manager::RankAll_Pop_On() {
  OpenPopup(lobby_popup::kRankAll);
  if (auto* board = PopupPart<Timelab_MainRank>(*this, lobby_popup::kRankAll)) board->SetMyRank();
}

// The part is handed on unchecked, so it must be one that the board knows.
void Main_Manager::RankPart_Pop(int part) {
  OpenPopup(lobby_popup::kRankPart);
  if (auto* board = PopupPart<TimelabPart_Rank_Pop>(*this, lobby_popup::kRankPart))
    board->SetRankBorad(part);
}

void Main_Manager::RewardDetail_Pop_On(int tier, bool Obtainable) {
  OpenPopup(lobby_popup::kRewardDetail);
  if (auto* detail = PopupPart<RankRewradDetail_Pop>(*this, lobby_popup::kRewardDetail))
    detail->SetRankRewradDetail_Pop(tier, Obtainable);
}

void Main_Manager::RewardDetail_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kRewardDetail);
}

void Main_Manager::LeagueBackWarringPop_On(int type) {
  OpenPopup(lobby_popup::kLeagueBackWarring);
  if (auto* warning = PopupPart<LeagueBack_Pop>(*this, lobby_popup::kLeagueBackWarring))
    warning->SetPop(type);
}

void Main_Manager::LeagueBackWarringPop_Off() {
  ClosePopup_Animated(lobby_popup::kLeagueBackWarring);
}

// Opened with false as the second argument, and hidden the same way in LeagueSeasonReward_Pop_Off,
// without the animated close of the other league popups.
void Main_Manager::LeagueSeasonReward_Pop_On() {
  OpenPopup(lobby_popup::kSeasonReward, false);
  if (auto* rewards = PopupPart<SeasonReward_Pop>(*this, lobby_popup::kSeasonReward))
    rewards->SetRankRewardBtn();
}

void Main_Manager::LeagueSeasonReward_Pop_Off() {
  HidePopup(lobby_popup::kSeasonReward, false);
}

// Starts the league's opening once, when the player has enough stars. It can be called repeatedly,
// since the stored flag ends later calls early.
void Main_Manager::CheckLeagueOpen() {
  platform::Preferences& prefs = platform::Preferences::Instance();
  Player_Manager* player = Player_Manager::inst.Get();
  // Reaching the threshold exactly is enough: only a total below kLeagueUnlockStars returns.
  // Nothing is stored on this path, so a later call tests again.
  if (!player || prefs.GetBool(kLeagueStartKey, false) ||
      player->Get_TotalStar() < kLeagueUnlockStars)
    return;
  // OpenPopup is not called for this slot; the component is started directly.
  if (auto* opening = PopupPart<League_Open_UI>(*this, lobby_popup::kLeagueOpen))
    opening->StartLeagueOpenUI();
  // Saved at once, so that the flag doesn't depend on a later save and a restart doesn't repeat
  // the opening.
  prefs.SetBool(kLeagueStartKey, true);
  prefs.Save();
}
