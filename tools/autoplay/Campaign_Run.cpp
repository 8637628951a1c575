#include "Campaign_Run.h"

#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "Stage_Child.h"
#include "engine/assets/Assets.h"
#include "lobby/map/Lobby_Tables.h"

namespace {

constexpr int kStagesPerPart = 15;
constexpr int kDeckLength = 5;

// What a player owns. A new player has the five starter cards; gold boxes bring magic cards,
// dia boxes unique ones and soul boxes legends, so a player whose cards stand at a higher
// level has also put better cards in the deck: from level 1 each level raises one more slot of
// the deck by a grade, the first slot first (level 6: five magic cards, level 11: five unique
// ones, level 12: the first legend). A player cannot own a grade before the stage where its
// boxes start to come: only the starter cards before stage 1-3, magic cards in part 1, unique
// ones in part 2, legends from part 3.
constexpr int kTopGrade = 3;
struct Grade_Step {
  int from;       // the stage as part * 100 + stage
  int max_grade;  // -1: only the starter cards
};
constexpr Grade_Step kGradeByStage[] = {{101, -1}, {103, 1}, {201, 2}, {301, kTopGrade}};
constexpr int kStarterCards = 5;  // card indices 0 to 4
// The feed and the copy unit are worth what the player makes of them by hand; the stage player
// never feeds nor copies, so it leaves them at home.
constexpr int kHandOnlyTypes[] = {311, 312};

struct Card {
  int index;
  int type;
  int grade;
  int attack;
};

const std::vector<Card>& Cards() {
  static const std::vector<Card> cards = [] {
    std::vector<Card> list;
    const auto text = engine::Assets::ReadFile("tables/Tower_Info.json");
    const auto rows = nlohmann::json::parse(text.value_or("[]"), nullptr, false);
    if (rows.is_array())
      for (const auto& row : rows)
        list.push_back({row.value("Develop_Idx", -1), row.value("Type", -1), row.value("Grade", 0),
                        row.value("Att_Base", 0)});
    return list;
  }();
  return cards;
}

int MaxGrade(Campaign_Run::Stage_Id id) {
  int grade = -1;
  for (const Grade_Step& step : kGradeByStage)
    if (step.from <= id.part * 100 + id.stage) grade = step.max_grade;
  return grade;
}

// The grade of deck slot `slot` at `level`: the level's raises go round the five slots.
int SlotGrade(int slot, int level) {
  const int raises = level - 1;
  return std::min(raises > slot ? (raises - slot + kDeckLength - 1) / kDeckLength : 0, kTopGrade);
}

// One battle of the campaign, running as a child process.
struct Battle {
  pid_t pid = -1;
  size_t stage = 0;  // index into the stage list
  int level = 0;
  int seed = 0;
  std::filesystem::path out{};
};

// Set by an interrupt or a termination: the campaign stops its battles and ends.
volatile sig_atomic_t stop_requested = 0;
void RequestStop(int) {
  stop_requested = 1;
}

// The search of one stage: the highest level known to lose and the lowest known to win.
struct Stage_Search {
  Campaign_Run::Stage_Id id;
  std::pair<int, int> bans{};
  int lost_at = Campaign_Run::kMinLevel - 1;
  int won_at = Campaign_Run::kMaxLevel + 1;
  int level = 0;     // the level being tried; 0 before the first
  int launched = 0;  // seeds of this level started
  int wins = 0;      // and their results so far
  int losses = 0;
  bool done = false;
  std::map<int, std::string> tried{};  // level: "wins/seeds played"
  std::vector<std::string> errors{};
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

std::optional<std::pair<int, int>> ParseRange(const std::string& text) {
  int first = 0, last = 0;
  char dash = 0;
  std::istringstream in(text);
  if (!(in >> first)) return std::nullopt;
  if (in >> dash) {
    if (dash != '-' || !(in >> last)) return std::nullopt;
  } else {
    last = first;
  }
  return std::pair(first, last);
}

std::string DeckText(const std::vector<int>& deck) {
  std::string text;
  for (int card : deck) text += (text.empty() ? "" : ",") + std::to_string(card);
  return text;
}

// Where the search goes next; 0 when the stage is decided. The first guess is usually close
// (the stage before, or an earlier campaign), so its neighbour comes next; after that the
// search halves what is left between the highest level lost and the lowest won.
int NextLevel(const Stage_Search& search) {
  if (search.won_at == search.lost_at + 1) return 0;
  if (search.tried.size() == 1)
    return search.won_at <= Campaign_Run::kMaxLevel ? search.won_at - 1 : search.lost_at + 1;
  return (search.lost_at + search.won_at) / 2;
}

nlohmann::json Line(const Stage_Search& search) {
  nlohmann::json tried = nlohmann::json::object();
  for (const auto& [level, score] : search.tried) tried[std::to_string(level)] = score;
  nlohmann::json line = {
      {"part", search.id.part},
      {"stage", search.id.stage},
      {"level", search.won_at <= Campaign_Run::kMaxLevel ? nlohmann::json(search.won_at)
                                                         : nlohmann::json(nullptr)},
      {"deck", Campaign_Run::DeckFor(search.id, std::min(search.won_at, Campaign_Run::kMaxLevel),
                                     search.bans)},
      {"bans", {search.bans.first, search.bans.second}},
      {"tried", tried},
      {"wall_seconds",
       std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - search.started)
                      .count())}};
  if (!search.errors.empty()) line["errors"] = search.errors;
  return line;
}

}  // namespace

