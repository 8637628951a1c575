// The lobby without sign-in or server, to look at while working on it: one page, and over it
// one of the lobby's popups by its index or the warning popup, in any of the four languages:
//   morvandel-lobby-gallery --page 4 --popup 22 --lang 1 --screenshot link.png

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string>

#include "battle/flow/Bezier_Controller.h"
#include "battle/flow/Sound_Object.h"
#include "core/ServerTime.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Emergency_Manager.h"
#include "economy/Package_Manager.h"
#include "economy/Purchase_Store.h"
#include "economy/daily_shop/DayilyShop_Ctr.h"
#include "economy/missions/DayilyMission_Manager.h"
#include "economy/missions/EmergencyOpen.h"
#include "economy/rewards/DailyRewardPop.h"
#include "economy/rewards/DailyReward_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "gallery/Showcase.h"
#include "league/League_Lobby_Widgets.h"
#include "league/League_Manager.h"
#include "lobby/LanguageManager.h"
#include "lobby/Lobby_View.h"
#include "lobby/Main_Manager.h"
#include "lobby/mail/Mail_Manager.h"
#include "lobby/notices/Notice_Manager.h"
#include "lobby/pages/Main_Layer.h"
#include "lobby/pages/Setting.h"
#include "online/DBHelper.h"
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

