#include "Economy_Run.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Economy_Visits.h"
#include "Game_Session.h"
#include "Step_Runner.h"
#include "app/scenes/SceneList.h"
#include "cards/RewardBoxManager.h"
#include "core/records/UserRecord.h"
#include "data/Player_Manager.h"
#include "economy/Standin_Store.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "lobby/Warring_Pop.h"
#include "online/Firebase_Manager.h"
#include "platform/Preferences.h"
#include "server/Store.h"

namespace {

using nlohmann::json;

// Real time the game may take for a step's requests to settle.
constexpr double kSettleWallSeconds = 30.0;
// Quiet frames after the last request, for the saves that an answer sets off.
constexpr int kQuietFrames = 30;

double WallSeconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Nothing that the game sends is on its way: no save, no grant, no store receipt, no spinner.
bool NothingInFlight() {
  const Firebase_Manager* db = Firebase_Manager::inst.Get();
  const RewardBoxManager* grants = RewardBoxManager::inst.Get();
  if (!db || db->PendingRequests() > 0) return false;
  if (grants && (grants->InFlight() || grants->Unsettled())) return false;
  if (const auto* store = db->world().FindComponent<Standin_Store>();
      store && (store->InFlight() || store->HasUnsettled()))
    return false;
  const LoadingPop* overlay = LoadingPop::inst.Get();
  return !(overlay && overlay->Waitting_Pop && overlay->Waitting_Pop->ActiveInHierarchy());
}

// Every field of a record as "path = value" leaves, in key order.
void Leaves(const json& value, const std::string& path,
            std::vector<std::pair<std::string, json>>& out) {
  if (value.is_object() && !value.empty()) {
    for (auto it = value.begin(); it != value.end(); ++it)
      Leaves(it.value(), path + "/" + it.key(), out);
  } else if (value.is_array() && !value.empty()) {
    for (size_t i = 0; i < value.size(); ++i) Leaves(value[i], path + "/" + std::to_string(i), out);
  } else {
    out.emplace_back(path, value);
  }
}

// The first field in which the copy in memory differs from the stored record, read back through
// the record's own reader so that a key the store lacks counts as its default; empty when none.
std::string FirstDifference(const core::UserRecord& memory, const json& stored,
                            const std::vector<std::string>& unsaved) {
  if (!stored.is_object()) return "the server has no record for the player";
  core::UserRecord read;
  from_json(stored, read);
  const json mine = memory, theirs = read;
  std::vector<std::pair<std::string, json>> a, b;
  Leaves(mine, "", a);
  Leaves(theirs, "", b);
  const auto skipped = [&](const std::string& path) {
    for (const std::string& prefix : unsaved)
      if (path.starts_with(prefix) || path + "/" == prefix) return true;
    return false;
  };
  std::erase_if(a, [&](const auto& leaf) { return skipped(leaf.first); });
  std::erase_if(b, [&](const auto& leaf) { return skipped(leaf.first); });
  size_t i = 0;
  for (; i < a.size() && i < b.size(); ++i) {
    if (a[i].first != b[i].first)
      return fmt::format("{} in memory, {} stored", a[i].first, b[i].first);
    if (a[i].second != b[i].second)
      return fmt::format("{}: {} in memory, {} stored", a[i].first, a[i].second.dump(),
                         b[i].second.dump());
  }
  if (i < a.size()) return fmt::format("{} is in memory only", a[i].first);
  if (i < b.size()) return fmt::format("{} is stored only", b[i].first);
  return {};
}

class Economy {
 public:
  Economy(const Economy_Run::Options& options, std::filesystem::path folder)
      : options_(options), folder_(std::move(folder)) {}

  // Starts the game on the folder and waits for the lobby; a message on failure.
  std::string Start() {
    runner_.reset();
    session_.reset();
    std::string error;
    session_ = Game_Session::Start(
        {.seed = options_.seed, .pictures = !options_.shots.empty(), .folder = folder_}, error);
    if (!session_) return "the game could not start: " + error;
    // A guest on a device that has had the lesson and seen the league's opening.
    platform::Preferences& prefs = platform::Preferences::Instance();
    prefs.SetInt("LoginType", 1);
    prefs.SetBool("TutorialPlay", true);
    prefs.SetBool("League Start", true);
    prefs.Save();
    runner_ = std::make_unique<Step_Runner>(
        *session_, [this](const std::string& fault) { faults_.push_back(step_ + ": " + fault); });
    session_->World().LoadScene(kTitleScene);
    if (!runner_->Make(Until("the lobby", economy_visits::LobbyReady, 60.0))) return Faults();
    return {};
  }

  // Makes one step, waits until its requests settle and compares.
  std::string Make(const Tour_Visit& visit) {
    step_ = visit.name;
    if (!runner_->Steps(visit.there) || !runner_->Steps(visit.back)) {
      if (options_.dump) runner_->Dump(visit.name);
      Shot(visit.name + "-fault");
      return Faults();
    }
    if (options_.dump) runner_->Dump(visit.name);
    Shot(visit.name);
    if (std::string problem = Settle(); !problem.empty()) return problem;
    if (std::string problem = Compare(); !problem.empty())
      return fmt::format("after {}: {}", visit.name, problem);
    done_.push_back(visit.name);
    return {};
  }

  std::string Settle() {
    const auto started = std::chrono::steady_clock::now();
    for (int quiet = 0; quiet < kQuietFrames;) {
      quiet = NothingInFlight() ? quiet + 1 : 0;
      runner_->Frame();
      if (WallSeconds(started) > kSettleWallSeconds)
        return fmt::format("{}: the requests did not settle within {:.0f} s", step_,
                           kSettleWallSeconds);
    }
    return {};
  }