bool Campaign_Run::Deckable(int type) {
  return std::find(std::begin(kHandOnlyTypes), std::end(kHandOnlyTypes), type) ==
         std::end(kHandOnlyTypes);
}

std::vector<int> Campaign_Run::DeckFor(Stage_Id id, int level, std::pair<int, int> bans) {
  const int max_grade = MaxGrade(id);
  const auto allowed = [&](const Card& card) {
    const bool owned = max_grade < 0 ? card.index < kStarterCards : card.grade <= max_grade;
    return owned && Deckable(card.type) && card.type != bans.first && card.type != bans.second;
  };
  // Each slot takes the strongest card of its grade not yet in the deck, or of the grade below
  // when bans or the stage leave none.
  std::vector<int> deck;
  for (int slot = 0; slot < kDeckLength; ++slot) {
    const Card* best = nullptr;
    for (int grade = SlotGrade(slot, level); grade >= 0 && !best; --grade)
      for (const Card& card : Cards())
        if (card.grade == grade && allowed(card) &&
            std::find(deck.begin(), deck.end(), card.index) == deck.end() &&
            (!best || card.attack > best->attack))
          best = &card;
    if (best) deck.push_back(best->index);
  }
  return deck;
}

CLI::App& Campaign_Run::AddTo(CLI::App& app, Options& options) {
  CLI::App& cmd = *app.add_subcommand(
      "campaign", "Find the lowest card level that wins each story stage on most seeds");
  cmd.add_option("--parts", options.parts, "A part or a range of parts, such as 1-5");
  cmd.add_option("--stages", options.stages, "Only these stages, such as 1-1,5-10")->delimiter(',');
  cmd.add_option("--seeds", options.seeds, "Seeds played at each level")->check(CLI::Range(1, 15));
  cmd.add_option("--jobs", options.jobs, "Battles played at once")->check(CLI::Range(1, 16));
  cmd.add_option("--speed", options.speed, "Battle speed, 1 to 3")->check(CLI::Range(1, 3));
  cmd.add_option("--guess", options.guess, "Level tried first; later stages start at the last")
      ->check(CLI::Range(kMinLevel, kMaxLevel));
  cmd.add_option("--from", options.from,
                 "JSON lines of an earlier campaign: each stage starts at the level found there")
      ->check(CLI::ExistingFile);
  return cmd;
}

