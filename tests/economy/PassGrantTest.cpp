// The passes, bought in the shop or handed out as rewards, in the built lobby: what each flag
// opens must follow at once, on the shop's pass cards and on the star track.
#include <gtest/gtest.h>

#include "core/Product_Type.h"
#include "economy/Premium_All.h"
#include "economy/Premium_Ctr.h"
#include "economy/Premium_Vip.h"
#include "economy/Premium_Vip_Pass.h"
#include "economy/Shop_Manager.h"
#include "economy/achievements/Stage_Achive.h"
#include "economy/achievements/Star_Item.h"
#include "economy/rewards/Reward_Rules.h"
#include "lobby/LanguageManager.h"
#include "lobby/LobbyFixture.h"

namespace {

class PassGrant : public LobbyFixture {
 protected:
  void SetUp() override {
    BuildLanguageManager(world);
    player->Stage_Star[0].Stars = {3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // 5 stars
    player->SelectPart = 1;
    player->Energy = 12;
    Build();
    hub->StarAchive_Pop_On();
    Frames(0.5);
    track = hub->Star_Achive.Get();
    ASSERT_TRUE(track);
    const Shop_Manager* shop = Shop_Manager::inst.Get();
    passes = shop ? shop->premium_Ctr.Get() : nullptr;
    ASSERT_TRUE(passes && passes->vip && passes->vip_Pass && passes->all);
    ASSERT_FALSE(VvipSlotOpen());
  }
  bool VvipSlotOpen() const { return track->Item_VIP_Achive[0]->bOpen; }
  static bool ShownOwned(const Premium_Card& card) {
    return !card.hide_Arr.empty() && card.hide_Arr[0]->ActiveSelf();
  }
  Stage_Achive* track = nullptr;
  Premium_Ctr* passes = nullptr;
};

TEST_F(PassGrant, BuyingAPassWithVvipOpensTheStarTracksVvipRewardsAtOnce) {
  passes->vip_Pass->BuyVip_passSuccess();
  EXPECT_TRUE(VvipSlotOpen());
  EXPECT_TRUE(ShownOwned(*passes->all));
  EXPECT_FALSE(ShownOwned(*passes->vip));

  // The all-in-one pass does the same, and marks both other cards.
  player->VVIP = false;
  track->RefreshVip();
  ASSERT_FALSE(VvipSlotOpen());
  passes->all->BuyVipSuccess();
  EXPECT_TRUE(VvipSlotOpen());
  EXPECT_TRUE(ShownOwned(*passes->vip));
  EXPECT_TRUE(ShownOwned(*passes->vip_Pass));
  EXPECT_EQ(player->Energy, 12);  // the all-in-one pass lifts the cap but fills nothing
  EXPECT_EQ(data->MAX_ENERGY_COUNT, 50);
}

TEST_F(PassGrant, APassHandedOutAsARewardDoesWhatBuyingItDoes) {
  CreditReward({int(Product_Type::PRODUCT_VVIP), 1}, Reward_Credit::kMemory);
  EXPECT_TRUE(player->VVIP);
  EXPECT_TRUE(VvipSlotOpen());
  EXPECT_TRUE(ShownOwned(*passes->all));

  CreditReward({int(Product_Type::PRODUCT_VIP), 1}, Reward_Credit::kMemory);
  EXPECT_TRUE(player->VIP);
  EXPECT_EQ(data->MAX_ENERGY_COUNT, 50);
  EXPECT_EQ(player->Energy, 50);
  // Energy above the new cap stays as it is.
  player->Energy = 60;
  CreditReward({int(Product_Type::PRODUCT_VIP), 1}, Reward_Credit::kMemory);
  EXPECT_EQ(player->Energy, 60);
}

}  // namespace
