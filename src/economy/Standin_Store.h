#pragma once
// The store of this build: a confirmation sheet that says that no money is charged, with buy
// and cancel. Buy sends a stand-in receipt to the web service, which stores the goods once
// per receipt and answers what was bought.

#include <string>

#include "economy/Purchase_Store.h"

namespace engine {
class Popup;
class Text;
class World;
}  // namespace engine

class Standin_Store final : public Purchase_Store {
 public:
  engine::Handle<engine::Popup> Sheet;  // the confirmation sheet, hidden while idle
  engine::Handle<engine::Text> Tx_Product, Tx_Price;

  std::string PriceText(const std::string& product_id) const override;
  void Buy(const std::string& product_id, Completed done, std::function<void()> failed) override;
  // The sheet's buttons.
  void Confirm();
  void Cancel();

  // A fresh receipt of this store: "standin-" and 32 random hex digits.
  static std::string NewReceipt();

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static constexpr int kSendAttempts = 3;
  static void Send(engine::World& world, const std::string& product, const std::string& receipt,
                   int attempts, Completed done, std::function<void()> failed);

  std::string product_;
  Completed done_;
  std::function<void()> failed_;
};
