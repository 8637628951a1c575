#pragma once
// The numbers the web service charges and grants by: the card level-up tables (the very files
// the game reads, in the shared tables folder) and the box table. Read once at start.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

// One grade row of a box: with `percent` chance it holds `min` to `max` cards of `grade`,
// drawn from `cards` (card indices) when that list is given.
struct BoxRow {
  int grade = 0;
  int min = 0;
  int max = 0;
  int percent = 100;
  std::vector<int> cards;
};

// What a box costs and holds. `price_type` is a payment kind (0 gold, 1 dia, 2 key, 3 free,
// 4 soul pieces); `key` is the key kind that opens it instead, or -1.
struct BoxInfo {
  int type = 0;
  int price_type = 0;
  int price = 0;
  int key = -1;
  int gold = 0;
  int dia = 0;
  std::vector<BoxRow> rows;
};

// A product of the in-app store. A dia pack (`dia_pack` 0 to 5, its entry of "PurchaseDia")
// gives `first_dia` while that entry is 0 and `dia` afterwards. A package (`package` its
// package type, 0 to 27) or a pass gives `items`, each a reward kind and an amount.
struct StoreProduct {
  std::string id;
  int dia_pack = -1;
  int dia = 0;
  int first_dia = 0;
  int package = -1;
  std::vector<std::pair<int, int>> items;
};

struct GameTables {
  // By grade 0 to 3, then by current level: copies and gold for the next level.
  std::map<int, std::vector<int>> upgrade_count;
  std::map<int, std::vector<int>> upgrade_price;
  bool upgrades_ok = false;
  std::vector<BoxInfo> boxes;  // by box type
  bool boxes_ok = false;
  std::vector<StoreProduct> products;  // what the in-app store sells
  bool products_ok = false;
};

// Reads what it can; a table that is missing or malformed is reported in `problems` and left
// unusable, so that the endpoints that need it refuse instead of guessing.
GameTables LoadGameTables(const std::filesystem::path& server_assets,
                          std::vector<std::string>* problems);

// The game's data tables that client and server share: "tables" beside the server's folder.
std::filesystem::path SharedTablesFolder(const std::filesystem::path& server_assets);

// The folder of the server's data files: `configured` when given, else the one beside the
// program, else the source tree's.
std::filesystem::path FindServerAssets(const std::filesystem::path& configured);

}  // namespace server
