/*
 * Turns a reward's type number into its name key, art, icon scale and effect on the profile. Keys,
 * random grades and cards are each tested as a range of type values, and the offset from the
 * range's first value serves as the box, grade or card index. A random card goes through
 * ResolveRandomCard before CreditReward, which has no branch for it. CreditReward then chooses
 * between storing and memory-only calls by Reward_Credit.
 */
#include "economy/rewards/Reward_Rules.h"

#include "cards/Card_Art.h"
#include "cards/Card_Ids.h"
#include "cards/RandomCard_Pop.h"
#include "core/records/Box_Keys.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Premium_Vip.h"
#include "economy/Premium_Vip_Pass.h"
#include "engine/render/TextureStore.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"

namespace {

constexpr int kGold = int(Product_Type::PRODUCT_GOLD);
constexpr int kDia = int(Product_Type::PRODUCT_DIA);
// Each first and last pair must enclose its kinds without gaps in Product_Type, since the range
// tests and index offsets below rest on that order.
constexpr int kFirstKey = int(Product_Type::PRODUCT_GOLDKEY);
constexpr int kLastKey = int(Product_Type::PRODUCT_MACHINEKEY);
constexpr int kFirstRandom = int(Product_Type::PRODUCT_RANDOM_NORMAL);
constexpr int kLastRandom = int(Product_Type::PRODUCT_RANDOM_LEGEND);
constexpr int kFirstCard = int(Product_Type::PRODUCT_CARD_0);
constexpr int kLastCard = int(Product_Type::PRODUCT_CARD_29);
constexpr int kEnd = int(Product_Type::END);
constexpr int kVip = int(Product_Type::PRODUCT_VIP);
constexpr int kVvip = int(Product_Type::PRODUCT_VVIP);
constexpr int kSoulPiece = int(Product_Type::PRODUCT_SOULPIECE);
constexpr int kEnergy = int(Product_Type::PRODUCT_ENERGY);

// Indexed by type - kFirstKey, so the order must follow the key values in Product_Type. These are
// lookup keys for the translation, so their spelling has to match the text table.
constexpr const char* kKeyNames[8] = {"Gold_Box_Key",  "Dia_Box_Key",    "Soul_Box_Key",
                                      "Ghost_Box_Key", "Human_Box_Key",  "Animal_Box_Key",
                                      "Firay_Box_Key", "Machain_Box_Key"};

bool IsKey(int type) {
  return type >= kFirstKey && type <= kLastKey;
}
bool IsRandomCard(int type) {
  return type >= kFirstRandom && type <= kLastRandom;
}
bool IsCard(int type) {
  return type >= kFirstCard && type <= kLastCard;
}

// A pass as a reward does what buying it does: VIP lifts the energy cap and fills the energy,
// VVIP opens the star track's VVIP rewards; the shop's pass cards show it as owned.
void SetVip(bool vvip, Reward_Credit credit) {
  if (vvip)
    Premium_Vip_Pass::SetVVipMode();
  else
    Premium_Vip::SetVipMode();
  DBHelper* db = DBHelper::inst.Get();
  if (credit == Reward_Credit::kSave && db) vvip ? db->Save_VVIP() : db->Save_Vip();
  if (vvip) return;
  if (Data_Manager* data = Data_Manager::inst.Get()) data->AC_VIP.Raise();
}

void CreditCard(Player_Manager& player, int card, int amount, Reward_Credit credit) {
  Main_Manager* hub = Main_Manager::inst.Get();
  // Judged on the copies held before these arrive: a card first owned now is new.
  if (hub) hub->ChecCard_Noti(card, amount);
  DBHelper* db = DBHelper::inst.Get();
  // With kSave but no DBHelper the copies still reach the profile in memory.
  if (credit == Reward_Credit::kSave && db)
    db->SaveCardAddCount(card, amount);
  else
    player.AddCard(card, amount);
  if (hub) {
    // Comes after the crediting call, so that the notice and the deck are worked out with the new
    // copies.
    hub->CheckNotice_Deck();
    hub->RefreshCardDeck();
  }
}

}  // namespace

