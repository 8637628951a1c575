/*
 * One of the two Set methods stores and draws the offer; BuyItem then checks the connection and
 * hands over to Purchase. Purchase compares the price with the player's balance, charges, closes
 * the popup, grants through SetBuyItem and runs the stored action last. The fields type, index,
 * count and price carry the offer through these steps, so a Set method must run before BuyItem. A
 * failed connection check or a short balance closes the popup with nothing charged.
 */
#include "economy/Goods_Pop.h"

#include <array>
#include <cmath>
#include <string>

#include "battle/flow/Bezier_Controller.h"
#include "data/Player_Manager.h"
#include "economy/Shop_Art.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "lobby/Main_TopUI.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"
#include "online/InstallTracking.h"

namespace {

// Fly-in icons, start points (gold tiers 2 to 4, other goods 5) and the counters they end at.
constexpr int kFlyGold = 0, kFlyDia = 1, kFlyEnergy = 2;
constexpr int kFromGoldTier0 = 2, kFromGoods = 5;

// Indexed by key kind, so the order must match the kinds that SetGoodsKey_Pop receives.
constexpr std::array<const char*, 8> kKeyNames = {
    "Gold_Box_Key",  "Dia_Box_Key",    "Soul_Box_Key",  "Ghost_Box_Key",
    "Human_Box_Key", "Animal_Box_Key", "Firay_Box_Key", "Machain_Box_Key"};

std::string Tr(const char* key) {
  const LanguageManager* language = LanguageManager::Instance();
  // Without a language manager the bare key is shown as the text.
  return language ? language->translate(key) : key;
}

void SetName(const engine::Handle<engine::Text>& text, const std::string& name) {
  if (engine::Text* t = text.Get()) {
    t->SetText(name);
    if (const LanguageManager* language = LanguageManager::Instance())
      language->SetKessrinsFont(*t);
  }
}

// The kind is passed twice, once as the icon and once as the counter it ends at.
void Fly(int kind, int start) {
  if (Bezier_Controller* fly = Bezier_Controller::inst.Get())
    fly->StartBezier(kind, start, kind, false);
}

void Track(std::string_view event) {
  if (InstallTracking* tracking = InstallTracking::inst.Get()) tracking->TrackEvent(event);
}

}  // namespace

void Goods_Pop::SetIndex() {
  index = GoodsPictureTier(type, count);
}

void Goods_Pop::SetGoods_Pop(GOODS_TYPE goods, PRICE_TYPE currency, int amount, float cost,
                             std::function<void()> action) {
  type = goods;
  price_Type = currency;
  count = amount;
  price = cost;
  actionItem = std::move(action);
  // Reads type and count, so it must come after both are set; the picture and the analytics tier
  // below use its result.
  SetIndex();
  static constexpr std::array<const char*, 4> kNames = {"Gold", "DIamond", "Energy", "KEY"};
  // Indexed by goods type, like kNames, so a new type needs an entry in both.
  static constexpr std::array<int, 4> kAnalytics = {1, 2, 0, -1};  // -1: the tier
  const size_t kind = size_t(type);
  SetName(Tx_ProductsName, Tr(kNames[kind]));
  if (engine::Image* image = Goods_Image_2.Get()) image->SetSprite(GoodsPicture(type, index));
  const int analytics = kAnalytics[kind] < 0 ? index : kAnalytics[kind];
  SetPriceIcon();
  ShowCountAndPrice();
  // A free offer is shown but not reported as a purchase attempt.
  if (price == 0.0f) return;
  Analytics_Manager* stats = Analytics_Manager::inst.Get();
  if (!stats) return;
  if (price_Type == PRICE_TYPE::DIA) stats->Pur_dia_try(0, analytics, count);
  if (price_Type == PRICE_TYPE::GOLD)
    stats->Pur_gold_try(type == GOODS_TYPE::KEY ? 2 : 0, analytics, count);
}

void Goods_Pop::SetGoodsKey_Pop(int key, PRICE_TYPE currency, int amount, float cost,
                                std::function<void()> action) {
  type = GOODS_TYPE::KEY;
  // The key kind is set directly and SetIndex is not called, since it would overwrite the kind
  // with a picture tier.
  index = key;
  price_Type = currency;
  count = amount;
  price = cost;
  actionItem = std::move(action);
  const bool known = key >= 0 && key < int(kKeyNames.size());
  SetName(Tx_ProductsName, known ? Tr(kKeyNames[size_t(key)]) : std::string());
  if (engine::Image* image = Goods_Image_2.Get()) image->SetSprite(GoodsPicture(type, index));
  SetPriceIcon();
  if (price_Type == PRICE_TYPE::GOLD)
    if (Analytics_Manager* stats = Analytics_Manager::inst.Get())
      stats->Pur_gold_try(2, index, count);
  ShowCountAndPrice();
}

