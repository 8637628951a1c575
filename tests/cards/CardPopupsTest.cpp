#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/CardInfo_Pop.h"
#include "cards/CardLevelup_Pop.h"
#include "cards/Card_Look.h"
#include "cards/Deck.h"
#include "engine/ui/Image.h"

namespace {

class CardPopupsTest : public CardsFixture {
 protected:
  CardInfo_Pop& Info() { return *hub->Popup(lobby_popup::kCardInfo)->GetComponent<CardInfo_Pop>(); }
  const core::Tower_Info& Row(int card) { return *data->TowerInfo_List.at(card); }
  static std::string Of(const engine::Handle<engine::Text>& text) { return text->GetText(); }
  static bool Shown(const engine::Handle<engine::Object>& o) { return o->ActiveSelf(); }
};

TEST_F(CardPopupsTest, TheScorePanelStoresTheGuardianBonusAtEveryLobbyStartAndAfterALevelUp) {
  // Guardian table rows by level - 1: a normal card at level 5 gives 2, a magic one at 3 gives 1,
  // a legend at 10 gives 13; cards not owned count with row 0, which gives nothing.
  for (auto& card : player->UserCard) card.Level = card.Count = 0;
  player->UserCard[0].Level = 5;
  player->UserCard[6].Level = 3;
  player->UserCard[16].Level = 10;
  OpenDeckPage();
  EXPECT_EQ(data->Goal_AddHp, 16);
  EXPECT_EQ(data->Possess_CardCount, 3);
  Deck& panel = *hub->Deck_Panel;
  EXPECT_EQ(Of(panel.Tx_Title_KessrinScore), "Kessrin Score 16");
  EXPECT_EQ(Of(panel.Tx_Story_HP), "Guardian health 116");
  EXPECT_EQ(Of(panel.Tx_Story_HP_Info), "100 <color=#F98D00>+ 16</color>");
  EXPECT_EQ(Of(panel.Tx_League_StartSP), "League start souls +48");
  EXPECT_EQ(Of(panel.Tx_League_StartSP_Info), "3 <color=#F98D00>x 16</color>");
  EXPECT_EQ(Of(panel.Tx_Possess), "3 / 30");

  // A card granted elsewhere counts only from the next level-up presentation's close.
  player->AddCard(19, 1);  // a legend, level 7: row 6 gives 9
  hub->RefreshCardDeck();
  EXPECT_EQ(data->Goal_AddHp, 16);
  hub->CardLevelUp_Pop_Off();
  EXPECT_EQ(data->Goal_AddHp, 25);
  EXPECT_EQ(Of(panel.Tx_Possess), "4 / 30");
}

TEST_F(CardPopupsTest, CardInformationShowsWhatTheNextLevelNeedsAndGivesAndCoversWhatCannotAct) {
  player->UserCard[6] = {1, 3, 5};   // Rook, level 3 of a magic card: 5 copies needed, 400 gold
  player->UserCard[7] = {1, 3, 2};   // short of copies
  player->UserCard[9] = {1, 15, 0};  // the highest level
  OpenDeckPage();
  const int score = data->Goal_AddHp;

  hub->CardInfo_Pop_On(Row(6), false);
  CardInfo_Pop& pop = Info();
  EXPECT_EQ(Of(pop.Tx_Level), "Lv.3");
  EXPECT_EQ(Of(pop.Tx_CardCount), "5 / 5");
  EXPECT_EQ(Of(pop.Tx_Price), "400");
  EXPECT_TRUE(Shown(pop.FullEffect));
  EXPECT_FALSE(Shown(pop.Hide));
  EXPECT_FALSE(Shown(pop.UseBtn_Hide));
  EXPECT_EQ(Of(pop.Tx_Att), std::to_string(Row(6).Att_Base + 2 * Row(6).Att_Level));
  EXPECT_EQ(Of(pop.Tx_NextAtt), std::to_string(Row(6).Att_Base + 3 * Row(6).Att_Level));
  EXPECT_EQ(Of(pop.Tx_Grade), "MAGIC");
  EXPECT_EQ(Of(pop.Tx_UpgradeTitle), std::to_string(score + 100));
  // Magic column: level 3 gives 1, level 4 gives 2.
  EXPECT_EQ(Of(pop.Tx_UpgradeNext), std::to_string(score + 101));
  EXPECT_EQ(Of(pop.Tx_Skill), "Focus Fire");  // the skill's own name, not the word "Skill"
  EXPECT_NE(Of(pop.Tx_Skill_Ex).find("Each shot in a row"), std::string::npos);

  hub->CardInfo_Pop_On(Row(7), true);  // a deck card: the use button is covered
  EXPECT_TRUE(Shown(pop.Hide));
  EXPECT_FALSE(Shown(pop.FullEffect));
  EXPECT_TRUE(Shown(pop.UseBtn_Hide));
  EXPECT_FALSE(pop.Stand);

  hub->CardInfo_Pop_On(Row(9), false);
  EXPECT_EQ(Of(pop.Tx_CardCount), "Max");
  EXPECT_EQ(Of(pop.Tx_Price), "Max");
  EXPECT_TRUE(Shown(pop.FullEffect));
  EXPECT_FALSE(Shown(pop.Arrow));
  EXPECT_TRUE(Shown(pop.Hide));

  hub->CardInfo_InactivePop_On(Row(25));  // not owned
  EXPECT_EQ(Of(pop.Tx_Level), "Lv.0");
  EXPECT_EQ(Of(pop.Tx_Att), std::to_string(Row(25).Att_Base - Row(25).Att_Level));
  EXPECT_EQ(Of(pop.Tx_NextAtt), std::to_string(Row(25).Att_Base));
  EXPECT_TRUE(Shown(pop.Hide));
  EXPECT_TRUE(Shown(pop.UseBtn_Hide));

  hub->CardInfo_DataPop_On(Row(6));  // the short form for the stage information
  EXPECT_FALSE(Shown(pop.Base_Btns));
  EXPECT_EQ(Of(pop.Tx_NextAtt), "");
}

// Vava strikes and Tube poisons with every shot and neither has a skill gauge, as their skill
// texts say: the shipped card table gives them no shot count to show.
TEST_F(CardPopupsTest, CardsWithoutASkillGaugeShowNoShotsToSkill) {
  for (int card : {0, 4, 5}) player->UserCard[size_t(card)] = {0, 1, 0};
  OpenDeckPage();
  for (int card : {4, 5}) {
    hub->CardInfo_Pop_On(Row(card), true);
    EXPECT_EQ(Of(Info().Tx_SkillCount), "-") << Row(card).TowerName;
    EXPECT_NE(Of(Info().Tx_Skill_Ex).find("no skill gauge"), std::string::npos);
  }
  hub->CardInfo_Pop_On(Row(0), true);  // a card with a gauge shows its count
  EXPECT_EQ(Of(Info().Tx_SkillCount), std::to_string(Row(0).SkillCount));
  EXPECT_GT(Row(0).SkillCount, 0);
}

TEST_F(CardPopupsTest, TheLevelUpPresentationCountsUpClosesOnlyAtItsResultAndReopensTheCard) {
  player->UserCard[6] = {1, 3, 8};
  player->Gold = 1000;
  OpenDeckPage();
  hub->CardLevelUp_Success(Tower_Type::Tower_7, 3, 8, 400, false);
  EXPECT_EQ(player->UserCard[6].Level, 4);
  EXPECT_EQ(player->UserCard[6].Count, 0);
  EXPECT_EQ(player->Gold, 600);
  CardLevelup_Pop& pop = *hub->Levelup_Pop;
  ASSERT_TRUE(hub->PopupActive(lobby_popup::kCardLevelUp));

  Frames(1.0);
  pop.Pop_Off();  // the new level has not shown: nothing closes
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kCardLevelUp));
  Frames(1.5);  // mid-drain
  EXPECT_FALSE(pop.Result);
  EXPECT_NE(Of(pop.Tx_CardCount), "8 / 8");

  pop.SetResult();
  EXPECT_TRUE(pop.Result);
  EXPECT_EQ(Of(pop.Tx_CardCount), "0");
  EXPECT_EQ(Of(pop.Tx_CurrentLv), "Lv.3");
  EXPECT_EQ(Of(pop.Tx_NextLv), "Lv.4");
  EXPECT_TRUE(Shown(pop.Close_Btn));
  Frames(6.0);  // the skipped steps stay skipped
  EXPECT_EQ(Of(pop.Tx_CardCount), "0");

  pop.Pop_Off();
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kCardLevelUp));
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kCardInfo));
  EXPECT_EQ(Of(Info().Tx_Level), "Lv.4");
  EXPECT_EQ(Of(Info().Tx_CardCount), "0 / 8");
  EXPECT_EQ(Cell(6).Level, 4);
  EXPECT_TRUE(Cell(6).Select);
}

