// The partial writes of the user record: one update per group of fields that change together,
// each path under "/User_Info/<uid>" and each value read from the profile when it is sent.

#include <nlohmann/json.hpp>

#include <string>

#include "core/ServerTime.h"
#include "data/Player_Manager.h"
#include "online/Firebase_Manager.h"

using nlohmann::json;

namespace {

// Filling an update reads the profile through this, so a Player_Manager must exist by then. The
// lambdas that change the profile afterwards use inst.Get() instead and skip the change when there
// is none.
Player_Manager& P() {
  return *Player_Manager::inst;
}

// Builds a path relative to the user's record. The list name must bring its own slashes:
// Key("/UserCard/", 7, "/Level") gives "/UserCard/7/Level", and without a member the path ends at
// the number.
std::string Key(std::string_view list, size_t index, std::string_view member = {}) {
  return std::string(list) + std::to_string(index) + std::string(member);
}

// The list's element, or none when the index lies outside it.
template <class T>
T* At(std::vector<T>& list, int index) {
  return index >= 0 && size_t(index) < list.size() ? &list[size_t(index)] : nullptr;
}

}  // namespace

FirebaseOp Firebase_Manager::SaveCardDeck(int /*tab*/, int idx) {
  return UpdateUser([idx](Pairs& pairs) {
    auto& p = P();
    // SelectDeck counts from 0 and the stored names from 1: SelectDeck 1 with idx 3 sends
    // Deck_2[3] to "/Deck_2/3". A selection outside 0 to 2 would read past this array, so it
    // leaves the update empty.
    std::vector<int>* decks[] = {&p.Deck_1, &p.Deck_2, &p.Deck_3};
    if (p.SelectDeck < 0 || p.SelectDeck > 2) return;
    if (int* slot = At(*decks[p.SelectDeck], idx))
      pairs[Key("/Deck_" + std::to_string(p.SelectDeck + 1) + "/", size_t(idx))] = *slot;
  });
}

FirebaseOp Firebase_Manager::SaveSelectDeck() {
  return UpdateUser([](Pairs& pairs) { pairs["/SelectDeck"] = P().SelectDeck; });
}

// Unlike the plain saves, this one changes the profile as well: count is added inside the lambda,
// so the caller must not add it too.
FirebaseOp Firebase_Manager::SaveCardAddCount(int idx, int count) {
  return UpdateUser([idx, count](Pairs& pairs) {
    core::UserCard* card = At(P().UserCard, idx);
    if (!card) return;
    // Taken before the level changes, as both later steps depend on the old value. A card at level
    // 0 with count 0 that gets 5 is sent with count 5 and its start level; a card already at level
    // 2 sends only its new count.
    const bool first = card->Level == 0;
    card->Count += count;
    if (first) card->Level = core::CardStartLevel(idx);
    if (first) pairs[Key("/UserCard/", size_t(idx), "/Level")] = card->Level;
    pairs[Key("/UserCard/", size_t(idx), "/Count")] = card->Count;
  });
}

// Needs at least six card indexes; with fewer, neither profile nor record changes. The first five
// cards gain one copy each, the sixth is set to count 1 and level 3, and later entries are
// ignored. The list is copied into the lambda, so the caller's vector need not outlive the call.
FirebaseOp Firebase_Manager::SaveUserTutorialGetReward(const std::vector<int>& indexList) {
  return UpdateUser([indexList](Pairs& pairs) {
    auto& cards = P().UserCard;
    if (indexList.size() < 6) return;
    for (int i = 0; i < 5; ++i)
      if (core::UserCard* card = At(cards, indexList[size_t(i)])) card->Count += 1;
    // Runs after the additions, so its fixed values win when the sixth index repeats an earlier
    // one: that card ends at count 1, not at its old count plus one.
    if (core::UserCard* last = At(cards, indexList[5])) {
      last->Count = 1;
      last->Level = 3;
    }
    pairs["/TutorialGetReward"] = P().TutorialGetReward;
    // Counts are gathered only after both changes above, so a repeated index sends its final
    // count: a card with 10 copies listed twice among the first five sends 12.
    for (int i = 0; i < 6; ++i)
      if (core::UserCard* card = At(cards, indexList[size_t(i)]))
        pairs[Key("/UserCard/", size_t(indexList[size_t(i)]), "/Count")] = card->Count;
    if (At(cards, indexList[5])) pairs[Key("/UserCard/", size_t(indexList[5]), "/Level")] = 3;
  });
}

