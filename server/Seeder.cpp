/*
 * Fills the shared instances of a new database in two stages: the files are read and checked
 * first, then their values are written in one transaction together with a mark in the meta table.
 * The files are read at every start, so their problems are reported again even when the mark keeps
 * anything from being written. A bad file costs only its own instance.
 */
#include "server/Seeder.h"

#include <fstream>
#include <sstream>

#include "core/records/TimeText.h"
#include "server/Accounts.h"
#include "server/GameTables.h"
#include "server/Service.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

// Answers nothing for a file that is missing, malformed or nested beyond kMaxTreeDepth, and has
// then already added the problem, so callers add none of their own.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file,
                                           std::vector<std::string>* problems) {
  std::ifstream in(file);
  if (!in) {
    problems->push_back("missing seed file " + file.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto value = ParseJsonBody(text.str(), kMaxTreeDepth);
  if (!value) problems->push_back("seed file " + file.string() + " is not valid JSON");
  return value;
}

}  // namespace

void SeedOnFirstStart(Store& store, const std::filesystem::path& server_assets,
                      std::vector<std::string>* problems) {
  std::vector<std::pair<Instance, nlohmann::json>> seeds;
  // The card table is the game's own data file, which the client shows as well.
  const auto cards_file = SharedTablesFolder(server_assets) / "Tower_Info.json";
  if (auto cards = ReadJsonFile(cards_file, problems)) {
    if (cards->is_array() && !cards->empty())
      seeds.emplace_back(Instance::Tower,
                         nlohmann::json{{"Common", {{"Tower_Info", std::move(*cards)}}}});
    else
      problems->push_back("card table " + cards_file.string() + " is not a list of cards");
  }
  for (const Instance instance : {Instance::Version, Instance::State, Instance::StageRank,
                                  Instance::League, Instance::Common}) {
    const auto file = server_assets / "seed" / (std::string(InstanceName(instance)) + ".json");
    auto value = ReadJsonFile(file, problems);
    if (!value) continue;
    if (!value->is_object()) {
      problems->push_back("seed file " + file.string() + " is not a JSON object");
      continue;
    }
    // The login calendar of a new folder runs from its first start: "Days" in place of an end.
    if (instance == Instance::Common && value->contains("DailyReward")) {
      auto& calendar = (*value)["DailyReward"];
      if (calendar.is_object() && calendar.contains("Days") &&
          calendar["Days"].is_number_integer()) {
        // A "Days" of 7 sets "Time" to 604800 seconds from now. "Days" is then erased, so the
        // stored calendar holds just the end.
        const int64_t days = calendar["Days"].get<int64_t>();
        calendar["Time"] = core::FormatTimeText(UnixNow() + days * kSecondsPerDay);
        calendar.erase("Days");
      }
    }
    seeds.emplace_back(instance, std::move(*value));
  }
  // One transaction: two processes starting on a new folder at once seed it once.
  store.Run([&](Txn& txn) {
    SqlStatement seeded(txn.Db(), "SELECT 1 FROM meta WHERE key = 'seeded'");
    if (seeded.Step()) return Outcome{};
    // The empty path is the root of an instance, so each value is written whole.
    for (const auto& [instance, value] : seeds) txn.Put(instance, {}, value);
    // The mark is set whatever problems the files had, so a file corrected later is not picked up
    // by the next start.
    SqlStatement(txn.Db(), "INSERT INTO meta(key, value) VALUES('seeded', '1')").Run();
    return Outcome{};
  });
}

}  // namespace server
