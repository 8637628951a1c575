#pragma once
// The kinds of packages that the daily offers sell, and which of the two offers a card is.
// The store product id and contents of each are in the product table (Shop_Products.h).

enum class Package_Type {
  PACKAGE_BEGINNER_1 = 0,
  PACKAGE_BEGINNER_2 = 1,
  PACKAGE_BEGINNER_3 = 2,
  PACKAGE_OPO_HUMAN = 3,
  PACKAGE_OPO_GHOST = 4,
  PACKAGE_OPO_ANIMAL = 5,
  PACKAGE_OPO_MACHINE = 6,
  PACKAGE_OPO_FAIRY = 7,
  PACKAGE_DIA_HUMAN = 8,
  PACKAGE_DIA_GHOST = 9,
  PACKAGE_DIA_ANIMAL = 10,
  PACKAGE_DIA_MACHINE = 11,
  PACKAGE_DIA_FAIRY = 12,
  PACKAGE_PREMIUM_HUMAN = 13,
  PACKAGE_PREMIUM_GHOST = 14,
  PACKAGE_PREMIUM_ANIMAL = 15,
  PACKAGE_PREMIUM_MACHINE = 16,
  PACKAGE_PREMIUM_FAIRY = 17,
  PACKAGE_DIA_1 = 18,
  PACKAGE_DIA_2 = 19,
  PACKAGE_DIA_3 = 20,
  PACKAGE_GOLD_1 = 21,
  PACKAGE_GOLD_2 = 22,
  PACKAGE_PREMIUM_SOUL = 23,
  PACKAGE_DIA_SOUL = 24,
  PACKAGE_OPO_SOUL = 25,
  PACKAGE_COMPREHENSIVE = 26,
  PACKAGE_STARTER = 27,
};
inline constexpr int kPackageTypes = 28;
// The special offer draws Package_Type 3 + j for its weight j.
inline constexpr int kFirstSpecialPackage = 3;

// Which daily offer a card belongs to.
enum class ShopPackage_Type { individual_Package = 0, special_Package = 1 };