FirebaseOp Firebase_Manager::SaveUserGold() {
  return UpdateUser([](Pairs& pairs) { pairs["/Gold"] = P().Gold; });
}
FirebaseOp Firebase_Manager::SaveUserDia() {
  return UpdateUser([](Pairs& pairs) { pairs["/Dia"] = P().Dia; });
}
FirebaseOp Firebase_Manager::SaveUserSoulePiece() {
  return UpdateUser([](Pairs& pairs) { pairs["/SoulPiece"] = P().SoulPiece; });
}
FirebaseOp Firebase_Manager::SaveUserEnergy() {
  return UpdateUser([](Pairs& pairs) { pairs["/Energy"] = P().Energy; });
}
FirebaseOp Firebase_Manager::SaveEnergyRefreshCount() {
  return UpdateUser(
      [](Pairs& pairs) { pairs["/Energy_Refresh_Count"] = P().Energy_Refresh_Count; });
}
FirebaseOp Firebase_Manager::SaveEnergyRefreshTime(const std::string& time) {
  return UpdateUser([time](Pairs& pairs) { pairs["/Time_Energy_Refresh"] = time; });
}
FirebaseOp Firebase_Manager::SaveUseEnergyTime(const std::string& time) {
  return UpdateUser([time](Pairs& pairs) { pairs["/Time_UseEnergy"] = time; });
}

// Adds amount to the held keys of one type and sends the sum, never below zero: 2 held with amount
// -5 sends 0. The sum goes only into the update; the profile's own count is not changed here.
FirebaseOp Firebase_Manager::SaveAddBoxKey(int type, int amount) {
  return UpdateUser([type, amount](Pairs& pairs) {
    // The two arrays must keep the same order, since type indexes both: type 3 reads Key_Gost and
    // writes "/BoxKey/Key_Gost". A further kind needs an entry in each and a higher limit in the
    // range test.
    static constexpr const char* kNames[] = {"Key_Gold",  "Key_Dia",    "Key_Soul",  "Key_Gost",
                                             "Key_Human", "Key_Animal", "Key_Fairy", "Key_Machine"};
    auto& keys = P().BoxKey;
    int* held[] = {&keys.Key_Gold,  &keys.Key_Dia,    &keys.Key_Soul,  &keys.Key_Gost,
                   &keys.Key_Human, &keys.Key_Animal, &keys.Key_Fairy, &keys.Key_Machine};
    if (type < 0 || type > 7) return;  // an empty update: the record stays as it is
    pairs[std::string("/BoxKey/") + kNames[type]] = std::max(0, *held[type] + amount);
  });
}

FirebaseOp Firebase_Manager::SaveUserWorld() {
  return UpdateUser([](Pairs& pairs) { pairs["/SelectPart"] = P().SelectPart; });
}

// Sends up to 15 values for each part, at paths such as "/Stage_Star/2/Stars/14". The list's own
// size is tested too, so a shorter one sends just what it has.
FirebaseOp Firebase_Manager::SaveNewStage() {
  return UpdateUser([](Pairs& pairs) {
    const auto& parts = P().Stage_Star;
    for (size_t p = 0; p < parts.size(); ++p)
      for (size_t j = 0; j < 15 && j < parts[p].Stars.size(); ++j)
        pairs[Key("/Stage_Star/", p, "/Stars/") + std::to_string(j)] = parts[p].Stars[j];
  });
}

// Sends the part's star list rather than a single stage, which is why the last two arguments go
// unread; the profile must hold the new values before the update is filled. An unknown part skips
// Total_Star as well.
FirebaseOp Firebase_Manager::SaveStageStage(int part, int /*Stage*/, int /*Star*/) {
  return UpdateUser([part](Pairs& pairs) {
    const core::StageStar* stars = At(P().Stage_Star, part);
    if (!stars) return;
    for (size_t j = 0; j < 15 && j < stars->Stars.size(); ++j)
      pairs[Key("/Stage_Star/", size_t(part), "/Stars/") + std::to_string(j)] = stars->Stars[j];
    pairs["/Total_Star/"] = P().Total_Star;
  });
}

