#pragma once
// The first start of a data folder: fills the shared instances (version, state, stage counters,
// league data, daily rewards and notices) from the seed files, and the card table from the
// game's own data table.

#include <filesystem>
#include <string>
#include <vector>

#include "server/Store.h"

namespace server {

// Seeds once per database; later starts change nothing. A seed file that is missing or
// malformed is reported in `problems` and its instance left empty.
void SeedOnFirstStart(Store& store, const std::filesystem::path& server_assets,
                      std::vector<std::string>* problems);

}  // namespace server
