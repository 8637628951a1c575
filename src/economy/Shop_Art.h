#pragma once
// The pictures of the shop's goods and prices, by the names of their art.

#include <string>

#include "economy/Shop_Types.h"
#include "engine/render/Sprite.h"

// Art name of goods of `type` at picture tier `tier` (the key kind for keys).
const char* GoodsArtName(GOODS_TYPE type, int tier);
engine::Sprite GoodsPicture(GOODS_TYPE type, int tier);
// The picture of a package of `type` (a Package_Type), and of any store product by its id.
const char* PackageArtName(int type);
const char* ProductArtName(const std::string& product_id);
// The small icon of a price's currency.
const char* PriceArtName(PRICE_TYPE type);
engine::Sprite PriceIcon(PRICE_TYPE type);
