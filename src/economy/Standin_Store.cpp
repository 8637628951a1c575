#include "economy/Standin_Store.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "economy/Shop_Dia.h"
#include "economy/Shop_Products.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/Main_TopUI.h"
#include "online/ServerConnectHelper.h"

void Standin_Store::OnCreated() {
  if (!inst) inst = this;
}

void Standin_Store::OnDestroyed() {
  if (inst.Get() == this) inst = {};
}

std::string Standin_Store::PriceText(const std::string& product_id) const {
  const auto& packs = DiaPacks();
  const auto pack = std::find_if(packs.begin(), packs.end(),
                                 [&](const Shop_DiaPack& p) { return p.id == product_id; });
  return pack == packs.end() ? std::string() : fmt::format("${:.2f}", pack->price);
}

std::string Standin_Store::NewReceipt() {
  std::random_device device;
  std::string receipt = "standin-";
  for (int i = 0; i < 4; ++i) receipt += fmt::format("{:08x}", device());
  return receipt;
}

void Standin_Store::Buy(const std::string& product_id, Completed done,
                        std::function<void()> failed) {
  // A sheet still open from an earlier purchase counts as cancelled.
  if (failed_) failed_();
  product_ = product_id;
  done_ = std::move(done);
  failed_ = std::move(failed);
  if (engine::Text* t = Tx_Price.Get()) t->SetPlainText(PriceText(product_id));
  if (engine::Text* t = Tx_Product.Get())
    t->SetPlainText("x" + Main_TopUI::FormatN0(Shop_Dia::DiamondProductIDToReward(product_id)));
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
  if (!done) return;
  Send(world(), product_, NewReceipt(), kSendAttempts, std::move(done), std::move(failed));
}

void Standin_Store::Send(engine::World& world, const std::string& product,
                         const std::string& receipt, int attempts, Completed done,
                         std::function<void()> failed) {
  const auto& helper = ServerConnectHelper::inst(world);
  engine::World* w = &world;
  ServerConnectHelper::Send(
      helper.WebRequest_STORE(product, receipt),
      [w, product, receipt, attempts, done, failed](const platform::HttpResponse& response) {
        // The service may have stored the goods before the answer was lost: the same receipt
        // again is answered with the same reply and grants nothing twice.
        if (response.NetworkError() && attempts > 1)
          return Send(*w, product, receipt, attempts - 1, done, failed);
        if (response.NetworkError() || response.HttpError()) {
          if (failed) failed();
          return;
        }
        done(product, response.body);
      });
}
