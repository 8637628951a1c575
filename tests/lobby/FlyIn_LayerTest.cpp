// Reward tokens fly over the popup that hands them out, and under a popup that opens while they
// fly, or any popup at all when the lobby sends them of itself after a delay.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "battle/flow/Bezier_Controller.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "lobby/FlyIn_Layer.h"

namespace {

constexpr int kEnergyPopup = 3;
constexpr int kRateUsPopup = 27;

class FlyIn_LayerTest : public LobbyFixture {
 protected:
  void SetUp() override {
    Build();
    Frames(0.5);
    fly = Bezier_Controller::inst.Get();
    ASSERT_TRUE(fly);
    const engine::Object* canvas_object = Find("FlyIn_Canvas");
    ASSERT_TRUE(canvas_object);
    canvas = canvas_object->GetComponent<engine::Canvas>();
    ASSERT_TRUE(canvas);
    // The lobby may greet the player with an offer; the tests start from a bare lobby.
    engine::Object* popups = Find("Popups");
    ASSERT_TRUE(popups);
    for (engine::Object* popup : popups->Children())
      if (popup->GetComponent<engine::RectTransform>()) popup->SetActive(false);
    Frame();
  }
  size_t Flying() const { return fly->object().Children().size(); }

  Bezier_Controller* fly = nullptr;
  const engine::Canvas* canvas = nullptr;
};

TEST_F(FlyIn_LayerTest, TokensGoUnderAPopupOpenedWhileTheyFly) {
  hub->OpenPopup(kEnergyPopup);
  Frames(0.3);
  fly->StartBezier(0, 5, 0, false);
  Frame();
  ASSERT_GT(Flying(), 0u);
  EXPECT_EQ(canvas->SortOrder(), FlyIn_Layer::kOverPopupsOrder);  // over the one handing out

  hub->OpenPopup(kRateUsPopup);
  Frame();
  EXPECT_EQ(canvas->SortOrder(), FlyIn_Layer::kUnderPopupsOrder);
  hub->HidePopup(kRateUsPopup);
  Frame();
  EXPECT_EQ(canvas->SortOrder(), FlyIn_Layer::kOverPopupsOrder);

  Frames(6.0);
  EXPECT_EQ(Flying(), 0u);
  // A new flight from another popup: the popups of the last no longer count as handing out.
  hub->HidePopup(kEnergyPopup);
  hub->OpenPopup(kRateUsPopup);
  Frames(0.3);
  fly->StartBezier(1, 5, 1, false);
  hub->OpenPopup(kEnergyPopup);
  Frame();
  EXPECT_EQ(canvas->SortOrder(), FlyIn_Layer::kUnderPopupsOrder);
}

// The popup that hands out the tokens closes, and opens again for the next reward while they
// still fly: it covers them then.
TEST_F(FlyIn_LayerTest, APopupThatHandedTokensOutCoversThemWhenItOpensAgain) {
  hub->OpenPopup(kRateUsPopup);
  Frames(0.3);
  fly->StartBezier(0, 5, 0, false);
  Frame();
  EXPECT_EQ(canvas->SortOrder(), FlyIn_Layer::kOverPopupsOrder);
  hub->HidePopup(kRateUsPopup);
  Frame();
  hub->OpenPopup(kRateUsPopup);
  Frame();
  ASSERT_GT(Flying(), 0u);
  EXPECT_EQ(canvas->SortOrder(), FlyIn_Layer::kUnderPopupsOrder);
}

TEST_F(FlyIn_LayerTest, TokensSentAfterADelayFlyUnderEveryPopup) {
  fly->Start_PopBezier(3, 5, 3, 4, 0.5f);
  hub->OpenPopup(kRateUsPopup);  // before the tokens set out, as after a won battle
  Frames(0.3);
  EXPECT_EQ(Flying(), 0u);
  EXPECT_EQ(canvas->SortOrder(), FlyIn_Layer::kOverPopupsOrder);  // nothing flies yet
  Frames(0.4);
  ASSERT_GT(Flying(), 0u);
  EXPECT_EQ(canvas->SortOrder(), FlyIn_Layer::kUnderPopupsOrder);
}

}  // namespace
