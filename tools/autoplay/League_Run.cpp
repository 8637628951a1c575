#include "League_Run.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "Game_Session.h"
#include "Pointer_Gesture.h"
#include "Stage_Player.h"
#include "app/scenes/SceneList.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/monsters/Monster_Ctr.h"
#include "core/records/Tower_Info.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/missions/EmergencyOpen.h"
#include "economy/rewards/DailyRewardPop.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "league/League_End_Pop.h"
#include "league/League_Manager.h"
#include "league/League_Tab.h"
#include "league/League_Timelab.h"
#include "league/League_Timelab_Map.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"
#include "platform/HttpSystem.h"
#include "platform/Preferences.h"

namespace {

constexpr int kDeckLength = 5;
constexpr int kChallengePage = 3;
constexpr int kStarsPerStage = 3;
constexpr int kSettleFrames = 45;       // a page swipe or a popup's scale-in
constexpr double kStepSeconds = 120.0;  // game seconds each step of the way may take
constexpr const char* kPlayerName = "Autoplay";
// A frame of a real device lasts a sixtieth of a second of wall time, in which the server
// answers; the virtual clock runs much faster, so each frame with a transfer open (the
// listeners' streams stay open) gives the network up to this long first.
constexpr double kNetworkWait = 0.001;

// One frame, after the network's share of real time.
void Step(Game_Session& session) {
  platform::Http& http = platform::HttpSystem::Of(session.World()).http();
  if (http.ActiveTransfers() > 0) http.WaitForActivity(kNetworkWait);
  session.Step();
}

double WallSeconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Runs frames until `done` holds; false after `seconds` of game time.
bool StepUntil(Game_Session& session, const std::function<bool()>& done, double seconds) {
  const double until = session.GameSeconds() + seconds;
  while (!done()) {
    if (session.GameSeconds() > until) return false;
    Step(session);
  }
  return true;
}

void Settle(Game_Session& session) {
  for (int i = 0; i < kSettleFrames; ++i) Step(session);
}

// A press and release on a control, as a finger makes it; false when something covers it.
bool Tap(Game_Session& session, engine::Object& control) {
  const glm::vec2 at = session.ScreenPointOfControl(control);
  for (const engine::Object* hit = session.Under(at); hit; hit = hit->Parent())
    if (hit == &control) {
      Pointer_Gesture tap = Pointer_Gesture::Tap(at);
      while (tap.Feed(session)) Step(session);
      Step(session);
      return true;
    }
  return false;
}

// What a player who came this far has: the story's first part cleared with every star, a name,
// the cards at `level` and the deck asked for. A message on failure.
std::string PrepareProfile(const League_Run::Options& options) {
  Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!player || !data) return "the lobby found no profile";
  if (player->Stage_Star.empty()) return "the profile has no stage stars";
  for (int& star : player->Stage_Star.front().Stars) star = kStarsPerStage;
  player->UserName = kPlayerName;
  player->ChangeUserName = true;
  for (core::UserCard& card : player->UserCard) card.Level = options.level;
  if (!options.deck.empty()) {
    std::vector<int> deck;
    for (int index : options.deck) {
      const core::Tower_Info* found = nullptr;
      for (const auto& info : data->TowerInfo_List)
        if (info && info->Develop_Idx == index) found = info.get();
      if (!found) return fmt::format("--deck: there is no card {}", index);
      deck.push_back(static_cast<int>(found->Type));
    }
    player->SelectDeck = 0;
    player->Deck_1 = deck;
  }
  if (DBHelper* saves = DBHelper::inst.Get()) {
    saves->SaveUserWorld();
    saves->ChangeUserName();
  }
  return {};
}

