// A player taps through the real lobby from a stage icon into the stage information popup.
#include <gtest/gtest.h>

#include "lobby/LobbyFixture.h"
#include "lobby/map/StageInfo_Pop.h"
#include "lobby/map/StageSelect_pop.h"

namespace {

class Stage_EntryTest : public LobbyFixture {};

TEST_F(Stage_EntryTest, TappingAStageIconOpensItsInformationLockedOrNot) {
  Build();
  Tap(Where("Stage_Normal"));  // stage 1, always open
  engine::Object* popup = hub->Popup(lobby_popup::kStageInfo);
  ASSERT_TRUE(popup && popup->ActiveSelf());
  auto& info = *popup->GetComponent<StageInfo_Pop>();
  EXPECT_EQ(info.Tx_Name->GetText(), "STAGE 1 - 1");
  EXPECT_TRUE(info.Open);
  EXPECT_EQ(data->Select_Stage, 1);
  EXPECT_EQ(data->Game_Mode, GAMEMODE::Mode_Normal);

  // Play in a part whose battle the game does not have spends nothing.
  const int energy = player->Energy;
  info.PlayGame();
  EXPECT_EQ(player->Energy, energy);

  // A special stage of a new player opens the popup in its locked form.
  info.Pop_Off();
  Frames(0.5);
  Tap(Where("Stage_Special"));
  ASSERT_TRUE(popup->ActiveSelf());
  EXPECT_EQ(data->Select_Stage, 11);
  EXPECT_EQ(data->Game_Mode, GAMEMODE::Mode_Special_1);
  EXPECT_FALSE(info.Open);
  EXPECT_TRUE(info.Hide->ActiveSelf());
}

TEST_F(Stage_EntryTest, ThePartButtonOpensThePartListAtTheSelectedPart) {
  Build();
  Tap(Where("Part_Select"));
  engine::Object* popup = hub->Popup(lobby_popup::kStageSelect);
  ASSERT_TRUE(popup && popup->ActiveSelf());
  auto& select = *popup->GetComponent<StageSelect_pop>();
  EXPECT_EQ(select.selectPart, 0);
  EXPECT_TRUE(select.Map_List[0]->PartLock);
  EXPECT_FALSE(select.Map_List[1]->PartLock);
}

}  // namespace
