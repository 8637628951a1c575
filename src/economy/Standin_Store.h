#pragma once
// The store of this build: a confirmation sheet that says that no money is charged, with buy
// and cancel. Buy sends a stand-in receipt to the web service, which stores the goods once
// per receipt and answers what was bought.
//
// One receipt is in flight at a time. A receipt whose answer never came (the connection lost
// through every attempt) stays unsettled: it is sent again on its own after a pause, and the
// next purchase sends it before anything else, until it is answered, so that what was paid for
// is never lost and never bought twice. Until it is answered a
// receipt is also kept in the preferences: the next run sends it again when the store starts.

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "economy/Purchase_Store.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Popup;
class Text;
class World;
}  // namespace engine

class Standin_Store final : public Purchase_Store {
 public:
  engine::Handle<engine::Popup> Sheet;  // the confirmation sheet, hidden while idle
  engine::Handle<engine::Text> Tx_Product, Tx_Price;
  engine::Handle<engine::Image> Ig_Product;

  // After this long without an answer the player is told; the receipt stays in flight.
  static constexpr float kWatchdogSeconds = 10.0f;
  // An unsettled receipt is sent again after this long, without waiting for a press.
  static constexpr float kRetrySeconds = 5.0f;

  // Completes, in memory, a kept purchase that the service answered only at this start: `fresh`
  // when the goods are not in the record in memory, false when the service stored them before
  // that record was read (it holds them then).
  std::function<void(const std::string& product, const std::string& reply, int offer, bool fresh)>
      Restored;
  static constexpr const char* kUnansweredKey = "Store_Unanswered";

  using Purchase_Store::Buy;
  std::string PriceText(const std::string& product_id) const override;
  void Buy(const std::string& product_id, Completed done, std::function<void()> failed,
           int offer) override;
  // The sheet's buttons.
  void Confirm();
  void Cancel();

  // The sheet waits for buy or cancel.
  bool SheetPending() const { return bool(done_); }
  // A receipt is on its way to the service, or one lost on the way waits to be sent again.
  bool InFlight() const { return in_flight_; }
  bool HasUnsettled() const { return !unsettled_.receipt.empty(); }

  // A fresh receipt of this store: "standin-" and 32 random hex digits.
  static std::string NewReceipt();
  // Whether the goods of an answer to a receipt are in the record in memory, which
  // `record_load` names (Player_Manager::RecordLoad): the answer names the record that the
  // game held when the service stored them. False for a reply that is no object.
  static bool HeldByRecord(const nlohmann::json& reply, const std::string& record_load);

  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  static constexpr int kSendAttempts = 3;
  struct Receipt {
    std::string product, receipt;
    int offer = -1;
    Completed done;
  };
  // `watched`: the player waits on it, and is told when the answer is long in coming.
  void Send(Receipt receipt, int attempts, std::function<void()> failed, bool watched = true);
  // While a receipt is on its way the service may already have added its goods to the stored
  // record: saves of the fields that grants write wait until its answer has been taken in, so
  // that an absolute figure sent meanwhile cannot undo them.
  void HoldSaves();
  void ReleaseSaves();
  static void Keep(const Receipt& receipt);
  static void Forget(const Receipt& receipt);
  engine::Routine Cor_Watchdog();
  engine::Routine Cor_RetryUnsettled();

  std::string product_;
  int offer_ = -1;
  Completed done_;
  std::function<void()> failed_;
  bool in_flight_ = false;
  bool holding_saves_ = false;
  Receipt unsettled_;
  engine::RoutineHandle watchdog_, retry_;
};
