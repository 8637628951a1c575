#pragma once
// The currencies of a price and the kinds of goods the shop sells for gold or dia.

// The currency of a price.
enum class PRICE_TYPE { GOLD = 0, DIA = 1, KEY = 2, MONEY = 3 };

// Goods bought with gold or dia.
enum class GOODS_TYPE { GOLD = 0, DIA = 1, ENERGY = 2, KEY = 3 };

// The picture tier of goods: bigger piles for bigger quantities (keys have one picture). Past
// the last tier of dia or energy the first picture shows.
int GoodsPictureTier(GOODS_TYPE type, int count);