// What the lobby hands a returning player at its start, taken as a player takes it: the day's
// login reward over its calendar, the league's opening announcement (its button wakes once it
// has played) and an emergency call's arrival, which leaves by itself. Done once the lobby has
// been quiet for a few seconds.
void QuietLobby(Game_Session& session, Main_Manager& hub) {
  constexpr int kQuietFrames = 180, kMostFrames = 60 * 60;
  int quiet = 0;
  for (int frame = 0; frame < kMostFrames && quiet < kQuietFrames; ++frame) {
    engine::Object* button = nullptr;
    bool busy = false;
    if (hub.PopupActive(lobby_popup::kProductTypeReward)) {
      busy = true;
      if (engine::Object* popup = hub.Popup(lobby_popup::kProductTypeReward))
        button = Game_Session::ButtonLabelled(*popup, "Reward_Next");
    } else if (hub.PopupActive(lobby_popup::kLeagueOpen)) {
      busy = true;
      if (engine::Object* popup = hub.Popup(lobby_popup::kLeagueOpen))
        button = Game_Session::ButtonLabelled(*popup, "League_Open_Ok");
    } else {
      for (engine::Object* root : hub.world().Roots()) {
        if (auto* daily = root->GetComponentInChildren<DailyRewardPop>(true);
            daily && daily->btn_end && daily->btn_end->object().ActiveInHierarchy()) {
          busy = true;
          button = &daily->btn_end->object();
        }
        if (auto* call = root->GetComponentInChildren<EmergencyOpen>(true);
            call && call->bg && call->bg->object().ActiveInHierarchy())
          busy = true;
      }
    }
    quiet = busy ? 0 : quiet + 1;
    if (button && button->GetComponent<engine::Button>() &&
        button->GetComponent<engine::Button>()->interactable && frame % 30 == 0)
      Tap(session, *button);
    Step(session);
  }
}

// From the lobby's first frame to the battle scene of league part `map`, by the pointer.
std::string EnterLeague(Game_Session& session, const League_Run::Options& options) {
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub) return "the lobby did not open";
  hub->HidePopup(lobby_popup::kNickname, false);  // the name was given above
  if (League_Tab* tab = hub->LeagueTab.Get()) tab->InitCheckLayer();
  Settle(session);
  QuietLobby(session, *hub);
  if (hub->Bottom_Bttns.size() <= static_cast<size_t>(kChallengePage) ||
      !Tap(session, *hub->Bottom_Bttns[kChallengePage])) {
    std::string path;
    for (const engine::Object* o =
             session.Under(session.ScreenPointOfControl(*hub->Bottom_Bttns[kChallengePage]));
         o; o = o->Parent())
      path = std::string(o->Name()) + "/" + path;
    return "the challenge tab could not be pressed: " + path;
  }
  Settle(session);
  League_Timelab* main = hub->LeagueTimelab_Main.Get();
  if (!main || !main->object().ActiveInHierarchy()) return "the league's main view is not shown";
  engine::Text* rank = main->Tx_PartRank[static_cast<size_t>(options.map - 1)].Get();
  engine::Object* banner = rank ? rank->object().Parent() : nullptr;
  while (banner && !banner->GetComponent<engine::Button>()) banner = banner->Parent();
  if (!banner || !Tap(session, *banner)) return "the league part's banner could not be pressed";
  Settle(session);
  engine::Object* page = hub->LeagueTab ? &hub->LeagueTab->object() : nullptr;
  engine::Object* join = page ? Game_Session::ButtonLabelled(*page, "League_Enter") : nullptr;
  if (!join || !Tap(session, *join)) return "the join confirmation could not be answered";
  Settle(session);
  League_Timelab_Map* map = hub->TimelabMap.Get();
  if (!map || !map->Play_Btn || !Tap(session, *map->Play_Btn))
    return "the map view's play button could not be pressed";
  const int scene = 5 + options.map;
  if (!StepUntil(
          session, [&] { return session.World().ActiveScene() == scene && Ingame_Manager::inst; },
          kStepSeconds))
    return "the league battle did not start";
  return {};
}

// The lobby stands, with the league's data loaded.
bool InLobby(const engine::World& world) {
  return world.ActiveScene() == kLobbyScene && Main_Manager::inst &&
         Main_Manager::inst->LeagueTab && League_Manager::inst &&
         !League_Manager::inst->LeagueInfo.MapIdx.empty();
}

// The end popup has played its whole result and offers the way home.
bool ResultPlayed() {
  const Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (!hub || !hub->League || hub->Popup_List.size() <= Ingame_Manager::kPopLeagueEnd) return false;
  const engine::Object* popup = hub->Popup_List[Ingame_Manager::kPopLeagueEnd].Get();
  const auto* end = popup ? popup->GetComponent<League_End_Pop>() : nullptr;
  return end && end->Finished();
}

}  // namespace

CLI::App& League_Run::AddTo(CLI::App& app, Options& options) {
  CLI::App& cmd = *app.add_subcommand("league", "Play one league run from the lobby");
  cmd.add_option("--map", options.map, "League part")->required()->check(CLI::Range(1, 3));
  cmd.add_option("--level", options.level, "Level of every card")->check(CLI::Range(1, 15));
  cmd.add_option("--deck", options.deck, "Five card indices")
      ->delimiter(',')
      ->expected(kDeckLength)
      ->check(CLI::Range(0, 29));
  cmd.add_option("--seed", options.seed, "Seed of the world's randomness");
  cmd.add_option("--shot", options.shot, "Save a picture of the run's result as this PNG");
  return cmd;
}