namespace {

// Fills the game's managers from seed files and hand-written records in place of a server, builds
// the lobby on top of them, then opens one page and at most one popup. The callback in main sets
// the order: services and managers, player and league data, a tick, mail and notices, the lobby,
// another tick, and last the page and popup. The helper functions write into the same shared
// manager instances that the lobby reads, so they can only run once those exist. Popups of the
// lobby are chosen by index from 0 up, and the negative codes here select views that need a call
// of their own.
constexpr int kWarning = -1;
// No code is -2: that is the default of --popup and means no popup at all. A new code must avoid
// it and stay below 0, since numbers from 0 up go to the lobby's own popups.
constexpr int kStoreSheet = -3;
constexpr int kPackageOpening = -6;
constexpr int kStarTrack = -4;
constexpr int kEmergencyArrival = -5;
constexpr int kLinkChoice = -8;

// The daily missions in every state, a won emergency call, and a star track half way.
void ShowDailyThings(Main_Manager& hub, int popup) {
  Player_Manager& player = *Player_Manager::inst;
  // A missing table is read as an empty array. Parsing has exceptions switched off, so malformed
  // text gives a discarded JSON value and does not throw.
  Data_Manager::inst->SetData_Common_TowerInfo(nlohmann::json::parse(
      engine::Assets::ReadFile("tables/Tower_Info.json").value_or("[]"), nullptr, false));
  auto& missions = player.Dayily_Missions;
  const int counts[4] = {15, 30, 21, 0};
  const int kinds[4] = {1, 4, 2, 14}, amounts[4] = {180, 14, 72, 1};
  // Bounded by both the player's mission list and the four prepared rows, so a shorter list is not
  // overrun and a longer one keeps its remaining missions as they were.
  for (size_t i = 0; i < missions.size() && i < 4; ++i) {
    missions[i].Current_Count = counts[i];
    missions[i].Reward_Index = kinds[i];
    missions[i].Reward_Count = amounts[i];
    // Derived from the mission's own goal, so the flag can't disagree with the count: a count of
    // 30 clears a goal of 30 but not one of 31.
    missions[i].Clear = counts[i] >= missions[i].Goal_Count;
    // Only the second mission is marked as already rewarded.
    missions[i].Reward = i == 1;
  }
  // The popups below open after the missions are written, so they have the prepared states to
  // show.
  if (popup == lobby_popup::kDayilyMission) hub.DayilyMission_Pop_On();
  if (popup == lobby_popup::kEmergency) {
    // The call is completed first so that the popup finds it won. Without a manager the popup
    // still opens, with the call as it stands.
    if (Emergency_Manager* call = Emergency_Manager::inst.Get()) call->Complete_EmergencyCall();
    hub.Emergency_Pop_On();
  }
  if (popup == kEmergencyArrival) {
    hub.Emergency_Btn_On();
    // Looks through the tree under each root object, because the arrival view is found by its
    // component and not by a lobby index.
    for (engine::Object* root : hub.world().Roots())
      if (auto* open = root->GetComponentInChildren<EmergencyOpen>(true)) open->OnPopup();
  }
  if (popup == kStarTrack) {
    player.AchiveData[0].SA[0].SN = true;
    hub.StarAchive_Pop_On();
  }
}

constexpr int kDailyReward = -7;

// The shipped login calendar, running, with three days taken; `days` above its length repeats
// it, to look at a calendar of several boards (`taken` days taken then).
void FillDailyReward(engine::World& world, int days, int taken) {
  // Only this helper adds the manager, and it runs just for the daily reward popup.
  auto& daily = world.CreateObject("DailyReward_Manager").AddComponent<DailyReward_Manager>();
  auto seed = nlohmann::json::parse(
      engine::Assets::ReadFile("server/seed/common.json").value_or("{}"), nullptr, false);
  // Covers a missing file, which was read as an empty object, malformed text and a seed without a
  // calendar. The manager then stays without data and the player's reward fields are untouched.
  if (!seed.is_object() || !seed.contains("DailyReward")) return;
  auto calendar = seed["DailyReward"];
  // Overwrites the seed's date with one far ahead, so the calendar still runs whenever the gallery
  // is started.
  calendar["Time"] = "12/31/2099 00:00:00";
  // A copy, not a reference: the loop appends to the same array, and the repeat must go by the
  // shipped length. With 7 shipped days and 10 asked for, days 7, 8 and 9 repeat entries 0, 1 and
  // 2. A request no longer than the shipped calendar adds nothing, and the empty check keeps the
  // remainder from dividing by zero.
  const nlohmann::json shipped = calendar["Reward"];
  if (shipped.is_array() && !shipped.empty())
    for (int day = int(shipped.size()); day < days; ++day)
      calendar["Reward"].push_back(shipped[size_t(day) % shipped.size()]);
  daily.DailyRewardDataInit(calendar);
  // Read after the calendar is loaded, so that the player's record names the same calendar as the
  // manager.
  Player_Manager::inst->DailyReward_Type = daily.Type;
  Player_Manager::inst->DailyReward_index = taken;
}

// A mailbox and notice board with something in them.
void FillMailAndNotices() {
  // The first mail has a title in all four languages, the second only in English, so switching
  // --lang also shows how a missing translation is handled.
  Mail_Manager::inst->SettingMailList(nlohmann::json::parse(R"({"result": [
    {"uid": "1", "Type": 0, "Amount": 500, "T_en": "A welcome gift for a new keeper of the road",
     "T_kr": "새로운 길지기를 위한 환영 선물", "T_jp": "新しい道の守り手への歓迎の贈り物",
     "T_ct": "送給新守路人的見面禮", "From": "The Morvandel team",
     "Expire_Time": "12/31/2099 00:00:00"},
    {"uid": "2", "Type": 3, "Amount": 2, "T_en": "Keys for your first boxes", "From": "Support",
     "Expire_Time": "12/31/2099 00:00:00"}]})"));
  // In this raw string the doubled backslash is a JSON escape, so the second notice's parsed text
  // holds a backslash followed by the letter n, not a line break. That notice has English text
  // only.
  Notice_Manager::inst->NoticeDataInit(nlohmann::json::parse(R"([
    {"Title": {"en": "Welcome", "kr": "환영합니다", "jp": "ようこそ", "ct": "歡迎"},
     "Description": {"en": "Summon, merge and defend!", "kr": "소환하고, 합치고, 지키세요!",
                     "jp": "召喚して、合成して、守ろう！", "ct": "召喚、合成、守護！"}},
    {"Title": {"en": "Spring festival"},
     "Description": {"en": "The meadow blooms!\\nEvery stage gives extra gold this week."}}])"));
}

}  // namespace

constexpr int kFlyInMiddle = 5;  // the fly-in's start anchor in the middle of the screen