const char* RewardNameKey(int type) {
  if (type == kGold) return "Gold";
  if (type == kDia) return "DIamond";
  if (IsKey(type)) return kKeyNames[type - kFirstKey];
  if (IsRandomCard(type)) return "Random_Card";
  // Every card gives the same name key, so only the art tells one from another.
  if (IsCard(type)) return "Name_Kessrin";
  if (type == kVip) return "VIP_Pass";
  if (type == kVvip) return "VIP_Premium_Pass";
  if (type == kSoulPiece) return "SoulPiece";
  if (type == kEnergy) return "Energy";
  return "";
}

std::string ProductTypeToName(int type) {
  // Tested first because END has no name key and would otherwise come back empty.
  if (type == kEnd) return "ERROR_TYPE_END";
  const char* key = RewardNameKey(type);
  if (*key == '\0') return {};
  const LanguageManager* language = LanguageManager::Instance();
  // Without a language manager the raw key itself is the name.
  return language ? language->translate(key) : key;
}

std::string RewardArtName(int type) {
  if (type == kGold) return "shop/gold_1";
  if (type == kDia) return "shop/dia_1";
  if (IsKey(type)) return "boxes/key_" + std::to_string(type - kFirstKey);
  // The suffix is the grade: type 12, with the range starting at 10, gives boxes/cover_grade_2.
  if (IsRandomCard(type)) return "boxes/cover_grade_" + std::to_string(type - kFirstRandom);
  if (const auto card = CardOfReward(static_cast<Product_Type>(type))) return CardArtName(*card);
  if (type == kVip) return "rewards/vip";
  if (type == kVvip) return "rewards/vvip";
  if (type == kSoulPiece) return "boxes/soul_piece";
  if (type == kEnergy) return "shop/energy_1";
  return {};
}

engine::Sprite RewardSprite(int type) {
  const std::string art = RewardArtName(type);
  engine::TextureStore* store = engine::TextureStore::Instance();
  // A kind without art gives a blank sprite, and the store is not asked for an empty name.
  if (art.empty() || !store) return {};
  return store->Get(art);
}

glm::vec3 IconScale(int type) {
  if (type == kGold || type == kDia || type == kEnergy) return {0.6f, 0.6f, 1.0f};
  if (IsRandomCard(type) || IsCard(type)) return {0.7f, 1.0f, 1.0f};
  if (type == kSoulPiece) return {0.8f, 1.0f, 1.0f};
  return {1.0f, 1.0f, 1.0f};
}

ProductTypeRewardData ResolveRandomCard(const ProductTypeRewardData& reward, int roll) {
  if (!IsRandomCard(reward.type)) return reward;
  // One roll decides the whole amount: 3 random cards become 3 copies of a single card. A negative
  // result means nothing could be drawn; it becomes END, which CreditReward passes over.
  const int card = RandomCard_Pop::DrawCard(reward.type - kFirstRandom, roll);
  if (card < 0) return {kEnd, reward.amount};
  return {kFirstCard + card, reward.amount};
}

void CreditReward(const ProductTypeRewardData& reward, Reward_Credit credit) {
  Player_Manager* player = Player_Manager::inst.Get();
  // Rejecting amounts below 1 here keeps a reward from ever taking something away, whichever
  // branch follows.
  if (!player || credit == Reward_Credit::kShowOnly || reward.amount < 1) return;
  const bool save = credit == Reward_Credit::kSave;
  const int type = reward.type, amount = reward.amount;
  DBHelper* db = DBHelper::inst.Get();
  if (type == kGold) {
    // The plain calls are for grants made here, the _Local ones for grants the web service has
    // stored already. Mixing them up would store a grant twice or not at all.
    save ? player->AddGold(amount) : player->AddGold_Local(amount);
  } else if (type == kDia) {
    save ? player->AddDia(amount) : player->AddDia_Local(amount);
  } else if (IsKey(type)) {
    if (save && db)
      db->SaveAddBoxKey(type - kFirstKey, amount, nullptr);
    else
      player->AddBoxKey(static_cast<KEY_TYPE>(type - kFirstKey), amount);
  } else if (IsCard(type)) {
    CreditCard(*player, type - kFirstCard, amount, credit);
  } else if (type == kVip || type == kVvip) {
    // The amount is not passed on: a pass is a mode, so 5 of them do the same as 1.
    SetVip(type == kVvip, credit);
  } else if (type == kSoulPiece) {
    save ? player->AddSoulPiece(amount) : player->AddSoulPiece_Local(amount);
  } else if (type == kEnergy) {
    save ? player->AddEnergy(amount) : player->AddEnergy_Local(amount);
  }
}
