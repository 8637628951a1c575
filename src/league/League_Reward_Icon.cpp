#include "league/League_Reward_Icon.h"

#include "cards/Card_Art.h"
#include "cards/Card_Ids.h"
#include "engine/render/TextureStore.h"
#include "lobby/mail/MailUI_Item.h"

engine::Sprite LeagueRewardIcon(Product_Type type) {
  if (const auto card = CardOfReward(type)) return CardPicture(*card);
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(MailUI_Item::RewardSprite(type)) : engine::Sprite{};
}