// A tap while the popup still scales in leaves it to finish at full size; a level that does not
// change the guardian's health shows the health plainly, one that does shows the gain.
TEST_F(CardPopupsTest, ATapDuringTheScaleInLeavesThePopupWholeAndHealthGainsOnlyWhenReal) {
  player->UserCard[0] = {0, 1, 2};  // a normal card at level 1: rows 0 and 1 both give 0
  player->UserCard[6] = {1, 3, 8};  // a magic card at level 3: 1, then 2
  OpenDeckPage();
  hub->CardLevelUp_Success(Tower_Type::Tower_1, 1, 2, 0, false);
  CardLevelup_Pop& pop = *hub->Levelup_Pop;
  engine::Object& frame = *pop.Card_Frame->object().Parent()->Parent();
  Frame();
  ASSERT_LT(frame.LocalScale().x, 0.99f) << "the popup scales in";
  Tap(Centre(frame) + glm::vec2(0.0f, -250.0f));
  Frames(1.0);
  EXPECT_NEAR(frame.LocalScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(frame.LocalScale().y, 1.0f, 1e-3f);
  Frames(6.0);
  ASSERT_TRUE(Shown(pop.Close_Btn));
  EXPECT_EQ(Of(pop.Tx_NextHp), Of(pop.Tx_CurrentHp));
  EXPECT_EQ(pop.Tx_NextHp->GetColor(), pop.Tx_CurrentHp->GetColor());
  EXPECT_EQ(pop.Arrow_Hp->GetComponent<engine::Image>()->GetColor(), card_look::kEmptyArrow);
  pop.Pop_Off();

  hub->CardLevelUp_Success(Tower_Type::Tower_7, 3, 8, 0, false);
  Frames(0.5);
  pop.SetResult();
  EXPECT_EQ(std::stoi(Of(pop.Tx_NextHp)), std::stoi(Of(pop.Tx_CurrentHp)) + 1);
  EXPECT_EQ(pop.Tx_NextHp->GetColor(), card_look::kGainText);
  EXPECT_EQ(pop.Arrow_Hp->GetComponent<engine::Image>()->GetColor(), card_look::kFullArrow);
}

TEST_F(CardPopupsTest, UnskippedTheResultShowsAfterAboutSixSeconds) {
  player->UserCard[6] = {1, 3, 8};
  OpenDeckPage();
  hub->CardLevelUp_Success(Tower_Type::Tower_7, 3, 8, 0, true);
  CardLevelup_Pop& pop = *hub->Levelup_Pop;
  Frames(5.6);
  EXPECT_FALSE(Shown(pop.Close_Btn));
  Frames(0.5);
  EXPECT_TRUE(Shown(pop.Close_Btn));
  EXPECT_EQ(Of(pop.Tx_CurrentAtt), std::to_string(data->GetTowerAtt(Tower_Type::Tower_7, 3)));
  EXPECT_EQ(Of(pop.Tx_NextAtt),
            std::to_string(data->GetTowerAtt(Tower_Type::Tower_7, 3) + Row(6).Att_Level));
}

}  // namespace