bool League_Run::ReachLobby(Game_Session& session) {
  platform::Preferences& prefs = platform::Preferences::Instance();
  prefs.SetInt("LoginType", 1);
  prefs.SetBool("TutorialPlay", true);
  prefs.SetBool("League Start", true);
  engine::World& world = session.World();
  world.LoadScene(kTitleScene);
  if (!StepUntil(
          session, [&] { return InLobby(world); }, kStepSeconds))
    return false;
  Settle(session);
  return true;
}

void League_Run::TakeLobbyAnnouncements(Game_Session& session) {
  if (Main_Manager* hub = Main_Manager::inst.Get()) QuietLobby(session, *hub);
}

std::string League_Run::Enter(Game_Session& session, const Options& options) {
  if (std::string problem = PrepareProfile(options); !problem.empty()) return problem;
  return EnterLeague(session, options);
}

int League_Run::Run(const Options& options) {
  const auto started = std::chrono::steady_clock::now();
  std::string error;
  auto session =
      Game_Session::Start({.seed = options.seed, .pictures = !options.shot.empty()}, error);
  if (!session) {
    std::fprintf(stderr, "the game could not start: %s\n", error.c_str());
    return 1;
  }
  engine::World& world = session->World();
  if (!ReachLobby(*session)) {
    std::fprintf(stderr, "the game did not reach the lobby\n");
    return 1;
  }
  if (std::string problem = Enter(*session, options); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  const double run_started = session->GameSeconds();
  Stage_Player player(*session, {});
  bool shot_taken = options.shot.empty();
  while (!player.Done()) {
    if (!shot_taken && ResultPlayed()) {
      shot_taken = true;
      for (int i = 0; i < kSettleFrames; ++i) Step(*session);  // the home button pops in
      std::string shot_error;
      if (!session->Shot(options.shot, shot_error))
        std::fprintf(stderr, "--shot: %s\n", shot_error.c_str());
    }
    player.Act();
    Step(*session);
    if (session->GameSeconds() - run_started > kGameSecondsLimit) {
      const Ingame_Manager* hub = Ingame_Manager::inst.Get();
      const auto shown = [hub](size_t popup) {
        return hub && popup < hub->Popup_List.size() && hub->Popup_List[popup] &&
               hub->Popup_List[popup]->ActiveInHierarchy();
      };
      std::fprintf(stderr,
                   "the run did not end within %.0f game seconds (scene %d, buff picker %d, "
                   "ended %d, end popup %d, live monsters %zu)\n",
                   kGameSecondsLimit, world.ActiveScene(),
                   shown(Ingame_Manager::kPopLeagueStartBuff), hub && hub->EndGame,
                   shown(Ingame_Manager::kPopLeagueEnd),
                   hub && hub->Monster_Ctr ? hub->Monster_Ctr->listLiveMonsters.size() : 0);
      return 2;
    }
  }
  const double run_seconds = session->GameSeconds() - run_started;
  // Back in the lobby: the run's time stands on the part's board under the player's name.
  const Stage_Player::Report& report = player.Result();
  StepUntil(
      *session, [&] { return InLobby(world); }, kStepSeconds);
  const League_Manager* league = League_Manager::inst.Get();
  const Rank_Data* mine = league ? league->Get_MyRankData(options.map) : nullptr;
  const std::vector<Rank_Data>* board =
      league ? league->GetRank_Datas(10000 + options.map) : nullptr;
  bool listed = false;
  if (board)
    for (const Rank_Data& entry : *board)
      listed = listed || (entry.name == kPlayerName && entry.time == report.league_ms);
  const bool ranked = report.outcome == Stage_Player::Outcome::kRunOver && mine &&
                      mine->rank >= 1 && mine->time == report.league_ms && listed;
  nlohmann::json line = {{"result", ranked ? "ranked" : "unranked"},
                         {"map", options.map},
                         {"time_ms", report.league_ms},
                         {"time", League_Manager::TimeToString(report.league_ms)},
                         {"rank", mine ? mine->rank : 0},
                         {"run_game_seconds", std::round(run_seconds * 100.0) / 100.0},
                         {"wall_seconds", std::round(WallSeconds(started) * 1000.0) / 1000.0}};
  std::printf("%s\n", line.dump().c_str());
  return 0;
}
