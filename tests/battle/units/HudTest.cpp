/*
 * Builds the summon button, the power-up button and the info panel by hand and checks what they
 * show and what a press costs. The helpers create an object, wire its labels and covers, hand it
 * to the hub and tick a frame. After that the tests act through the hub or the widget: a change of
 * souls (Ingame_Gold) or a press must reach labels, covers, Deck_Power and unit attack. The state
 * shared between widget and units lives in the hub, so a test sets its counters before it triggers
 * the refresh it wants to observe.
 */
#include <gtest/gtest.h>

#include "battle/board/CreateTower.h"
#include "battle/board/Info_Panel.h"
#include "battle/board/PowerUp_Bttn.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/units/Units_Fixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

class HudTest : public Units_Fixture {
 protected:
  // Returns the Text on a new child object, so a test can read the string and, through object(),
  // whether the label is shown.
  engine::Text& Label(engine::Object& parent, const char* name) {
    return world.CreateObject(name, &parent).AddComponent<engine::Text>();
  }
  engine::Object& Shown(engine::Object& parent, const char* name) {
    return world.CreateObject(name, &parent);
  }
  // The references are wired and the button is registered with the hub before the Frame, so the
  // first tick already finds a complete button.
  CreateTower& SummonButton() {
    engine::Object& o = world.CreateObject("Create_Btn");
    auto& button = o.AddComponent<CreateTower>();
    button.Btn_Create = &o.AddComponent<engine::Button>();
    button.Tx_Price = &Label(o, "Price");
    button.Hide = &Shown(o, "Hide");
    hub->Create_Btn = &button;
    Frame();
    return button;
  }
  // Builds one button under its own controller, with PowerUp_List holding just that button
  // whatever the slot is. Btn_PowerUp is not assigned here, yet tests read it afterwards, so the
  // Button component on the same object has to stay.
  PowerUp_Bttn& PowerButton(int slot) {
    engine::Object& bar = world.CreateObject("PowerUp_Ctr");
    auto& ctr = bar.AddComponent<PowerUp_Ctr>();
    engine::Object& o = world.CreateObject("PowerUp", &bar);
    o.AddComponent<engine::Button>();
    auto& button = o.AddComponent<PowerUp_Bttn>();
    button.Index = slot;
    button.PowerUp_Ctr = &ctr;
    button.Tx_TowerPower = &Label(o, "Power");
    button.Tx_Price = &Label(o, "Price");
    button.Tx_Count = &Label(o, "Count");
    button.MaxText = &Shown(o, "MaxText");
    button.PowerMax = &Shown(o, "PowerMax");
    button.Soul_Icon = &Shown(o, "Soul");
    button.Hide = {&Shown(o, "Hide")};
    ctr.PowerUp_List = {&button};
    hub->PowerUp_Ctr = &ctr;
    Frame();
    return button;
  }
};

// The price is ten souls times the number of the coming summon. With CreateCount at 2 the third
// costs 30, so 35 souls leave 5 and the label moves on to 40, which 5 souls cannot pay.
TEST_F(HudTest, SummonButtonFollowsTheRisingPrice) {
  CreateTower& button = SummonButton();
  hub->CreateCount = 2;
  // Adding the difference brings the total to exactly 35, whatever the battle started with.
  hub->AddGold(35 - hub->Ingame_Gold);
  EXPECT_TRUE(button.Btn_Create->interactable);
  EXPECT_FALSE(button.Hide->ActiveSelf());
  button.Create();
  EXPECT_EQ(hub->Ingame_Gold, 5);
  EXPECT_EQ(button.Tx_Price->GetText(), "40");
  EXPECT_FALSE(button.Btn_Create->interactable);
  EXPECT_TRUE(button.Hide->ActiveSelf());
  button.Create();  // short of souls
  EXPECT_EQ(hub->CreateCount, 3);
}

TEST_F(HudTest, SummonWithoutAFreeTileChangesNothing) {
  CreateTower& button = SummonButton();
  // Twelve units fill the zone. Placing them this way does not count as summoning, so CreateCount
  // stays 0 and the price stays at 10.
  for (int tile = 0; tile < 12; ++tile) Place(kDeck[0], 1, tile);
  hub->AddGold(500);
  button.Init();
  const int souls = hub->Ingame_Gold;
  button.Create();
  EXPECT_EQ(hub->Ingame_Gold, souls);
  EXPECT_EQ(hub->CreateCount, 0);
  EXPECT_EQ(button.Tx_Price->GetText(), "10");
}

