#pragma once
// The store's products as the shop shows them, read from the table the service grants by.

#include <string>
#include <vector>

struct Shop_DiaPack {
  std::string id;      // "dia_1" to "dia_6"
  int dia = 0;         // once the pack was bought before
  int first_dia = 0;   // while it never was
  double price = 0.0;  // in dollars, for the price label and the sales report
};

// One thing a package or pass gives: a reward kind (Product_Type) and an amount.
struct Shop_ProductItem {
  int type = 0;
  int count = 0;
};

// A package of the daily offers: its store product id, its Package_Type, its price in dollars,
// the share of the shown original price that it takes off (0.6: 60 % off) and what it gives.
struct Shop_Package {
  std::string id;
  int type = 0;
  double price = 0.0;
  double discount = 0.0;
  std::vector<Shop_ProductItem> items;
};

// A pass of the VIP section.
struct Shop_Pass {
  std::string id;  // "kessrin_pass", "reward_pass", "all_pass"
  double price = 0.0;
  std::vector<Shop_ProductItem> items;
};

// The six dia packs in pack order; empty when the table cannot be read.
const std::vector<Shop_DiaPack>& DiaPacks();
// The 28 packages by Package_Type; empty when the table cannot be read.
const std::vector<Shop_Package>& Packages();
// The special offer's draw weights: entry j weighs Package_Type 3 + j.
const std::vector<int>& SpecialWeights();
const std::vector<Shop_Pass>& Passes();
// The package or pass of a product id, or none.
const Shop_Package* FindPackage(const std::string& product_id);
const Shop_Pass* FindPass(const std::string& product_id);
// The store price of any product in dollars; 0 for an id the table lacks.
double ProductPrice(const std::string& product_id);