// Rewrites up to seven entries of the part, whichever one changed, so the second argument is
// unread.
FirebaseOp Firebase_Manager::SaveStarAchive(int part, int /*idx*/) {
  return UpdateUser([part](Pairs& pairs) {
    const core::Achive* achive = At(P().AchiveData, part);
    if (!achive) return;
    for (size_t i = 0; i < 7 && i < achive->SA.size(); ++i) {
      const std::string at = Key("/AchiveData/", size_t(part), "/SA/") + std::to_string(i);
      pairs[at + "/SN"] = achive->SA[i].SN;
      pairs[at + "/SV"] = achive->SA[i].SV;
    }
  });
}

// Sends six fields of one slot; SaveDayilyBuyItem below sends Buy alone. The path spellings belong
// to the stored record and need not match the members (price_Type goes to "PriceType"): a
// respelled path would write a new field and leave the old one in place.
FirebaseOp Firebase_Manager::SaveDayilyShopItem(int idx) {
  return UpdateUser([idx](Pairs& pairs) {
    const core::Dayily_Data* slot = At(P().Dayily_Datas, idx);
    if (!slot) return;
    const std::string at = Key("/Dayily_Datas/", size_t(idx));
    pairs[at + "/Buy"] = slot->Buy;
    pairs[at + "/Index"] = slot->Index;
    pairs[at + "/Count"] = slot->Count;
    pairs[at + "/Preice"] = slot->Preice;
    pairs[at + "/DayilyType"] = slot->DayilyType;
    pairs[at + "/PriceType"] = slot->price_Type;
  });
}

FirebaseOp Firebase_Manager::SaveDayilyBuyItem(int idx) {
  return UpdateUser([idx](Pairs& pairs) {
    if (const core::Dayily_Data* slot = At(P().Dayily_Datas, idx))
      pairs[Key("/Dayily_Datas/", size_t(idx), "/Buy")] = slot->Buy;
  });
}

FirebaseOp Firebase_Manager::SaveDayilyShopTime(const std::string& time) {
  return UpdateUser([time](Pairs& pairs) { pairs["/Time_DayilyShop"] = time; });
}
FirebaseOp Firebase_Manager::SaveDayilyShopRefreshTime(const std::string& time) {
  return UpdateUser([time](Pairs& pairs) { pairs["/Time_DayilyShop_Refresh"] = time; });
}

FirebaseOp Firebase_Manager::SaveDayilyMission(int idx) {
  return UpdateUser([idx](Pairs& pairs) {
    const core::Dayily_Mission* mission = At(P().Dayily_Missions, idx);
    if (!mission) return;
    const std::string at = Key("/Dayily_Missions/", size_t(idx));
    pairs[at + "/Index/"] = mission->Index;
    pairs[at + "/Clear/"] = mission->Clear;
    pairs[at + "/Reward/"] = mission->Reward;
    pairs[at + "/Reward_Index/"] = mission->Reward_Index;
    pairs[at + "/Reward_Count/"] = mission->Reward_Count;
    pairs[at + "/Current_Count/"] = mission->Current_Count;
  });
}

FirebaseOp Firebase_Manager::SaveDailyMission_GetReward(int idx) {
  return UpdateUser([idx](Pairs& pairs) {
    if (const core::Dayily_Mission* mission = At(P().Dayily_Missions, idx))
      pairs[Key("/Dayily_Missions/", size_t(idx), "/Reward/")] = mission->Reward;
  });
}

FirebaseOp Firebase_Manager::SaveDailyMission_Count(int idx) {
  return UpdateUser([idx](Pairs& pairs) {
    if (const core::Dayily_Mission* mission = At(P().Dayily_Missions, idx))
      pairs[Key("/Dayily_Missions/", size_t(idx), "/Current_Count")] = mission->Current_Count;
  });
}

