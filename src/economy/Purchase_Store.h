#pragma once
// The in-app store as the shop sees it: a price label for a product and a purchase that ends
// in failure or in completion with the product and the purchase service's reply. Whatever
// store sits behind it registers itself as `inst`.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Purchase_Store : public engine::Component {
 public:
  static engine::Handle<Purchase_Store> inst;

  using Completed = std::function<void(const std::string& product_id, const std::string& reply)>;

  virtual std::string PriceText(const std::string& product_id) const = 0;
  // Exactly one of the two runs. The goods are stored by the service before `done` runs.
  // `offer` names the daily offer whose card sells a package (0 individual, 1 special).
  virtual void Buy(const std::string& product_id, Completed done, std::function<void()> failed,
                   int offer) = 0;
  void Buy(const std::string& product_id, Completed done, std::function<void()> failed) {
    Buy(product_id, std::move(done), std::move(failed), -1);
  }
};
