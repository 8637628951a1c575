#include "server/Seeder.h"

#include <fstream>
#include <sstream>

#include "server/Service.h"
#include "server/SqlStatement.h"

namespace server {

void SeedOnFirstStart(Store& store, const std::filesystem::path& server_assets,
                      std::vector<std::string>* problems) {
  std::vector<std::pair<Instance, nlohmann::json>> seeds;
  for (const Instance instance : {Instance::Tower, Instance::Version, Instance::State,
                                  Instance::StageRank, Instance::League, Instance::Common}) {
    const auto file = server_assets / "seed" / (std::string(InstanceName(instance)) + ".json");
    std::ifstream in(file);
    if (!in) {
      problems->push_back("missing seed file " + file.string());
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto value = ParseJsonBody(text.str(), kMaxTreeDepth);
    if (!value || !value->is_object()) {
      problems->push_back("seed file " + file.string() + " is not a JSON object");
      continue;
    }
    seeds.emplace_back(instance, std::move(*value));
  }
  // One transaction: two processes starting on a new folder at once seed it once.
  store.Run([&](Txn& txn) {
    SqlStatement seeded(txn.Db(), "SELECT 1 FROM meta WHERE key = 'seeded'");
    if (seeded.Step()) return Outcome{};
    for (const auto& [instance, value] : seeds) txn.Put(instance, {}, value);
    SqlStatement(txn.Db(), "INSERT INTO meta(key, value) VALUES('seeded', '1')").Run();
    return Outcome{};
  });
}

}  // namespace server