// Stamps the profile from ServerTime first and then sends that same text, so the two agree. With
// no ServerTime, the stamp held before is sent again.
FirebaseOp Firebase_Manager::SaveDayilyMissionTime() {
  return UpdateUser([](Pairs& pairs) {
    if (ServerTime* time = ServerTime::inst.Get()) P().Time_DayilyMission = time->NowToString();
    pairs["/Time_DayilyMission"] = P().Time_DayilyMission;
  });
}

FirebaseOp Firebase_Manager::SaveEmergency() {
  return UpdateUser([](Pairs& pairs) {
    const auto& call = P().Emergency_Call;
    pairs["/Emergency_Call/State"] = call.State;
    pairs["/Emergency_Call/Clear"] = call.Clear;
    pairs["/Emergency_Call/Reward"] = call.Reward;
    pairs["/Emergency_Call/Reward_Index"] = call.Reward_Index;
    pairs["/Emergency_Call/Reward_Type"] = call.Reward_Type;
    pairs["/Emergency_Call/Target_Part"] = call.Target_Part;
    pairs["/Emergency_Call/Target_Stage"] = call.Target_Stage;
    pairs["/Emergency_Call/Reward_Count"] = call.Reward_Count;
  });
}

FirebaseOp Firebase_Manager::SavePurchaseCount() {
  return UpdateUser([](Pairs& pairs) { pairs["/purchaseCount"] = P().purchaseCount; });
}

FirebaseOp Firebase_Manager::SavePackage_Beginner() {
  return UpdateUser([](Pairs& pairs) {
    pairs["/Beginner_Idx"] = P().Beginner_Idx;
    pairs["/Beginner_Buy"] = P().Beginner_Buy;
    pairs["/Beginner_State"] = P().Beginner_State;
  });
}

FirebaseOp Firebase_Manager::SavePackage_IndividaulPack() {
  return UpdateUser([](Pairs& pairs) {
    pairs["/individual_Package/Buy"] = P().individual_Package.Buy;
    pairs["/individual_Package/pack"] = P().individual_Package.pack;
  });
}

FirebaseOp Firebase_Manager::SavePackage_SpecialPack() {
  return UpdateUser([](Pairs& pairs) {
    pairs["/special_Package/Buy"] = P().special_Package.Buy;
    pairs["/special_Package/pack"] = P().special_Package.pack;
  });
}

FirebaseOp Firebase_Manager::SaveUserVip() {
  return UpdateUser([](Pairs& pairs) { pairs["/VIP"] = P().VIP; });
}
FirebaseOp Firebase_Manager::SaveUserVVIP() {
  return UpdateUser([](Pairs& pairs) { pairs["/VVIP"] = P().VVIP; });
}

FirebaseOp Firebase_Manager::SaveCollectionGetGold() {
  return UpdateUser([](Pairs& pairs) {
    const auto& c = P().Collection;
    pairs["/Collection/Before_Get_Gold"] = c.Before_Get_Gold;
    pairs["/Collection/Current_Get_Gold"] = c.Current_Get_Gold;
    pairs["/Collection/Total_Get_Gold"] = c.Total_Get_Gold;
  });
}
FirebaseOp Firebase_Manager::SaveCollectionUseGold() {
  return UpdateUser([](Pairs& pairs) {
    const auto& c = P().Collection;
    pairs["/Collection/Before_Use_Gold"] = c.Before_Use_Gold;
    pairs["/Collection/Current_Use_Gold"] = c.Current_Use_Gold;
    pairs["/Collection/Total_Use_Gold"] = c.Total_Use_Gold;
  });
}
FirebaseOp Firebase_Manager::SaveCollectionGetDia() {
  return UpdateUser([](Pairs& pairs) {
    const auto& c = P().Collection;
    pairs["/Collection/Before_Get_Dia"] = c.Before_Get_Dia;
    pairs["/Collection/Current_Get_Dia"] = c.Current_Get_Dia;
    pairs["/Collection/Total_Get_Dia"] = c.Total_Get_Dia;
  });
}
FirebaseOp Firebase_Manager::SaveCollectionUseDia() {
  return UpdateUser([](Pairs& pairs) {
    const auto& c = P().Collection;
    pairs["/Collection/Before_Use_Dia"] = c.Before_Use_Dia;
    pairs["/Collection/Current_Use_Dia"] = c.Current_Use_Dia;
    pairs["/Collection/Total_Use_Dia"] = c.Total_Use_Dia;
  });
}

