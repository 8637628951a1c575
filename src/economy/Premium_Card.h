#pragma once
// What the three pass cards of the VIP section share: the owned mark, the price label, and the
// purchase through the in-app store (connectivity check, a refusal when the pass is owned, the
// store, the package-opening popup with the reply, then the card's own completion).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class Premium_Card : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> hide_Arr;  // shown while the pass is owned
  engine::Handle<engine::Text> priceText;
  float price = 0.0f;  // reported to analytics

  void ActiveHide(bool isActive);
  void OnStart() override;

  virtual std::string ProductId() const = 0;
  // A completed store purchase of this pass: the opening popup with the service's reply, then
  // the card's own completion.
  void CompletePurchase(const std::string& product_id, const std::string& reply);

 protected:
  virtual bool Owned() const = 0;
  // The pass's number in the purchase analytics.
  virtual int AnalyticsIndex() const = 0;
  // The purchase attempt's analytics, sent before the store is asked, or, for the all-in-one
  // pass, at completion.
  void AttemptEvent() const;
  virtual bool AttemptAtCompletion() const { return false; }
  virtual void Completed() = 0;

  // The buy button: connectivity, then the store unless the pass is owned.
  void PressBuy();
  // The store purchase, and the failure that hides the spinner.
  void StartStorePurchase();
  void PurchaseFailed();
  // The analytics of a completion for index `index`: first purchase and success, or, when
  // `first_only`, the first-purchase event in place of the success one.
  void CompletionEvents(int index, bool first_only) const;
};