// The price is 100 doubled for each level above the first, times the discount factor: level 5
// costs 1600, or 1440 at 0.9.
TEST_F(HudTest, PowerUpPricesDoubleAndTakeTheLeagueDiscount) {
  const int plain[] = {100, 200, 400, 800, 1600};
  const int discounted[] = {90, 180, 360, 720, 1440};
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(PowerUp_Bttn::LevelPrice(level, 1.0f), plain[level - 1]);
    EXPECT_EQ(PowerUp_Bttn::LevelPrice(level, 0.9f), discounted[level - 1]);
  }
}

// Level 5 to 6 costs 1600, so 2000 souls leave 400. The attack is the base 10 plus 4 for each of
// the five levels above the first, which makes 30.
TEST_F(HudTest, BuyingTheLastLevelShowsMaxAndIgnoresLaterSouls) {
  PowerUp_Bttn& button = PowerButton(0);
  Tower& unit = Place(kDeck[0], 1, 0, 0);
  hub->Deck_Power[0] = 5;
  button.SetPrice();
  // One summon on record lifts the cover; without it the button stays dark even when it can be
  // paid.
  hub->CreateCount = 1;
  hub->AddGold(2000 - hub->Ingame_Gold);
  ASSERT_TRUE(button.Btn_PowerUp->interactable);
  button.PowerUp();
  EXPECT_EQ(hub->Ingame_Gold, 400);
  EXPECT_EQ(hub->Deck_Power[0], 6);
  EXPECT_EQ(button.Tx_TowerPower->GetText(), "Power.6");
  EXPECT_TRUE(button.MaxText->ActiveSelf() && button.PowerMax->ActiveSelf());
  EXPECT_FALSE(button.Tx_Price->object().ActiveSelf() || button.Soul_Icon->ActiveSelf());
  EXPECT_FLOAT_EQ(unit.Att, 10.0f + 4 * 5);
  // New souls refresh the button, but at the top level the cover must stay on although the price
  // could be paid many times over.
  hub->AddGold(5000);
  EXPECT_TRUE(button.Hide[0]->ActiveSelf());
  button.PowerUp();
  EXPECT_EQ(hub->Deck_Power[0], 6);
}

// The reward jumps from level 2 to 6 yet raises the upgrade event once, not once per level. Two
// stars double the base before the level bonus is added: 10 * 2 + 4 * 5 = 40.
TEST_F(HudTest, MaximumRewardRaisesOneUpgradeAndRecomputesAttack) {
  PowerUp_Bttn& button = PowerButton(1);
  Tower& unit = Place(kDeck[1], 2, 0, 1);
  hub->Deck_Power[1] = 2;
  int upgrades = 0;
  engine::Object& listener = world.CreateObject("listener");
  hub->Ac_TowerUpgrade.Subscribe(&listener, std::function<void()>([&] { ++upgrades; }));
  button.Set_PowerMax();
  EXPECT_EQ(hub->Deck_Power[1], 6);
  EXPECT_EQ(upgrades, 1);
  EXPECT_FLOAT_EQ(unit.Att, 10.0f * 2 + 4 * 5);
  button.FreePowerUp();  // already at the top
  EXPECT_EQ(hub->Deck_Power[1], 6);
}

// The button and its cover follow separate rules: enough souls make it interactable, while the
// cover waits for a summon. Mode_Special_4 lifts the cover without one.
TEST_F(HudTest, PowerUpStaysDarkUntilTheFirstSummon) {
  PowerUp_Bttn& button = PowerButton(0);
  hub->AddGold(1000);
  EXPECT_TRUE(button.Btn_PowerUp->interactable);
  EXPECT_TRUE(button.Hide[0]->ActiveSelf());
  data->Game_Mode = GAMEMODE::Mode_Special_4;
  // The mode change alone is not relied on to redraw anything; the single soul triggers the
  // refresh.
  hub->AddGold(1);
  EXPECT_FALSE(button.Hide[0]->ActiveSelf());
  EXPECT_EQ(button.Tx_Count->GetText(), "0");
  data->Game_Mode = GAMEMODE::Mode_Normal;
  ASSERT_TRUE(hub->CreateRandomTower());
  EXPECT_EQ(button.Tx_Count->GetText(), std::to_string(units->Get_FieldTowerCount(0)));
}