// Covers in one update the twelve values that the four saves above send in groups of three; a
// figure added to one of them has to be added here too.
FirebaseOp Firebase_Manager::SaveRefreshCollection() {
  return UpdateUser([](Pairs& pairs) {
    const auto& c = P().Collection;
    pairs["/Collection/Before_Get_Gold"] = c.Before_Get_Gold;
    pairs["/Collection/Before_Use_Gold"] = c.Before_Use_Gold;
    pairs["/Collection/Current_Get_Gold"] = c.Current_Get_Gold;
    pairs["/Collection/Current_Use_Gold"] = c.Current_Use_Gold;
    pairs["/Collection/Total_Get_Gold"] = c.Total_Get_Gold;
    pairs["/Collection/Total_Use_Gold"] = c.Total_Use_Gold;
    pairs["/Collection/Before_Get_Dia"] = c.Before_Get_Dia;
    pairs["/Collection/Before_Use_Dia"] = c.Before_Use_Dia;
    pairs["/Collection/Current_Get_Dia"] = c.Current_Get_Dia;
    pairs["/Collection/Current_Use_Dia"] = c.Current_Use_Dia;
    pairs["/Collection/Total_Get_Dia"] = c.Total_Get_Dia;
    pairs["/Collection/Total_Use_Dia"] = c.Total_Use_Dia;
  });
}

// Copies the state from the profile, with at most 3 season flags and 20 check flags. The saves of
// a single flag below hold to the same ranges, 0 to 2 and 0 to 19.
FirebaseOp Firebase_Manager::SaveUserLeagueTimelabinfo() {
  return UpdateUser([](Pairs& pairs) {
    const auto& lab = P().LeagueTimelabData;
    pairs["/LeagueTimelabData/Season"] = lab.Season;
    pairs["/LeagueTimelabData/MapIndex"] = lab.MapIndex;
    pairs["/LeagueTimelabData/Open"] = lab.Open;
    pairs["/LeagueTimelabData/Play"] = lab.Play;
    pairs["/LeagueTimelabData/CurrentTime"] = lab.CurrentTime;
    for (size_t i = 0; i < 3 && i < lab.SeasonReward.size(); ++i)
      pairs[Key("/LeagueTimelabData/SeasonReward/", i)] = bool(lab.SeasonReward[i]);
    for (size_t j = 0; j < 20 && j < lab.CheckReward.size(); ++j)
      pairs[Key("/LeagueTimelabData/CheckReward/", j)] = bool(lab.CheckReward[j]);
  });
}

// A tier outside 0 to 2 still goes through UpdateUser with nothing filled in, so the caller gets a
// FirebaseOp in either case. For a valid tier the first lambda fills the update and the second
// sets the same flag in the profile.
FirebaseOp Firebase_Manager::SaveSeasonReward(int tier, bool state) {
  if (tier < 0 || tier > 2) return UpdateUser([](Pairs&) {});
  return UpdateUser(
      [tier, state](Pairs& pairs) {
        // A new season's reset, not stored yet, goes with the claim: a restart must not load
        // the old season's flags over it and reopen a reward.
        auto& lab = P().LeagueTimelabData;
        if (P().SeasonResetUnsaved) {
          pairs["/LeagueTimelabData/Season"] = lab.Season;
          for (size_t i = 0; i < 3 && i < lab.SeasonReward.size(); ++i)
            pairs[Key("/LeagueTimelabData/SeasonReward/", i)] = bool(lab.SeasonReward[i]);
          P().SeasonResetUnsaved = false;
        }
        // Must come after the loop above, which puts the profile's still unchanged flag at the
        // same path. For tier 1 the loop writes the old value to
        // "/LeagueTimelabData/SeasonReward/1" and this line replaces it with state; in the other
        // order the claim would be lost.
        pairs[Key("/LeagueTimelabData/SeasonReward/", size_t(tier))] = state;
      },
      [tier, state] {
        if (Player_Manager* p = Player_Manager::inst.Get())
          if (size_t(tier) < p->LeagueTimelabData.SeasonReward.size())
            p->LeagueTimelabData.SeasonReward[size_t(tier)] = state;
      });
}

