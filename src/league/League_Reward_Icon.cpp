/*
 * Finds the picture for a reward kind, trying the card pictures first and then a fixed list of
 * goods art; without a texture store a goods kind gets an empty sprite.
 */
#include "league/League_Reward_Icon.h"

#include "cards/Card_Art.h"
#include "cards/Card_Ids.h"
#include "engine/render/TextureStore.h"

namespace {

// The league's own catalogue of goods pictures.
const char* GoodsArt(Product_Type type) {
  const int kind = static_cast<int>(type);
  if (type == Product_Type::PRODUCT_GOLD) return "battle/hud/coin";
  if (type == Product_Type::PRODUCT_DIA) return "battle/hud/gem";
  if (kind >= 2 && kind <= 9) return "lobby/key";
  if (type == Product_Type::PRODUCT_SOULPIECE) return "battle/hud/soul_piece";
  if (type == Product_Type::PRODUCT_ENERGY) return "battle/hud/bolt";
  // Any kind not matched above shows a card back, so the result is never null.
  return "battle/hud/card_back";
}

}  // namespace

engine::Sprite LeagueRewardIcon(Product_Type type) {
  if (const auto card = CardOfReward(type)) return CardPicture(*card);
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(GoodsArt(type)) : engine::Sprite{};
}
