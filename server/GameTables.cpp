/*
 * Finds the data folder and loads the upgrade, box and store product tables from it into one
 * GameTables. Each loader fills a local result and moves it to the output only when the whole file
 * has passed, so one bad row rejects its table. LoadGameTables keeps the loaders' answers as the
 * ok flags, which must be checked before a table is used. Reasons for a refusal are appended to
 * `problems`, which must not be null.
 */
#include "server/GameTables.h"

#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/TextTable.h"

namespace server {
namespace {

// An empty file gives an empty string, not nullopt, so it is reported later as bad content and not
// as missing.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool LoadGradeTable(const std::filesystem::path& file, std::map<int, std::vector<int>>& out,
                    std::vector<std::string>* problems) {
  const auto text = ReadFile(file);
  if (!text) {
    problems->push_back("missing table " + file.string());
    return false;
  }
  const auto table = core::ParseTextTable(*text);
  std::map<int, std::vector<int>> result;
  for (int grade = 0; grade < 4; ++grade) {
    for (const auto& row : table) {
      // The column is named by the grade and the row's place is the level: column "2" of the sixth
      // row ends up in result[2][5]. Reordering rows therefore changes the levels.
      const auto value = core::CellInt(row, std::to_string(grade));
      if (!value || *value < 0) {
        problems->push_back(file.string() + ": every row needs a whole number per grade");
        return false;
      }
      result[grade].push_back(*value);
    }
  }
  // A table without rows passes through the loops above without a complaint, so it needs its own
  // check.
  if (table.empty()) {
    problems->push_back(file.string() + " has no rows");
    return false;
  }
  out = std::move(result);
  return true;
}

// The package-opening popup has ten slots.
constexpr size_t kMaxProductItems = 10;

// A missing key, a string or a fraction gives the fallback, and so does a `j` that is not an
// object. Loaders pass -1 for required fields so that their range checks refuse the entry.
int IntField(const nlohmann::json& j, const char* key, int fallback) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool LoadBoxes(const std::filesystem::path& file, std::vector<BoxInfo>& out,
               std::vector<std::string>* problems) {
  const auto text = ReadFile(file);
  if (!text) {
    problems->push_back("missing box table " + file.string());
    return false;
  }
  const auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_array() || doc.empty()) {
    problems->push_back(file.string() + " is not a list of boxes");
    return false;
  }
  std::vector<BoxInfo> boxes;
  for (const auto& entry : doc) {
    if (!entry.is_object() || !entry.contains("Rows") || !entry["Rows"].is_array()) {
      problems->push_back(file.string() + ": a box without rows");
      return false;
    }
    BoxInfo box;
    // The type is the entry's place in the list, so the third box is type 2. TakeBoxOffer knows
    // boxes by these numbers, so inserting or moving an entry would shift its rules to other
    // boxes.
    box.type = int(boxes.size());
    box.price_type = IntField(entry, "PriceType", -1);
    box.price = IntField(entry, "Price", -1);
    box.key = IntField(entry, "Key", -1);
    box.gold = IntField(entry, "Gold", 0);
    box.dia = IntField(entry, "Dia", 0);
    // Price and its type have to be given, while a missing bonus counts as 0 and a missing key as
    // -1, for no key.
    if (box.price_type < 0 || box.price_type > 4 || box.price < 0 || box.gold < 0 || box.dia < 0 ||
        box.key < -1 || box.key > 7) {
      problems->push_back(file.string() + ": box " + std::to_string(box.type) +
                          " has a bad price, key or bonus");
      return false;
    }
    for (const auto& r : entry["Rows"]) {
      BoxRow row;
      row.grade = IntField(r, "Grade", -1);
      row.min = IntField(r, "Min", -1);
      // A row that gives only Min holds exactly that many cards: Min 3 alone means 3 to 3.
      row.max = IntField(r, "Max", row.min);
      row.percent = IntField(r, "Percent", 100);
      // Entries that are not whole numbers from 0 to 29 are left out of the list without refusing
      // the row.
      if (r.contains("Cards") && r["Cards"].is_array())
        for (const auto& c : r["Cards"])
          if (c.is_number_integer() && c.get<int>() >= 0 && c.get<int>() < 30)
            row.cards.push_back(c.get<int>());
      if (row.grade < 0 || row.grade > 3 || row.min < 0 || row.max < row.min || row.max > 100 ||
          row.percent < 0 || row.percent > 100) {
        problems->push_back(file.string() + ": box " + std::to_string(box.type) + " has a bad row");
        return false;
      }
      box.rows.push_back(std::move(row));
    }
    boxes.push_back(std::move(box));
  }
  out = std::move(boxes);
  return true;
}

