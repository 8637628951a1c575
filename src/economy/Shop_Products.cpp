#include "economy/Shop_Products.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

std::vector<Shop_DiaPack> Load() {
  std::vector<Shop_DiaPack> packs;
  const auto text = engine::Assets::ReadFile("tables/Shop_Products.json");
  const auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!doc.is_object() || !doc.contains("Dia") || !doc["Dia"].is_array()) {
    engine::log::error("the product table tables/Shop_Products.json is missing or malformed");
    return packs;
  }
  for (const auto& entry : doc["Dia"]) {
    if (!entry.is_object()) continue;
    Shop_DiaPack pack;
    pack.id = entry.value("Id", "");
    pack.dia = entry.value("Dia", 0);
    pack.first_dia = entry.value("First", 0);
    pack.price = entry.value("Price", 0.0);
    packs.push_back(std::move(pack));
  }
  return packs;
}

}  // namespace

const std::vector<Shop_DiaPack>& DiaPacks() {
  static const std::vector<Shop_DiaPack> packs = Load();
  return packs;
}
