#pragma once
// The VIP section of the Shop page: sets up its three pass cards when the page starts.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Premium_All;
class Premium_Vip;
class Premium_Vip_Pass;

class Premium_Ctr final : public engine::Component {
 public:
  engine::Handle<Premium_Vip> vip;
  engine::Handle<Premium_Vip_Pass> vip_Pass;
  engine::Handle<Premium_All> all;

  // The card of the shop's VIP section, or none outside the lobby.
  static Premium_Ctr* Current();
  // Redraws the VVIP track of the title page's star achievements after a pass was granted.
  static void RefreshStarTrack();

  void OnStart() override;
};