TEST_F(HudTest, InfoPanelShowsFiguresStarsAndMax) {
  engine::Object& o = world.CreateObject("Info_Panel");
  auto& panel = o.AddComponent<Info_Panel>();
  panel.Tx_CurrentAtt = &Label(o, "Att");
  panel.Tx_NextAtt = &Label(o, "NextAtt");
  panel.Tx_NextPower = &Label(o, "NextPower");
  panel.Tx_SPD = &Label(o, "Speed");
  panel.Tx_SkillActive = &Label(o, "Skill");
  for (auto& star : panel.Stars) star = &Shown(o, "Star");
  const core::Tower_Info& info = Card(kDeck[0]);
  // Four stars at power 6, the last level, give MAX for both next figures. A skill count of 0
  // reads as Always, and 12.345 is shown as a whole number.
  panel.SetInfoPanelDetail(info, 4, 6, 12.345f, 0, 0, 0.85f, 2.5f, 0, false);
  EXPECT_EQ(panel.Tx_CurrentAtt->GetText(), "12");
  EXPECT_EQ(panel.Tx_NextAtt->GetText(), "MAX");
  EXPECT_EQ(panel.Tx_NextPower->GetText(), "MAX");
  EXPECT_EQ(panel.Tx_SPD->GetText(), "0.85");
  EXPECT_EQ(panel.Tx_SkillActive->GetText(), "Always");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(panel.Stars[i]->ActiveSelf(), i < 4) << i;
  panel.SetInfoPanelDetail(info, 1, 2, 12.0f, 0, 0, 1.0f, 2.0f, 7, false);
  EXPECT_EQ(panel.Tx_NextAtt->GetText(), "16");
  EXPECT_EQ(panel.Tx_NextPower->GetText(), "Power. 3");
  EXPECT_EQ(panel.Tx_SkillActive->GetText(), "7");
  // A single star sits in the middle slot, index 2, while four stars fill slots 0 to 3 from the
  // left.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(panel.Stars[i]->ActiveSelf(), i == 2) << i;
}

// The open panel follows the interval as neighbour buffs change it, but a boss's forced
// interval leaves the panel as it was.
TEST_F(HudTest, TheOpenPanelIgnoresAForcedInterval) {
  engine::Object& o = world.CreateObject("Info_Panel");
  auto& panel = o.AddComponent<Info_Panel>();
  panel.Tx_SPD = &Label(o, "Speed");
  hub->Info_Panel = &panel;
  Tower& unit = Place(kDeck[0], 1, 0);
  unit.OnPointerClick({});
  ASSERT_TRUE(unit.bSelect);
  EXPECT_EQ(panel.Tx_SPD->GetText(), "1.00");
  // A 50 percent buff halves the interval from 1.00 to 0.50, and the open panel follows at once.
  unit.Buff_Speed_On(5.0f, 50.0f);
  EXPECT_EQ(panel.Tx_SPD->GetText(), "0.50");
  unit.Fixed_Speed(1.0f, 3.0f);
  EXPECT_FLOAT_EQ(unit.fSpeed, 3.0f);
  EXPECT_EQ(panel.Tx_SPD->GetText(), "0.50");
}

TEST_F(HudTest, TapOpensThePanelAndTheNextPressClosesIt) {
  engine::Object& o = world.CreateObject("Info_Panel");
  auto& panel = o.AddComponent<Info_Panel>();
  panel.Tx_CurrentAtt = &Label(o, "Att");
  o.SetActive(false);
  hub->Info_Panel = &panel;
  Tower& unit = Place(kDeck[0], 2, 0);
  Tower& other = Place(kDeck[1], 1, 1);
  // Another unit is selected first, so the click must also move the selection and not just set it.
  other.SelectOn();
  unit.OnPointerClick({});
  EXPECT_TRUE(o.ActiveSelf());
  EXPECT_TRUE(hub->Active_InfoPanel);
  EXPECT_TRUE(unit.bSelect);
  EXPECT_FALSE(other.bSelect);
  EXPECT_EQ(panel.Tx_CurrentAtt->GetText(), "20");
  panel.InfoPanel_Off();
  // Closing is not checked at once; the panel gets 0.3 seconds to switch off and drop the
  // selection.
  Run(0.3);
  EXPECT_FALSE(o.ActiveSelf());
  EXPECT_FALSE(unit.bSelect);
}

}  // namespace
