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

// The six dia packs in pack order; empty when the table cannot be read.
const std::vector<Shop_DiaPack>& DiaPacks();