  // Fields that the game's loader leaves as they are in memory instead of reading them from the
  // record (the package weights, which nothing reads, and the star total), so a fresh start
  // does not hold the stored values there. The run names them in its report.
  static const std::vector<std::string>& NotLoaded() {
    static const std::vector<std::string> fields = {"/Pack_Weight/", "/Total_Star"};
    return fields;
  }

  std::string Compare(bool restarted = false) {
    const Player_Manager* player = Player_Manager::inst.Get();
    const Firebase_Manager* db = Firebase_Manager::inst.Get();
    if (!player || !db) return "the game has no profile";
    std::string error;
    auto store = server::Store::Open(folder_ / "server" / "morvandel.db", &error);
    if (!store) return "the server's store could not be read: " + error;
    const json stored = store->Read(server::Instance::User, {"User_Info", db->UserId()});
    // A season that began since the record was stored moves the league save in memory at
    // sign-in, and the next tier claim stores the move; the game marks it as not yet saved.
    std::vector<std::string> unsaved;
    if (restarted) unsaved = NotLoaded();
    if (player->SeasonResetUnsaved)
      for (const char* field : {"/LeagueTimelabData/Season", "/LeagueTimelabData/SeasonReward/"})
        unsaved.push_back(field);
    return FirstDifference(*player, stored, unsaved);
  }

  void Shot(const std::string& name) {
    if (options_.shots.empty()) return;
    std::string error;
    const auto file = options_.shots / fmt::format("{:02}-{}.png", ++shots_, name);
    if (!session_->Shot(file, error))
      std::fprintf(stderr, "could not save %s: %s\n", file.c_str(), error.c_str());
  }

  // What could not be made, and what was on screen then.
  std::string Faults() const {
    std::string all;
    for (const std::string& fault : faults_) all += (all.empty() ? "" : "; ") + fault;
    if (all.empty()) all = step_ + " could not be made";
    std::string open;
    if (const Main_Manager* hub = Main_Manager::inst.Get())
      for (int index = 0; index < lobby_popup::kCount; ++index)
        if (hub->PopupActive(index)) open += fmt::format(" {}", hub->Popup(index)->Name());
    const LoadingPop* overlay = LoadingPop::inst.Get();
    if (overlay && overlay->Waitting_Pop && overlay->Waitting_Pop->ActiveInHierarchy())
      open += " the wait spinner";
    if (overlay && overlay->LoadingPanel && overlay->LoadingPanel->ActiveInHierarchy())
      open += " the loading screen";
    if (const Main_Manager* hub = Main_Manager::inst.Get();
        hub && hub->warring_Pop && hub->warring_Pop->object().ActiveInHierarchy() &&
        hub->warring_Pop->contents_text)
      open += " the warning \"" + hub->warring_Pop->contents_text->GetText() + "\"";
    return open.empty() ? all : all + " (open:" + open + ")";
  }

  void Finish() {
    runner_.reset();
    session_.reset();
  }

  const std::vector<std::string>& Done() const { return done_; }
  void Note(std::string step) { done_.push_back(std::move(step)); }
  void SetStep(std::string step) { step_ = std::move(step); }

 private:
  const Economy_Run::Options& options_;
  std::filesystem::path folder_;
  std::unique_ptr<Game_Session> session_;
  std::unique_ptr<Step_Runner> runner_;
  std::vector<std::string> faults_, done_;
  std::string step_ = "the start";
  int shots_ = 0;
};

}  // namespace

CLI::App& Economy_Run::AddTo(CLI::App& app, Options& options) {
  CLI::App& cmd = *app.add_subcommand(
      "economy", "Buy, open, level up and claim in the lobby, checking the stored record");
  cmd.add_option("--seed", options.seed, "Seed of the world's randomness");
  cmd.add_option("--shots", options.shots, "Save a picture after each step in this folder");
  cmd.add_flag("--dump", options.dump, "List the buttons on screen after each step");
  return cmd;
}

int Economy_Run::Run(const Options& options) {
  const auto started = std::chrono::steady_clock::now();
  if (!Game_Session::MakeShotsFolder(options.shots)) return 1;
  const Game_Session::Run_Folder run_folder;
  const std::filesystem::path& folder = run_folder.path();
  if (folder.empty()) return 1;

  Economy economy(options, folder);
  const auto fail = [&](const std::string& problem) {
    nlohmann::json line = {{"result", "fault"}, {"problem", problem}, {"steps", economy.Done()}};
    std::printf("%s\n", line.dump().c_str());
    economy.Finish();
    return 1;
  };
  if (std::string problem = economy.Start(); !problem.empty()) return fail(problem);
  for (const Tour_Visit& visit : economy_visits::Steps(folder))
    if (std::string problem = economy.Make(visit); !problem.empty()) return fail(problem);

  // The same data folder and server, a new run of the game: what it loads is what it had.
  economy.SetStep("the restart");
  if (std::string problem = economy.Start(); !problem.empty()) return fail(problem);
  if (std::string problem = economy.Settle(); !problem.empty()) return fail(problem);
  if (std::string problem = economy.Compare(true); !problem.empty())
    return fail("after the restart: " + problem);
  economy.Note("restart");
  economy.Finish();
  nlohmann::json line = {{"result", "ok"},
                         {"steps", economy.Done()},
                         {"not_loaded_at_restart", Economy::NotLoaded()},
                         {"wall_seconds", std::round(WallSeconds(started) * 10.0) / 10.0}};
  std::printf("%s\n", line.dump().c_str());
  return 0;
}
