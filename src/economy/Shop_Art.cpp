/*
 * Turns goods, packages, store products and price currencies into the names of their pictures, and
 * loads the sprite where a caller wants one. The name functions work without a texture store. The
 * functions that return sprites go through Load, which gives an empty sprite when there is no
 * store.
 */
#include "economy/Shop_Art.h"

#include <algorithm>
#include <array>

#include "economy/Shop_Products.h"
#include "engine/render/TextureStore.h"

namespace {

constexpr std::array<const char*, 3> kGold = {"shop/gold_0", "shop/gold_1", "shop/gold_2"};
constexpr std::array<const char*, 6> kDia = {"shop/dia_0", "shop/dia_1", "shop/dia_2",
                                             "shop/dia_3", "shop/dia_4", "shop/dia_5"};
constexpr std::array<const char*, 3> kEnergy = {"shop/energy_0", "shop/energy_1", "shop/energy_2"};
constexpr std::array<const char*, 8> kKeys = {"boxes/key_0", "boxes/key_1", "boxes/key_2",
                                              "boxes/key_3", "boxes/key_4", "boxes/key_5",
                                              "boxes/key_6", "boxes/key_7"};

// An index outside the list takes the nearest end: gold tier 5 shows gold_2, and tier -1 shows
// gold_0.
template <size_t N>
const char* Pick(const std::array<const char*, N>& names, int i) {
  return names[size_t(std::clamp(i, 0, int(N) - 1))];
}

engine::Sprite Load(const char* name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(name) : engine::Sprite{};
}

}  // namespace

const char* GoodsArtName(GOODS_TYPE type, int tier) {
  switch (type) {
    case GOODS_TYPE::GOLD:
      return Pick(kGold, tier);
    case GOODS_TYPE::DIA:
      return Pick(kDia, tier);
    case GOODS_TYPE::ENERGY:
      return Pick(kEnergy, tier);
    case GOODS_TYPE::KEY:
      return Pick(kKeys, tier);
  }
  return kGold[0];
}

engine::Sprite GoodsPicture(GOODS_TYPE type, int tier) {
  return Load(GoodsArtName(type, tier));
}

// Each test gives the last type of its group, so the order of the tests matters: type 9 fails the
// first two and stops at 12, giving pack_dia. A negative type counts as a beginner pack, and 27 or
// more as the starter pack.
const char* PackageArtName(int type) {
  // By the package kinds' order: beginner, key pouch, key chest, premium, gems, gold, soul,
  // the grand pack and the starter pack.
  if (type <= 2) return "shop/pack_beginner";
  if (type <= 7) return "shop/pack_opo";
  if (type <= 12) return "shop/pack_dia";
  if (type <= 17) return "shop/pack_premium";
  if (type <= 20) return "shop/pack_gems";
  if (type <= 22) return "shop/pack_gold";
  if (type <= 25) return "shop/pack_soul";
  if (type == 26) return "shop/pack_grand";
  return "shop/pack_starter";
}

// Packages are looked up first, then the three pass ids, then the dia packs. A dia pack's picture
// follows its ordinary amount, not the first-purchase one: 500 dia is tier 1, so shop/dia_1. An
// unknown id shows shop/dia_2.
const char* ProductArtName(const std::string& product_id) {
  if (const Shop_Package* package = FindPackage(product_id)) return PackageArtName(package->type);
  if (product_id == "kessrin_pass") return "shop/pass_vip";
  if (product_id == "reward_pass") return "shop/pass_vvip";
  if (product_id == "all_pass") return "shop/pass_all";
  for (const auto& pack : DiaPacks())
    if (pack.id == product_id)
      return GoodsArtName(GOODS_TYPE::DIA, GoodsPictureTier(GOODS_TYPE::DIA, pack.dia));
  return kDia[2];
}

const char* PriceArtName(PRICE_TYPE type) {
  switch (type) {
    case PRICE_TYPE::GOLD:
      return "battle/hud/coin";
    case PRICE_TYPE::DIA:
      return "battle/hud/gem";
    case PRICE_TYPE::KEY:
      return "lobby/key";
    // Money has no icon of its own here and falls through to the coin.
    case PRICE_TYPE::MONEY:
      break;
  }
  return "battle/hud/coin";
}

engine::Sprite PriceIcon(PRICE_TYPE type) {
  return Load(PriceArtName(type));
}
