/*
 * Draws one daily mission and pays out its reward. Set_Mission reads the player's record, marks a
 * reached goal as cleared and sets the covers; GetReward checks the same flags, lets GrantReward
 * hand out the goods by kind, and only then marks the mission claimed. Clear and Reward in the
 * shared record drive both paths, and each change to them is passed to the database when there is
 * one.
 */
#include "economy/missions/Dayily_Missions.h"

#include <fmt/format.h>

#include "battle/flow/Bezier_Controller.h"
#include "battle/flow/Sound_1_Manager.h"
#include "cards/RandomCard_Pop.h"
#include "data/Player_Manager.h"
#include "economy/missions/DayilyMission_Manager.h"
#include "economy/missions/Mission_Table.h"
#include "engine/render/TextureStore.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"
#include "online/InstallTracking.h"

namespace {

// Compared with the 1-based Index, so it means the record at position 3.
constexpr int kVipRow = 4;

void Show(const engine::Handle<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (!text) return;
  text->SetPlainText(value);
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(*text);
}

std::string Tr(const std::string& key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : key;
}

// Grade and key use -1 for none, because 0 is a real grade and a real key; the amounts use 0.
void Analytics(int dia, int gold, int grade, int cards, int key, int keys) {
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get())
    analytics->DM_getreward(dia, gold, grade, cards, key, keys);
}

}  // namespace

// Looked up afresh on each call, since the pointer refers into the player's list and would dangle
// if that list were reallocated. Null when there is no player or no record at this position.
core::Dayily_Mission* Dayily_Missions::Record() const {
  Player_Manager* player = Player_Manager::inst.Get();
  const int at = Index - 1;
  if (!player || at < 0 || at >= static_cast<int>(player->Dayily_Missions.size())) return nullptr;
  return &player->Dayily_Missions[static_cast<size_t>(at)];
}

void Dayily_Missions::Set_Mission() {
  core::Dayily_Mission* mission = Record();
  if (!mission) return;
  SetText(Tx_Title, Tr("Dayily_Mission_Title_" + std::to_string(Index)));
  SetText(Tx_TopicContents, Tr("Dayily_Mission_Contents_" + std::to_string(Index)));
  SetText(Tx_GageCount, fmt::format("{} / {}", mission->Current_Count, mission->Goal_Count));
  SetText(Tx_RewardCount, engine::Format("x{0:N0}", mission->Reward_Count));
  // A goal of 0 would divide by zero, so the bar stays empty. With 3 of 4 done the fill is 0.75.
  const float fill =
      mission->Goal_Count > 0 ? float(mission->Current_Count) / float(mission->Goal_Count) : 0.0f;
  if (Gage_Track && Gage_Bar) engine::kit::BarParts{*Gage_Track, *Gage_Bar}.SetAmount(fill);
  // Kinds start at 1 and the pictures at 0; a kind outside 1 to 14 leaves the icon as it was.
  const int kind = mission->Reward_Index;
  if (Reward_Icon && kind >= 1 && kind <= 14)
    if (engine::TextureStore* store = engine::TextureStore::Instance())
      Reward_Icon->SetSprite(store->Get(DayilyMission_Manager::Sp_Reward_Image[size_t(kind - 1)]));
  // The Clear test makes this save happen once, not on every redraw. It runs before the covers are
  // set, so they already show the new state.
  if (mission->Current_Count >= mission->Goal_Count && !mission->Clear) {
    mission->Clear = true;
    if (DBHelper* db = DBHelper::inst.Get()) db->SaveDayilyMission(Index - 1);
  }
  Show(RewardGet_Hide, mission->Clear && mission->Reward);
  Show(Reward_Hide, !mission->Clear);
  // Runs last because it overrides the covers set above. Without VIP the row stays locked even if
  // its goal is reached, though the record is still marked cleared, so the reward can be claimed
  // once VIP is on.
  if (Index == kVipRow) {
    const Player_Manager* player = Player_Manager::inst.Get();
    const bool vip = player && player->VIP;
    Show(Hide, !vip);
    if (!vip) {
      Show(RewardGet_Hide, false);
      Show(Reward_Hide, true);
    }
  }
}

// Takes down the waiting cover that GrantReward put up before saving the key, then shows the key.
// Being static, it works even if the row is gone by then.
void Dayily_Missions::ActionKey(int idx, int count) {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->GetKeyPop_On(idx, count);
}

// The result decides whether GetReward marks the mission claimed, so each branch returns true only
// after starting its grant. An unknown kind gives false.
bool Dayily_Missions::GrantReward(int kind, int count) {
  Player_Manager* player = Player_Manager::inst.Get();
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!player) return false;
  if (kind == missions::kGold) {
    player->AddGold(count);
    if (Bezier_Controller* fly = Bezier_Controller::inst.Get()) fly->StartBezier(0, 5, 0, false);
    Analytics(0, count, -1, 0, -1, 0);
    return true;
  }
  if (kind == missions::kDia) {
    player->AddDia(count);
    if (Bezier_Controller* fly = Bezier_Controller::inst.Get()) fly->StartBezier(1, 5, 1, false);
    Analytics(count, 0, -1, 0, -1, 0);
    return true;
  }
  if (kind >= missions::kFirstCards && kind <= missions::kLastCards) {
    // The random-card popup draws, grants and saves the copies as it opens.
    ::RandomCard_Pop* pop = hub ? hub->RandomCard_Pop.Get() : nullptr;
    if (!pop || count <= 0) return false;
    // The first card kind is grade 0, and each following kind is one grade higher.
    const int grade = kind - missions::kFirstCards;
    hub->RandomCard_Pop_Normal(grade, count, 0, {});
    // The cards are handed out on opening, so a popup that did not open means nothing was granted.
    if (!pop->Open) return false;
    Analytics(0, 0, grade, count, -1, 0);
    return true;
  }
  if (kind >= missions::kFirstKey && kind <= missions::kLastKey) {
    const int key = kind - missions::kFirstKey;
    DBHelper* db = DBHelper::inst.Get();
    if (!db) return false;
    // The cover goes up before the request, so the callback finds it there to remove even if the
    // answer comes at once.
    if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
    // The key is captured by value because the callback can run after this function has returned.
    // True is returned without waiting for that answer.
    db->SaveAddBoxKey(key, 1, [key] { ActionKey(key, 1); });
    Analytics(0, 0, -1, 0, key, 1);
    return true;
  }
  return false;
}

// The checks repeat what the covers show, so a call on a claimed or uncleared mission changes
// nothing.
void Dayily_Missions::GetReward() {
  core::Dayily_Mission* mission = Record();
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!mission || !player || !mission->Clear || mission->Reward) return;
  // Needed besides the Clear test, as row 4 can be cleared without VIP.
  if (Index == kVipRow && !player->VIP) return;
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_Btn();
  // Claimed only once granted, so a reward the game could not hand out stays claimable.
  if (!GrantReward(mission->Reward_Index, mission->Reward_Count)) return;
  if (InstallTracking* tracking = InstallTracking::inst.Get()) tracking->TrackEvent("dm_getreward");
  // Set in memory before the save, so a second press is refused without waiting for the database.
  mission->Reward = true;
  Show(RewardGet_Hide, true);
  if (DBHelper* db = DBHelper::inst.Get()) db->SaveDayilyMission_Reward(Index - 1);
}