bool LoadProducts(const std::filesystem::path& file, std::vector<StoreProduct>& out,
                  std::vector<std::string>* problems) {
  const auto text = ReadFile(file);
  if (!text) {
    problems->push_back("missing table " + file.string());
    return false;
  }
  const auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object() || !doc.contains("Dia") || !doc["Dia"].is_array()) {
    problems->push_back(file.string() + " has no list of dia packs");
    return false;
  }
  std::vector<StoreProduct> products;
  for (const auto& entry : doc["Dia"]) {
    StoreProduct product;
    product.id = entry.is_object() && entry.contains("Id") && entry["Id"].is_string()
                     ? entry["Id"].get<std::string>()
                     : "";
    // Like a box type, the pack number is the place in the list.
    product.dia_pack = int(products.size());
    product.dia = IntField(entry, "Dia", -1);
    product.first_dia = IntField(entry, "First", -1);
    if (product.id.empty() || product.dia < 0 || product.first_dia < 0) {
      problems->push_back(file.string() + ": dia pack " + std::to_string(product.dia_pack) +
                          " needs an id and its amounts");
      return false;
    }
    products.push_back(std::move(product));
  }
  // Packages and passes: what each gives. A product's reply is shown one item to a slot.
  const size_t dia_packs = products.size();
  // Packages must come before passes, because a package's place is worked out from how many
  // products are already loaded.
  for (const char* list : {"Packages", "Passes"}) {
    if (!doc.contains(list) || !doc[list].is_array()) {
      problems->push_back(file.string() + " has no list of " + list);
      return false;
    }
    for (const auto& entry : doc[list]) {
      StoreProduct product;
      product.id = entry.is_object() && entry.contains("Id") && entry["Id"].is_string()
                       ? entry["Id"].get<std::string>()
                       : "";
      if (std::string_view(list) == "Packages") product.package = IntField(entry, "Type", -1);
      const bool has_items = !product.id.empty() && entry.contains("Items") &&
                             entry["Items"].is_array() && !entry["Items"].empty() &&
                             entry["Items"].size() <= kMaxProductItems;
      if (has_items)
        for (const auto& item : entry["Items"]) {
          const int kind = item.is_object() ? IntField(item, "Type", -1) : -1;
          const int count = item.is_object() ? IntField(item, "Count", 0) : 0;
          // Stopping at the first bad item leaves the product with fewer items than its entry,
          // which the size comparison below turns into a refusal. If the second of three is bad, 1
          // is compared with 3.
          if (kind < 0 || count < 1) break;
          product.items.emplace_back(kind, count);
        }
      const bool unique = std::none_of(products.begin(), products.end(),
                                       [&](const StoreProduct& p) { return p.id == product.id; });
      // The has_items test must stay first: it keeps the lookup of "Items" from running on an
      // entry that lacks it. With six dia packs loaded, the first package is checked at size 6 and
      // must have type 0.
      if (!has_items || product.items.size() != entry["Items"].size() || !unique ||
          (std::string_view(list) == "Packages" &&
           product.package != int(products.size() - dia_packs))) {
        problems->push_back(file.string() + ": the product " + product.id + " in " + list +
                            " needs a unique id, its place as type and 1 to 10 items");
        return false;
      }
      products.push_back(std::move(product));
    }
  }
  out = std::move(products);
  return true;
}

}  // namespace

GameTables LoadGameTables(const std::filesystem::path& server_assets,
                          std::vector<std::string>* problems) {
  GameTables tables;
  const auto shared = SharedTablesFolder(server_assets);
  // The price table is read only when the count table loaded. If prices then fail, the counts stay
  // filled in while the flag is false, so go by the flag and not by whether the maps are empty.
  tables.upgrades_ok =
      LoadGradeTable(shared / "UpgradeCount.csv", tables.upgrade_count, problems) &&
      LoadGradeTable(shared / "UpgradePrice.csv", tables.upgrade_price, problems);
  tables.boxes_ok = LoadBoxes(shared / "Box_Info.json", tables.boxes, problems);
  tables.products_ok = LoadProducts(shared / "Shop_Products.json", tables.products, problems);
  return tables;
}

std::filesystem::path SharedTablesFolder(const std::filesystem::path& server_assets) {
  // For "/srv/assets/server" this is "/srv/assets/tables". A trailing slash would make the parent
  // the server folder itself, so pass the path without one.
  return server_assets.parent_path() / "tables";
}

std::filesystem::path FindServerAssets(const std::filesystem::path& configured) {
  // A configured folder is taken as it is, even if it does not exist; a wrong one shows up as
  // missing tables.
  if (!configured.empty()) return configured;
  std::error_code ec;
  // The link names the running program on Linux, so the search does not depend on the working
  // directory. The error_code overloads keep a failed lookup from throwing.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Beside the program, or where an install puts the assets.
    for (const auto& beside :
         {exe.parent_path() / "assets" / "server",
          exe.parent_path() / ".." / "share" / "morvandel" / "assets" / "server"})
      if (std::filesystem::is_directory(beside, ec)) return beside;
  }
  return std::filesystem::path(MORVANDEL_SOURCE_ASSETS) / "server";
}

}  // namespace server