int Campaign_Run::Run(const Options& options, const std::string& self) {
  std::vector<Stage_Id> ids;
  if (!options.stages.empty()) {
    for (const std::string& text : options.stages) {
      const auto pair = ParseRange(text);
      if (!pair || pair->first < 1 || pair->first > Lobby_Tables::kParts || pair->second < 1 ||
          pair->second > kStagesPerPart) {
        std::fprintf(stderr, "--stages: %s is not a stage such as 2-7\n", text.c_str());
        return 1;
      }
      ids.push_back({pair->first, pair->second});
    }
  } else {
    const auto parts = ParseRange(options.parts);
    if (!parts || parts->first < 1 || parts->second > Lobby_Tables::kParts ||
        parts->first > parts->second) {
      std::fprintf(stderr, "--parts: %s is not a part nor a range of parts 1 to 5\n",
                   options.parts.c_str());
      return 1;
    }
    for (int part = parts->first; part <= parts->second; ++part)
      for (int stage = 1; stage <= kStagesPerPart; ++stage) ids.push_back({part, stage});
  }

  Lobby_Tables tables;
  tables.Load_BenCard();
  std::vector<Stage_Search> searches;
  for (const Stage_Id id : ids) {
    Stage_Search search{.id = id, .bans = tables.BannedCards(id.part, id.stage)};
    for (int level = kMinLevel; level <= kMaxLevel; ++level)
      if (DeckFor(id, level, search.bans).size() != kDeckLength) {
        std::fprintf(stderr, "stage %d-%d leaves no deck of five\n", id.part, id.stage);
        return 1;
      }
    searches.push_back(std::move(search));
  }

  // Earlier results, as first guesses.
  std::map<std::pair<int, int>, int> earlier;
  if (!options.from.empty()) {
    std::ifstream in(options.from);
    for (std::string text; std::getline(in, text);) {
      if (text.empty() || text.front() != '{') continue;
      const auto line = nlohmann::json::parse(text, nullptr, false);
      if (line.is_object() && line.contains("level") && line["level"].is_number_integer())
        earlier[{line.value("part", 0), line.value("stage", 0)}] = line["level"].get<int>();
    }
  }

  std::error_code ec;
  const auto folder = std::filesystem::temp_directory_path() /
                      fmt::format("morvandel-campaign-{}", static_cast<int>(getpid()));
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "no folder for the battles: %s\n", ec.message().c_str());
    return 1;
  }

  const int need = options.seeds / 2 + 1;  // most seeds
  std::vector<Battle> running;
  size_t next_stage = 0;  // the first stage not yet started
  int last_level = options.guess;
  int battles = 0;
  const auto guess = [&](const Stage_Search& search) {
    // The stage's own earlier level, else the one that won the latest decided stage.
    const auto it = earlier.find({search.id.part, search.id.stage});
    return std::clamp(it != earlier.end() ? it->second : last_level, kMinLevel, kMaxLevel);
  };
  const auto launch = [&](size_t index) {
    Stage_Search& search = searches[index];
    const int seed = ++search.launched;
    Battle battle{.stage = index,
                  .level = search.level,
                  .seed = seed,
                  .out = folder / fmt::format("battle-{}.json", battles++)};
    battle.pid =
        stage_child::Spawn(self,
                           stage_child::Args({.part = search.id.part,
                                              .stage = search.id.stage,
                                              .deck = DeckFor(search.id, search.level, search.bans),
                                              .level = search.level,
                                              .card_levels = {},
                                              .seed = static_cast<uint64_t>(seed),
                                              .speed = options.speed}),
                           battle.out, folder);
    if (battle.pid < 0) {
      // The program may be being rebuilt under us: try that seed again in a moment.
      --search.launched;
      std::this_thread::sleep_for(std::chrono::seconds(1));
      return;
    }
    running.push_back(battle);
  };
  const auto settle = [&](Stage_Search& search) {
    // A level is decided once most seeds won or can no longer win.
    const bool won = search.wins >= need;
    const bool lost = search.losses > options.seeds - need;
    if (!won && !lost) return;
    search.tried[search.level] = fmt::format("{}/{}", search.wins, search.wins + search.losses);
    for (Battle& battle : running)
      if (&searches[battle.stage] == &search && battle.pid > 0) {
        kill(battle.pid, SIGKILL);  // SDL makes a termination a quit event, unread headless
        waitpid(battle.pid, nullptr, 0);
        battle.pid = -1;
      }
    std::erase_if(running, [](const Battle& battle) { return battle.pid < 0; });
    (won ? search.won_at : search.lost_at) = search.level;
    search.wins = search.losses = search.launched = 0;
    search.level = NextLevel(search);
    if (search.level == 0) {
      search.done = true;
      if (search.won_at <= kMaxLevel) last_level = search.won_at;
      std::printf("%s\n", Line(search).dump().c_str());
      std::fflush(stdout);
    }
  };

  struct sigaction stop = {};
  stop.sa_handler = RequestStop;  // without SA_RESTART: the wait below returns at once
  sigaction(SIGINT, &stop, nullptr);
  sigaction(SIGTERM, &stop, nullptr);
  for (;;) {
    if (stop_requested) {
      for (const Battle& battle : running) kill(battle.pid, SIGKILL);
      for (const Battle& battle : running) waitpid(battle.pid, nullptr, 0);
      std::filesystem::remove_all(folder, ec);
      std::fprintf(stderr, "stopped\n");
      return 1;
    }
    // Fill the free places: first the seeds still due for stages under way, in stage order,
    // then the next stage.
    for (bool started = true; started && static_cast<int>(running.size()) < options.jobs;) {
      started = false;
      for (size_t i = 0; i < next_stage && !started; ++i)
        if (!searches[i].done && searches[i].launched < options.seeds) {
          launch(i);
          started = true;
        }
      if (!started && next_stage < searches.size()) {
        searches[next_stage].level = guess(searches[next_stage]);
        searches[next_stage].started = std::chrono::steady_clock::now();
        launch(next_stage++);
        started = true;
      }
    }
    if (running.empty()) break;
    int status = 0;
    const pid_t pid = waitpid(-1, &status, 0);
    if (pid < 0 && errno == EINTR) continue;
    if (pid < 0) break;
    const auto found = std::find_if(running.begin(), running.end(),
                                    [pid](const Battle& battle) { return battle.pid == pid; });
    if (found == running.end()) continue;
    const Battle battle = *found;
    running.erase(found);
    Stage_Search& search = searches[battle.stage];
    const auto result = stage_child::ResultOf(stage_child::ReadAll(battle.out));
    const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0 && result.is_object();
    if (ended && result.value("result", "") == "win") {
      ++search.wins;
    } else {
      ++search.losses;
      if (!ended) {
        std::string why = stage_child::ReadAll(battle.out.string() + ".err");
        if (why.size() > 200) why.resize(200);
        search.errors.push_back(fmt::format("level {} seed {}: {}", battle.level, battle.seed,
                                            why.empty() ? "no result" : why));
      }
    }
    settle(search);
  }
  std::filesystem::remove_all(folder, ec);

  std::printf("\n| stage | lowest level that wins most seeds | deck (card indices) | tried |\n");
  std::printf("| --- | --- | --- | --- |\n");
  int unwon = 0;
  for (const Stage_Search& search : searches) {
    std::string tried;
    for (const auto& [level, score] : search.tried)
      tried += fmt::format("{}L{} {}", tried.empty() ? "" : ", ", level, score);
    const bool won = search.won_at <= kMaxLevel;
    if (!search.done || !won) ++unwon;
    std::printf(
        "| %d-%d | %s | %s | %s |\n", search.id.part, search.id.stage,
        won ? std::to_string(search.won_at).c_str() : "never",
        DeckText(DeckFor(search.id, std::min(search.won_at, kMaxLevel), search.bans)).c_str(),
        tried.c_str());
  }
  return unwon == 0 ? 0 : 1;
}
