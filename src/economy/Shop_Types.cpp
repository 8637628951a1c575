/*
 * Chooses a picture tier for a quantity of goods by comparing it with rising upper bounds.
 */
#include "economy/Shop_Types.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The highest quantity of each picture tier.
constexpr std::array<int, 2> kGoldTiers = {1000, 10000};  // above the last: tier 2
constexpr std::array<int, 6> kDiaTiers = {80, 500, 1200, 2500, 6500, 14000};
constexpr std::array<int, 3> kEnergyTiers = {10, 30, 50};

// Bounds are inclusive and must rise: for dia, 80 is tier 0 and 81 is tier 1. Above the last bound
// the result is -1, which the caller replaces.
int TierOf(std::span<const int> bounds, int count) {
  for (size_t i = 0; i < bounds.size(); ++i)
    if (count <= bounds[i]) return int(i);
  return -1;
}

}  // namespace

int GoodsPictureTier(GOODS_TYPE type, int count) {
  switch (type) {
    case GOODS_TYPE::GOLD: {
      const int tier = TierOf(kGoldTiers, count);
      // 50000 gold is past both bounds and gets tier 2.
      return tier < 0 ? int(kGoldTiers.size()) : tier;
    }
    case GOODS_TYPE::DIA:
      return std::max(0, TierOf(kDiaTiers, count));
    case GOODS_TYPE::ENERGY:
      return std::max(0, TierOf(kEnergyTiers, count));
    case GOODS_TYPE::KEY:
      return 0;
  }
  return 0;
}
