/*
 * Reads the product table on first use and answers the shop's questions about dia packs, packages
 * and passes from memory afterwards. Load builds the lists, All keeps the one copy, and the public
 * functions return references or pointers into it. A table without a readable Dia list leaves
 * everything empty, while the other sections may be absent.
 */
#include "economy/Shop_Products.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

struct Products {
  std::vector<Shop_DiaPack> dia;
  std::vector<Shop_Package> packages;
  std::vector<int> weights;
  std::vector<Shop_Pass> passes;
};

// An item without a Type gets -1 and one without a Count gets 0. Entries that are not objects are
// dropped.
std::vector<Shop_ProductItem> Items(const nlohmann::json& entry) {
  std::vector<Shop_ProductItem> items;
  if (!entry.contains("Items") || !entry["Items"].is_array()) return items;
  for (const auto& item : entry["Items"])
    if (item.is_object()) items.push_back({item.value("Type", -1), item.value("Count", 0)});
  return items;
}

Products Load() {
  Products products;
  const auto text = engine::Assets::ReadFile("tables/Shop_Products.json");
  // A missing file is parsed as empty text, which gives no object, so it ends in the same error as
  // a malformed table.
  const auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!doc.is_object() || !doc.contains("Dia") || !doc["Dia"].is_array()) {
    engine::log::error("the product table tables/Shop_Products.json is missing or malformed");
    return products;
  }
  // The table's order is kept, since Shop_Dia uses a pack's position as its index into
  // PurchaseDia.
  for (const auto& entry : doc["Dia"]) {
    if (!entry.is_object()) continue;
    Shop_DiaPack pack;
    pack.id = entry.value("Id", "");
    pack.dia = entry.value("Dia", 0);
    pack.first_dia = entry.value("First", 0);
    pack.price = entry.value("Price", 0.0);
    products.dia.push_back(std::move(pack));
  }
  // A package sits at the index of its type, so that a card's type finds it.
  if (doc.contains("Packages") && doc["Packages"].is_array())
    for (const auto& entry : doc["Packages"]) {
      // The Type must equal the number of packages read so far: the third entry has to say 2. One
      // entry out of place empties the whole list, because every later index would point at the
      // wrong package.
      if (!entry.is_object() || entry.value("Type", -1) != int(products.packages.size())) {
        engine::log::error("the package table lists a package out of its type's place");
        products.packages.clear();
        break;
      }
      products.packages.push_back({entry.value("Id", ""), entry.value("Type", 0),
                                   entry.value("Price", 0.0), entry.value("Discount", 0.0),
                                   Items(entry)});
    }
  // A weight that is negative or not an integer becomes 0 but keeps its place, so entry j still
  // belongs to type 3 + j.
  if (doc.contains("Special_Weights") && doc["Special_Weights"].is_array())
    for (const auto& w : doc["Special_Weights"])
      products.weights.push_back(w.is_number_integer() ? std::max(0, w.get<int>()) : 0);
  if (doc.contains("Passes") && doc["Passes"].is_array())
    for (const auto& entry : doc["Passes"])
      if (entry.is_object())
        products.passes.push_back({entry.value("Id", ""), entry.value("Price", 0.0), Items(entry)});
  return products;
}

// The table is loaded at the first call and never changes afterwards, so references and pointers
// into it stay valid while the program runs.
const Products& All() {
  static const Products products = Load();
  return products;
}

}  // namespace

const std::vector<Shop_DiaPack>& DiaPacks() {
  return All().dia;
}

const std::vector<Shop_Package>& Packages() {
  return All().packages;
}

const std::vector<int>& SpecialWeights() {
  return All().weights;
}

const std::vector<Shop_Pass>& Passes() {
  return All().passes;
}

// Compares ids one by one and returns the first match. The pointer belongs to the table; callers
// must not delete it.
const Shop_Package* FindPackage(const std::string& product_id) {
  const auto& packages = Packages();
  const auto it = std::find_if(packages.begin(), packages.end(),
                               [&](const Shop_Package& p) { return p.id == product_id; });
  return it == packages.end() ? nullptr : &*it;
}

const Shop_Pass* FindPass(const std::string& product_id) {
  const auto& passes = Passes();
  const auto it = std::find_if(passes.begin(), passes.end(),
                               [&](const Shop_Pass& p) { return p.id == product_id; });
  return it == passes.end() ? nullptr : &*it;
}

// Searches dia packs, then packages, then passes, so an id listed twice takes its price from the
// earlier group.
double ProductPrice(const std::string& product_id) {
  for (const auto& pack : DiaPacks())
    if (pack.id == product_id) return pack.price;
  if (const Shop_Package* package = FindPackage(product_id)) return package->price;
  if (const Shop_Pass* pass = FindPass(product_id)) return pass->price;
  return 0.0;
}
