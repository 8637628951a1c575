#include "lobby/FlyIn_Layer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// A popup laid out on the popups' canvas and shown now; the canvas also holds services with no
// place on screen (the store's stand-in), which cover nothing.
bool Showing(const engine::Object& popup) {
  return popup.ActiveSelf() && !popup.Destroying() &&
         popup.GetComponent<engine::RectTransform>() != nullptr;
}

}  // namespace

bool FlyIn_Layer::InFlight() const {
  const engine::Object* tokens = Tokens.Get();
  if (!tokens) return false;
  const auto& flying = tokens->Children();
  return std::any_of(flying.begin(), flying.end(), [](const engine::Object* token) {
    return token->ActiveSelf() && !token->Destroying();
  });
}

void FlyIn_Layer::Requested(bool handed_out) {
  // A new flight forgets the popups of the last one.
  if (!InFlight()) handing_out_.clear();
  if (!handed_out) return;
  if (const engine::Object* popups = Popups.Get())
    for (const engine::Object* popup : popups->Children())
      if (Showing(*popup)) handing_out_.push_back(popup);
}

void FlyIn_Layer::OnLateFrame() {
  covered_ = false;
  if (InFlight()) {
    // A popup that hands tokens out and closes no longer does: opened again (the next reward
    // in the same popup), it covers them.
    std::vector<const engine::Object*> still_open;
    if (const engine::Object* popups = Popups.Get())
      for (const engine::Object* popup : popups->Children()) {
        if (!Showing(*popup)) continue;
        if (std::find(handing_out_.begin(), handing_out_.end(), popup) == handing_out_.end())
          covered_ = true;
        else
          still_open.push_back(popup);
      }
    handing_out_ = std::move(still_open);
  } else {
    handing_out_.clear();
  }
  if (engine::Canvas* canvas = FlyCanvas.Get())
    canvas->SetSortOrder(covered_ ? kUnderPopupsOrder : kOverPopupsOrder);
}