void Goods_Pop::SetPriceIcon() {
  // A money price leaves the icon as it is.
  if (price_Type == PRICE_TYPE::MONEY) return;
  if (engine::Image* image = Price_Image.Get()) image->SetSprite(PriceIcon(price_Type));
}

void Goods_Pop::ShowCountAndPrice() {
  if (engine::Text* t = Tx_Count.Get()) t->SetPlainText("x" + Main_TopUI::FormatN0(count));
  if (engine::Text* t = Tx_Price.Get())
    t->SetPlainText(price == 0.0f ? Tr("Box_Free")
                                  : Main_TopUI::FormatN0(static_cast<long long>(price)));
}

bool Goods_Pop::isCheckPrice(int cost) const {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return false;
  if (price_Type == PRICE_TYPE::DIA) return player->CheckDia(cost);
  if (price_Type == PRICE_TYPE::GOLD) return player->CheckGold(cost);
  return false;
}

void Goods_Pop::BuyItem() {
  // A second press while the connection is being checked would charge twice.
  if (checking_) return;
  checking_ = true;
  const engine::Handle<Goods_Pop> self(this);
  // The flag is cleared before Purchase, so the popup can take another press whichever way the
  // purchase ends.
  const auto success = [self] {
    if (Goods_Pop* pop = self.Get()) {
      pop->checking_ = false;
      pop->Purchase();
    }
  };
  // Also called directly when there is no DBHelper, so BuyItem never reaches Purchase without a
  // connection check. The hub part runs even if this popup is gone.
  const auto failure = [self] {
    if (Goods_Pop* pop = self.Get()) pop->checking_ = false;
    if (Main_Manager* hub = Main_Manager::inst.Get()) {
      hub->InternetPop_On();
      hub->GoodsPop_Off();
    }
  };
  if (DBHelper* db = DBHelper::inst.Get())
    db->CheckInternetState(success, failure, true);
  else
    failure();
}

void Goods_Pop::Purchase() {
  Main_Manager* hub = Main_Manager::inst.Get();
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  // Cuts off the fraction, so 99.9 costs 99; a free offer passes through here with a cost of 0.
  const int cost = static_cast<int>(std::trunc(price));
  // A price in keys or money is never paid here.
  if (!isCheckPrice(cost)) {
    if (hub) {
      hub->GoodsPop_Off();
      hub->Shortage_PopOn(static_cast<int>(price_Type));
    }
    return;
  }
  if (price_Type == PRICE_TYPE::DIA) player->AddDia(-cost);
  if (price_Type == PRICE_TYPE::GOLD) player->AddGold(-cost);
  // Closing comes before the grant, so type, index, count and price must keep their values through
  // GoodsPop_Off.
  if (hub) hub->GoodsPop_Off();
  SetBuyItem();
  // An empty std::function throws when called, hence the test.
  if (actionItem) actionItem();
}

// Grants without checking the balance or charging, which Purchase has done before.
void Goods_Pop::SetBuyItem() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  Analytics_Manager* stats = Analytics_Manager::inst.Get();
  switch (type) {
    case GOODS_TYPE::GOLD:
      player->AddGold(count);
      // The start point follows the tier: tier 1 flies from point 3.
      Fly(kFlyGold, kFromGoldTier0 + index);
      if (stats) stats->Pur_dia_success(0, 1, count, price);
      Track("pur_dia_success");
      break;
    case GOODS_TYPE::DIA:
      player->AddDia(count);
      Fly(kFlyDia, kFromGoods);
      break;
    case GOODS_TYPE::ENERGY:
      player->AddEnergy_Nolimit(count);
      Fly(kFlyEnergy, kFromGoods);
      if (stats) stats->Pur_dia_success(0, 0, count, price);
      Track("pur_dia_success");
      break;
    case GOODS_TYPE::KEY:
      if (DBHelper* db = DBHelper::inst.Get())
        db->SaveAddBoxKey(index, count, nullptr);
      else
        player->AddBoxKey(static_cast<KEY_TYPE>(index), count);
      // The key bought is shown, as a key won is.
      if (Main_Manager* hub = Main_Manager::inst.Get()) hub->GetKeyPop_On(index, count);
      // Keys bought for dia are granted the same way but not reported here.
      if (price_Type == PRICE_TYPE::GOLD) {
        if (stats) stats->Pur_gold_success(2, index, count, price);
        Track("pur_gold_success");
      }
      break;
  }
}

void Goods_Pop::PopOff() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->GoodsPop_Off();
}
