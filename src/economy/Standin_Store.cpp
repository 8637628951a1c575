#include "economy/Standin_Store.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <utility>

#include "data/Player_Manager.h"
#include "economy/Shop_Art.h"
#include "economy/Shop_Dia.h"
#include "economy/Shop_Products.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "lobby/Main_TopUI.h"
#include "online/Firebase_Manager.h"
#include "online/ServerConnectHelper.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace {

void Warn(const char* key) {
  Main_Manager* hub = Main_Manager::inst.Get();
  const LanguageManager* language = LanguageManager::Instance();
  if (hub && language) hub->Warring_Pop_On(language->translate(key));
}

// What the sheet says is being bought: the dia of a pack, else the product's name.
std::string ProductLabel(const std::string& product_id) {
  if (FindPackage(product_id) || FindPass(product_id)) {
    const LanguageManager* language = LanguageManager::Instance();
    return language ? language->translate("Product_" + product_id) : product_id;
  }
  return "x" + Main_TopUI::FormatN0(Shop_Dia::DiamondProductIDToReward(product_id));
}

}  // namespace

void Standin_Store::OnCreated() {
  if (!inst) inst = this;
}

void Standin_Store::OnStart() {
  auto& preferences = platform::Preferences::Instance();
  if (in_flight_ || HasUnsettled() || !preferences.HasKey(kUnansweredKey)) return;
  const auto kept = nlohmann::json::parse(preferences.GetString(kUnansweredKey), nullptr, false);
  if (!kept.is_object() || !kept.contains("product") || !kept.contains("receipt") ||
      !kept["product"].is_string() || !kept["receipt"].is_string()) {
    preferences.DeleteKey(kUnansweredKey);
    return;
  }
  // The answer names the record that the game held when the service stored the goods: the
  // one in memory now (its lobby was left while the receipt was on its way, or the answer was
  // lost after it was stored) lacks them, one read since holds them.
  const auto offer_at = kept.find("offer");
  const int offer =
      offer_at != kept.end() && offer_at->is_number_integer() ? offer_at->get<int>() : -1;
  const engine::Handle<Standin_Store> self(this);
  Receipt receipt{kept["product"], kept["receipt"], offer,
                  [self, offer](const std::string& product, const std::string& reply) {
                    Standin_Store* store = self.Get();
                    if (!store || !store->Restored) return;
                    const Player_Manager* player = Player_Manager::inst.Get();
                    const bool held = HeldByRecord(nlohmann::json::parse(reply, nullptr, false),
                                                   player ? player->RecordLoad() : std::string());
                    store->Restored(product, reply, offer, !held);
                  }};
  Send(std::move(receipt), kSendAttempts, nullptr);
}

void Standin_Store::Keep(const Receipt& receipt) {
  auto& preferences = platform::Preferences::Instance();
  preferences.SetString(kUnansweredKey, nlohmann::json{{"product", receipt.product},
                                                       {"receipt", receipt.receipt},
                                                       {"offer", receipt.offer}}
                                            .dump());
  preferences.Save();
}

void Standin_Store::Forget(const Receipt& receipt) {
  auto& preferences = platform::Preferences::Instance();
  const auto kept = nlohmann::json::parse(preferences.GetString(kUnansweredKey), nullptr, false);
  if (!kept.is_object() || kept.value("receipt", "") != receipt.receipt) return;
  preferences.DeleteKey(kUnansweredKey);
  preferences.Save();
}

void Standin_Store::OnDestroyed() {
  // The receipt stays kept for the next lobby's store; what waited goes out now.
  ReleaseSaves();
  if (inst.Get() == this) inst = {};
}

void Standin_Store::HoldSaves() {
  if (std::exchange(holding_saves_, true)) return;
  if (Firebase_Manager* db = Firebase_Manager::inst.Get()) db->HoldGrantSaves();
}

void Standin_Store::ReleaseSaves() {
  if (!std::exchange(holding_saves_, false)) return;
  if (Firebase_Manager* db = Firebase_Manager::inst.Get()) db->ReleaseGrantSaves();
}

std::string Standin_Store::PriceText(const std::string& product_id) const {
  const double price = ProductPrice(product_id);
  return price > 0.0 ? fmt::format("${:.2f}", price) : std::string();
}

bool Standin_Store::HeldByRecord(const nlohmann::json& reply, const std::string& record_load) {
  if (!reply.is_object()) return false;
  if (const auto load = reply.find("recordLoad"); load != reply.end() && load->is_string())
    return *load != record_load;
  // An answer kept from before the service named records: replayed means stored before.
  const auto replayed = reply.find("replayed");
  return replayed != reply.end() && replayed->is_boolean() && replayed->get<bool>();
}