int main(int argc, char** argv) {
  std::string screenshot;
  int frames = 0;
  int page = 2;
  // Matches none of the branches further down, so the bare page is shown.
  int popup = -2;
  int language = 0;
  CLI::App cli{"The lobby's pages and popups."};
  cli.add_option("--screenshot", screenshot, "Save a frame as this PNG");
  cli.add_option("--frames", frames, "Quit after this many frames");
  cli.add_option("--page", page, "0 Shop, 1 Deck, 2 Title, 3 Challenge, 4 Setting");
  cli.add_option("--popup", popup,
                 "A lobby popup by index, -1 for the warning popup, -3 for the store's sheet, "
                 "-4 for the star rewards, -5 for a new emergency call's arrival, -6 for the "
                 "package opening, -7 for the daily login reward, -8 for the account link's "
                 "question of which record to keep");
  // A length of 0 adds no days, which leaves the calendar at its shipped length.
  int login_days = 0, login_taken = 3;
  cli.add_option("--login-days", login_days,
                 "With --popup -7: a calendar this many days long (the shipped one repeated)");
  cli.add_option("--login-taken", login_taken, "With --popup -7: the days already taken");
  int shop_section = -1;
  cli.add_option("--shop-section", shop_section, "Scroll the Shop page to section 0 to 4");
  int package_taps = 0;
  cli.add_option("--package-taps", package_taps,
                 "With --popup -6: tap the package-opening popup this often, a second apart");
  // Registered as an option, so it takes a value, as in --owned true, while --linked is a bare
  // flag.
  bool owned = false;
  cli.add_option("--owned", owned, "The day's offers bought and refreshed, and both passes held");
  std::string product = "dia_3";
  cli.add_option("--product", product, "With --popup -3: the product on the store's sheet");
  bool linked = false;
  cli.add_flag("--linked", linked, "The settings page of an account linked to a social sign-in");
  cli.add_option("--lang", language, "0 English, 1 Korean, 2 Japanese, 3 Traditional Chinese");
  int league_view = 1;
  cli.add_option("--league", league_view, "The challenge page's view: 0 locked, 1 main, 2 map");
  int fly_in = -1;
  cli.add_option("--fly-in", fly_in,
                 "Reward tokens of this kind fly from the middle: 0 gold, 1 dia, 2 energy, 4 "
                 "soul pieces");
  CLI11_PARSE(cli, argc, argv);
  if (!screenshot.empty() && frames == 0) frames = 90;
  // Captures the options by value, so the callback works on its own copies of them.
  return RunShowcase({screenshot, frames}, [=](engine::World& world) {
    Create_Sound_Object(world);
    BuildLanguageManager(world);
    // Chosen before any page or popup is built. Numbers outside 0 to 3 go to the nearest language.
    LanguageManager::Instance()->ChangeLanguage(std::clamp(language, 0, 3));
    BuildLobbyServices(world);
    // The clock has to exist before the owned offers below are stamped with its time.
    world.CreateObject("ServerTime").AddComponent<ServerTime>();
    engine::Object& managers = world.CreateObject("Game_Data");
    managers.AddComponent<Data_Manager>();
    // The defaults go in first, because the name, currencies, stars and keys set further down
    // replace parts of them.
    managers.AddComponent<Player_Manager>().SetDefaultInfo();
    managers.AddComponent<Emergency_Manager>();
    managers.AddComponent<DayilyMission_Manager>();
    Player_Manager::inst->UserName = "Mira";
    Player_Manager::inst->ChangeUserName = true;  // named already: no name popup over the pages
    Player_Manager::inst->Gold = 12500;
    Player_Manager::inst->Dia = 340;
    platform::Preferences::Instance().SetBool("Card_Noti", true);
    // The league's opening is announced only when it is the popup asked for.
    platform::Preferences::Instance().SetBool("League Start", true);
    // The shipped season, with a standing read from the rankings and the stars that open it.
    auto& league = managers.AddComponent<League_Manager>();
    // Without the file the league gets an empty object, and with malformed text a discarded value,
    // so neither stops the gallery here.
    const auto seed = nlohmann::json::parse(
        engine::Assets::ReadFile("server/seed/league.json").value_or("{}"), nullptr, false);
    league.SetLeagueState(seed);
    league.InitLeagueInfo(seed);
    // Rivals for the boards; one name reads like markup, which the boards show as typed.
    const std::string rivals = R"([
        {"rank":1,"name":"Quill","deck":[{"index":16,"level":3},{"index":20,"level":3},{"index":3,"level":3},{"index":9,"level":3},
         {"index":25,"level":3}],"time":2105300},
        {"rank":2,"name":"<b>Noor</b>","deck":[{"index":1,"level":3},{"index":2,"level":3}],"time":1874020},
        {"rank":3,"name":"Mira","deck":[{"index":0,"level":3},{"index":5,"level":3},{"index":7,"level":3},{"index":11,"level":3},
         {"index":14,"level":3}],"time":1290410},
        {"rank":4,"name":"Tobi","deck":[],"time":998000},
        {"rank":5,"name":"Sela","deck":[],"time":640500}])";
    // The rival list is pasted into a full server reply. The player's own entry repeats rank 3 and
    // time 1290410 from the row named Mira, the name given to the player above, so the board and
    // the own standing agree.
    league.GetReadRankSuccess(0, 0, R"({"rankers":)" + rivals + R"(,"myRank":{"rank":3,
        "name":"Mira","deck":[],"time":1290410}})");
    // A second board with the same rivals, but the own entry now has a deck of five and a
    // different time.
    league.GetReadRankSuccess(0, 2, R"({"rankers":)" + rivals + R"(,"myRank":{"rank":3,
        "name":"Mira","deck":[{"index":0,"level":3},{"index":5,"level":3},{"index":7,"level":3},{"index":11,"level":3},{"index":14,"level":3}],
        "time":754321}})");
    // Fifteen stars from five stages, short of a part's clear and its announcement.
    if (league_view >= 1)
      Player_Manager::inst->Stage_Star.assign(1, {{3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    // Puts the player in the middle of a run. The map number 2 and the time 312450 are each stored
    // twice, in the player's record and in the league manager, and the two copies have to be
    // changed together.
    if (league_view == 2) {
      Player_Manager::inst->LeagueTimelabData.Open = true;
      Player_Manager::inst->LeagueTimelabData.MapIndex = 2;
      Player_Manager::inst->LeagueTimelabData.CurrentTime = 312450;
      Player_Manager::inst->LeagueTimelabData.Play = true;
      Player_Manager::inst->LeagueTimelabData.CheckReward[1] = true;
      league.LeagueTimelab_SelectIdx = 2;
      league.Current_Time = 312450;
    }
    if (owned) {
      Player_Manager::inst->VIP = Player_Manager::inst->VVIP = true;
      Player_Manager::inst->individual_Package.Buy = Player_Manager::inst->special_Package.Buy =
          true;
      // Both stamps are the current time, so the purchase and the refresh count as made today.
      Player_Manager::inst->Time_DayilyShop = ServerTime::inst->NowToString();
      Player_Manager::inst->Time_DayilyShop_Refresh = ServerTime::inst->NowToString();
      Player_Manager::inst->individual_Package.pack = 27;
      Player_Manager::inst->special_Package.pack = 26;
    }
    // Skipped when the table is missing, but unlike the seeds above it is parsed with exceptions
    // on, so malformed text throws.
    if (const auto table = engine::Assets::ReadFile("tables/Tower_Info.json"))
      Data_Manager::inst->SetData_Common_TowerInfo(nlohmann::json::parse(*table));
    // Mixes empty and filled counts, so both states of a box can be seen.
    Player_Manager::inst->BoxKey = {3, 1, 0, 2, 0, 5, 1, 0};
    // Done ahead of the first tick and of BuildLobby, so the lobby starts with the calendar
    // already loaded.
    if (popup == kDailyReward) FillDailyReward(world, login_days, login_taken);
    world.Tick(1.0 / 60);
    FillMailAndNotices();
    // There is no battle scene to go to from here, so the callback answers -1 whatever number it
    // is given.
    BuildLobby(world, {.battle_scene = [](int) { return -1; }});
    // Gives the new lobby a frame to start up before its hub is used below.
    world.Tick(1.0 / 60);
    Main_Manager& hub = *Main_Manager::inst;
    // The lobby's start rolled a call; its arrival would cover the page or popup looked at.
    if (popup != kEmergencyArrival)
      platform::Preferences::Instance().SetBool("EmergencyState", false);
    // Page numbers are held to the five layers, so 9 opens the settings page.
    hub.Main_Layer->SetLayerState(static_cast<Layer_State>(std::clamp(page, 0, 4)), true);
    if (linked)
      if (Setting* setting = world.FindComponent<Setting>(true)) setting->ShowSignIn(true);
    // The day's offers, as a new day rolls them.
    if (DayilyShop_Ctr* shop = hub.dayilyShop_Ctr.Get()) shop->Refresh_Item();
    // Follows the refresh, so the scroll happens with the day's offers already in the shop. The
    // default of -1 skips it.
    if (shop_section >= 0) hub.Main_Layer->FocusShop_Item(shop_section);
    // Stands apart from the chain below, where -1 matches nothing and also fails the closing test
    // for indices from 0 up.
    if (popup == kWarning)
      hub.Warring_Pop_On(LanguageManager::Instance()->translate("Server_unresponsive"));
    // These four share the prepared missions and go through one helper. The branches after it are
    // popups that need arguments or a call of their own, and any other index from 0 up ends in the
    // plain OpenPopup at the bottom. A popup that needs data therefore needs its own branch before
    // that one.
    if (popup == lobby_popup::kDayilyMission || popup == lobby_popup::kEmergency ||
        popup == kStarTrack || popup == kEmergencyArrival)
      ShowDailyThings(hub, popup);
    else if (popup == lobby_popup::kEmergencyOneMore)
      hub.EmergencyOneMorePop_On({}, {});
    else if (popup == lobby_popup::kMail)
      hub.Mail_Pop_On();
    else if (popup == lobby_popup::kNotice)
      hub.Notice_Pop_On();
    else if (popup == lobby_popup::kShortage)
      hub.Shortage_Dia_PopOn();
    else if (popup == lobby_popup::kGoods)
      hub.GoodsPop_On(0, 1, 10000, 500);
    else if (popup == lobby_popup::kProductTypeReward)
      hub.ProductTypeReward_Pop_On({{34, 3}, {0, 1500}}, nullptr, false);
    else if (popup == lobby_popup::kRewardDirection)
      hub.RewardItem_Direction_Pop_On(
          {Product_Type::PRODUCT_GOLD, Product_Type::PRODUCT_DIAKEY, Product_Type::PRODUCT_CARD_20,
           Product_Type::PRODUCT_SOULPIECE, Product_Type::PRODUCT_ENERGY},
          {5000, 2, 3, 40, 10});
    else if (popup == lobby_popup::kBuyCard)
      hub.BuyCardPop_On(Tower_Type(101), 5, 2000, nullptr);
    else if (popup == lobby_popup::kGetKey)
      hub.GetKeyPop_On(6, 2);
    else if (popup == lobby_popup::kKeyInfo)
      hub.KeyInfo_Pop_On();
    else if (popup == lobby_popup::kBossCollection)
      hub.BossCollection_Pop_On();
    else if (popup == lobby_popup::kBossInfo)
      hub.BossInfo_Pop_On(2, 1);
    else if (popup == lobby_popup::kRankAll)
      hub.RankAll_Pop_On();
    else if (popup == lobby_popup::kRankPart)
      hub.RankPart_Pop(2);
    else if (popup == lobby_popup::kSeasonReward)
      hub.LeagueSeasonReward_Pop_On();
    else if (popup == lobby_popup::kRewardDetail)
      hub.RewardDetail_Pop_On(1, true);
    else if (popup == lobby_popup::kLeagueBackWarring)
      hub.LeagueBackWarringPop_On(1);
    else if (popup == lobby_popup::kLeagueOpen) {
      // Works on the popup's component directly, and does nothing if the index has no object or
      // the object lacks the component.
      if (engine::Object* opening = hub.Popup(popup))
        if (auto* ui = opening->GetComponent<League_Open_UI>()) ui->OnAction();
    } else if (popup == kDailyReward) {
      // Found by component under the root objects, as the emergency arrival is, since this popup
      // has a negative code and no lobby index.
      for (engine::Object* root : world.Roots())
        if (auto* daily = root->GetComponentInChildren<DailyRewardPop>(true)) daily->OnPopup();
    } else if (popup == kLinkChoice) {
      // The question is raised through a callback that may be unset, in which case nothing opens.
      // The two records differ in every number, so the sides are easy to tell apart.
      if (DBHelper::screens.link_choice)
        DBHelper::screens.link_choice({Account_Summary{"Mirabelle", 1040, 50, 4, 2},
                                       Account_Summary{"", 123456, 2400, 37, 61}});
    } else if (popup == kStoreSheet) {
      // Asks for the purchase as a shop button would, but with null for both callbacks, so nothing
      // here reacts to its result.
      if (Purchase_Store* store = Purchase_Store::inst.Get()) store->Buy(product, nullptr, nullptr);
    } else if (popup == kPackageOpening) {
      Package_Manager* opening = Package_Manager::inst.Get();
      // The package is filled before any tap is scheduled, so OpenItem has something to open.
      opening->AfterPackage({{0, 60000}, {1, 2500}, {2, 3}, {3, 3}, {4, 3}, {6, 2}, {1000, 1}});
      // Tap i comes 1.6 + i seconds in, so three taps fall at 1.6, 2.6 and 3.6 seconds. The 90
      // frames a screenshot gets by default last 1.5 seconds at 60 a second, so --frames must be
      // raised to catch even the first tap.
      for (int i = 0; i < package_taps; ++i)
        engine::tween::Delay(*opening, 1.6f + float(i)).OnComplete([] {
          // Looks the manager up again when the delay ends and does not hold on to the earlier
          // pointer, since it may be gone by then.
          if (Package_Manager* m = Package_Manager::inst.Get()) m->OpenItem();
        });
    } else if (popup >= 0)
      hub.OpenPopup(popup);
    // Independent of the popup chain, so the tokens can fly over a page or over an open popup.
    if (fly_in >= 0)
      if (Bezier_Controller* fly = Bezier_Controller::inst.Get())
        fly->StartBezier_One(fly_in, kFlyInMiddle, fly_in);
  });
}