// Setting a map also puts Play back to false, in the update and in the profile alike. The values
// sent come from the arguments, because the profile gets them only in the second lambda.
FirebaseOp Firebase_Manager::SaveLeagueTimelabSelectMap(bool open, int idx) {
  return UpdateUser(
      [open, idx](Pairs& pairs) {
        pairs["/LeagueTimelabData/MapIndex"] = idx;
        pairs["/LeagueTimelabData/Open"] = open;
        pairs["/LeagueTimelabData/Play"] = false;
      },
      [open, idx] {
        if (Player_Manager* p = Player_Manager::inst.Get()) {
          p->LeagueTimelabData.MapIndex = idx;
          p->LeagueTimelabData.Open = open;
          p->LeagueTimelabData.Play = false;
        }
      });
}

FirebaseOp Firebase_Manager::SaveLeagueTimelabPlayState(bool state) {
  return UpdateUser([state](Pairs& pairs) { pairs["/LeagueTimelabData/Play"] = state; },
                    [state] {
                      if (Player_Manager* p = Player_Manager::inst.Get())
                        p->LeagueTimelabData.Play = state;
                    });
}

// Sends every flag of the given list, while the profile takes only as many as its own list holds:
// 20 flags given to a profile with 5 change 5 there. Flags beyond the end of a short list are left
// alone in both.
FirebaseOp Firebase_Manager::SaveLeagueTimelabCheckReward(const std::vector<bool>& state) {
  return UpdateUser(
      [state](Pairs& pairs) {
        for (size_t i = 0; i < state.size(); ++i)
          pairs[Key("/LeagueTimelabData/CheckReward/", i)] = bool(state[i]);
      },
      [state] {
        if (Player_Manager* p = Player_Manager::inst.Get())
          for (size_t i = 0; i < state.size() && i < p->LeagueTimelabData.CheckReward.size(); ++i)
            p->LeagueTimelabData.CheckReward[i] = state[i];
      });
}

// Takes the flags from the profile instead of an argument, so the caller changes them there first
// and no second lambda is needed.
FirebaseOp Firebase_Manager::SaveLeagueTimerlabCheckReward_toLocal() {
  return UpdateUser([](Pairs& pairs) {
    const auto& rewards = P().LeagueTimelabData.CheckReward;
    for (size_t i = 0; i < rewards.size(); ++i)
      pairs[Key("/LeagueTimelabData/CheckReward/", i)] = bool(rewards[i]);
  });
}

// Changes one flag and leaves its neighbours unsent. An index outside 0 to 19 gives an empty
// update and no profile change.
FirebaseOp Firebase_Manager::SaveLeagueTimelabCheckReward_One(int idx, bool state) {
  if (idx < 0 || idx > 19) return UpdateUser([](Pairs&) {});
  return UpdateUser(
      [idx, state](Pairs& pairs) {
        pairs[Key("/LeagueTimelabData/CheckReward/", size_t(idx))] = state;
      },
      [idx, state] {
        if (Player_Manager* p = Player_Manager::inst.Get())
          if (size_t(idx) < p->LeagueTimelabData.CheckReward.size())
            p->LeagueTimelabData.CheckReward[size_t(idx)] = state;
      });
}

// Only the record gets the time from here. Unless the caller also sets
// LeagueTimelabData.CurrentTime in the profile, a later SaveUserLeagueTimelabinfo sends the old
// value over it.
FirebaseOp Firebase_Manager::SaveLeagueTimelabCurrentTime(int time) {
  return UpdateUser([time](Pairs& pairs) { pairs["/LeagueTimelabData/CurrentTime"] = time; });
}

FirebaseOp Firebase_Manager::SaveUserTutorial() {
  return UpdateUser([](Pairs& pairs) {
    pairs["/Tutorial"] = P().Tutorial;
    pairs["/TutorialReward"] = P().TutorialReward;
  });
}

FirebaseOp Firebase_Manager::SaveChangeUserName() {
  return UpdateUser([](Pairs& pairs) {
    pairs["/UserName"] = P().UserName;
    pairs["/ChangeUserName"] = P().ChangeUserName;
  });
}