std::string Standin_Store::NewReceipt() {
  return "standin-" + platform::RandomHex(16);
}

void Standin_Store::Buy(const std::string& product_id, Completed done, std::function<void()> failed,
                        int offer) {
  // A sheet still open from an earlier purchase counts as cancelled.
  if (failed_) failed_();
  done_ = nullptr;
  failed_ = nullptr;
  if (in_flight_) {
    // A second press while a receipt is on its way buys nothing more.
    Warn("Store_Pending");
    if (failed) failed();
    return;
  }
  if (HasUnsettled()) {
    // The purchase whose answer was lost comes first, with its own receipt: nothing is paid
    // again, and what it gave reaches the player now.
    if (failed) failed();
    Warn("Store_Pending");
    Receipt again = std::exchange(unsettled_, {});
    Send(std::move(again), kSendAttempts, nullptr);
    return;
  }
  product_ = product_id;
  offer_ = offer;
  done_ = std::move(done);
  failed_ = std::move(failed);
  if (engine::Text* t = Tx_Price.Get()) t->SetPlainText(PriceText(product_id));
  if (engine::Text* t = Tx_Product.Get()) t->SetPlainText(ProductLabel(product_id));
  if (engine::Image* art = Ig_Product.Get())
    if (engine::TextureStore* textures = engine::TextureStore::Instance())
      art->SetSprite(textures->Get(ProductArtName(product_id)));
  // The sheet stands for the store's own screen, above the game: the game's wait spinner would
  // cover its buttons, so it waits until the purchase is confirmed.
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  if (engine::Popup* sheet = Sheet.Get()) sheet->Open();
}

void Standin_Store::Cancel() {
  if (engine::Popup* sheet = Sheet.Get()) sheet->Close();
  done_ = nullptr;
  if (auto failed = std::exchange(failed_, nullptr)) failed();
}

void Standin_Store::Confirm() {
  if (engine::Popup* sheet = Sheet.Get()) sheet->Close();
  auto done = std::exchange(done_, nullptr);
  auto failed = std::exchange(failed_, nullptr);
  if (!done || in_flight_) return;
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
  Send({product_, NewReceipt(), offer_, std::move(done)}, kSendAttempts, std::move(failed));
}

void Standin_Store::Send(Receipt receipt, int attempts, std::function<void()> failed,
                         bool watched) {
  in_flight_ = true;
  HoldSaves();
  Keep(receipt);
  if (attempts == kSendAttempts && watched) {
    StopRoutine(watchdog_);
    watchdog_ = StartRoutine(Cor_Watchdog());
  }
  const engine::Handle<Standin_Store> self(this);
  const auto& helper = ServerConnectHelper::inst(world());
  ServerConnectHelper::Send(
      helper.WebRequest_STORE(receipt.product, receipt.receipt, receipt.offer),
      [self, receipt, attempts, failed, watched](const platform::HttpResponse& response) {
        Standin_Store* store = self.Get();
        // A store gone with its lobby leaves the receipt kept: the next lobby's store sends it
        // again and completes it there.
        if (!store) return;
        // The service may have stored the goods before the answer was lost: the same receipt
        // again is answered with the same reply and grants nothing twice.
        if (response.NetworkError() && attempts > 1)
          return store->Send(receipt, attempts - 1, failed, watched);
        store->in_flight_ = false;
        store->StopRoutine(store->watchdog_);
        // Released once the answer has been taken in, whichever way it went.
        struct Release {
          Standin_Store& store;
          ~Release() { store.ReleaseSaves(); }
        } release{*store};
        if (response.NetworkError()) {
          // The service may have stored the goods while no answer came through: the same
          // receipt goes again on its own until it is answered, so that what it gave reaches
          // the player even if nothing more is bought.
          store->unsettled_ = receipt;
          store->StopRoutine(store->retry_);
          store->retry_ = store->StartRoutine(store->Cor_RetryUnsettled());
          if (failed) failed();
          return;
        }
        Forget(receipt);
        if (response.HttpError()) {
          if (failed) failed();
          return;
        }
        if (receipt.done) receipt.done(receipt.product, response.body);
      });
}

engine::Routine Standin_Store::Cor_RetryUnsettled() {
  co_await engine::RealSeconds(kRetrySeconds);
  if (in_flight_ || !HasUnsettled()) co_return;
  Receipt again = std::exchange(unsettled_, {});
  Send(std::move(again), kSendAttempts, nullptr, false);
}

engine::Routine Standin_Store::Cor_Watchdog() {
  co_await engine::RealSeconds(kWatchdogSeconds);
  if (!in_flight_) co_return;
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  Warn("Server_unresponsive");
}
