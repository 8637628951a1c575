#include <gtest/gtest.h>

#include "../data/Profile_Fixture.h"
#include "../lobby/LobbyFixture.h"
#include "engine/ui/TextInput.h"
#include "lobby/Warring_Pop.h"
#include "lobby/account/User_Name.h"
#include "nickname/Create_Sigin_Pay_Pop.h"
#include "nickname/Create_Sigin_Pop.h"

namespace {

class NicknamePopupTest : public LobbyFixture {
 protected:
  NicknamePopupTest() {
    saves = &world.CreateObject("Saves").AddComponent<Recorded_Saves>();
    player->SetSaves(saves);
  }
  Create_Sigin_Pop* FirstName() const {
    engine::Object* popup = hub->Popup(lobby_popup::kNickname);
    return popup ? popup->GetComponent<Create_Sigin_Pop>() : nullptr;
  }
  Create_Sigin_Pay_Pop* PaidChange() const {
    return hub->SiginPay_Pop ? hub->SiginPay_Pop->GetComponent<Create_Sigin_Pay_Pop>() : nullptr;
  }
  void Submit(Create_Sigin_Pop& pop, const std::string& name) {
    pop.Field->SetText(name);
    pop.EndEdit();
    Frame();
  }
  std::string Warning() const {
    return hub->warring_Pop && hub->warring_Pop->object().ActiveSelf() &&
                   hub->warring_Pop->contents_text
               ? hub->warring_Pop->contents_text->GetText()
               : std::string();
  }
  // Without a text table the popups pass the keys themselves.
  static std::string Tr(const char* key) { return key; }

  Recorded_Saves* saves = nullptr;
};

struct StartCase {
  bool tutorial, reward, reward_taken, named;
  bool asks;
};

class NicknameAtStartTest : public NicknamePopupTest,
                            public ::testing::WithParamInterface<StartCase> {};

TEST_P(NicknameAtStartTest, TheLobbyAsksForANameWheneverNoneIsSetAndNoStarterRewardIsDue) {
  const StartCase& c = GetParam();
  player->Tutorial = c.tutorial;
  player->TutorialReward = c.reward;
  player->TutorialGetReward = c.reward_taken;
  player->ChangeUserName = c.named;
  Build();
  EXPECT_EQ(hub->PopupActive(lobby_popup::kNickname), c.asks);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, NicknameAtStartTest,
    ::testing::Values(StartCase{false, false, false, false, true},  // lesson skipped
                      StartCase{true, true, false, false, false},   // the starter reward asks
                      StartCase{true, true, true, false, true},     // quit before naming: again
                      StartCase{true, false, false, false, true},
                      StartCase{false, false, false, true, false}));  // named

TEST_F(NicknamePopupTest, ARefusedNameWarnsAndAnAcceptedOneIsStoredShownAndClosesLater) {
  player->UserName.clear();
  player->ChangeUserName = false;
  Build();
  Create_Sigin_Pop* pop = FirstName();
  ASSERT_TRUE(pop);
  ASSERT_TRUE(hub->PopupActive(lobby_popup::kNickname));

  Submit(*pop, "Football");
  EXPECT_EQ(Warning(), Tr("Name_Warring"));
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kNickname));
  EXPECT_EQ(pop->Field->GetText(), "Football");
  Submit(*pop, "Abcdefabcde");
  EXPECT_EQ(Warning(), Tr("Long_New_NickName"));
  EXPECT_FALSE(player->ChangeUserName);
  hub->Warring_Pop_Off();

  Submit(*pop, "Mina");
  EXPECT_EQ(player->UserName, "Mina");
  EXPECT_TRUE(player->ChangeUserName);
  EXPECT_EQ(std::count(saves->calls.begin(), saves->calls.end(), "UserName"), 1);
  bool label_shows_name = false;
  for (auto& label : hub->User_Name_UI)
    if (label && label->object().GetComponent<engine::Text>()->GetText() == "Mina")
      label_shows_name = true;
  EXPECT_TRUE(label_shows_name);
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kNickname));  // still there for half a second
  Frames(0.6);
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kNickname));

  // Shown again, the field starts empty.
  hub->Create_Sigin_Pop_On();
  Frame();
  EXPECT_EQ(pop->Field->GetText(), "");
}

TEST_F(NicknamePopupTest, APaidChangeChargesOnlyForANameTheServerStored) {
  player->ChangeUserName = true;
  player->UserName = "Mina";
  Build();
  Create_Sigin_Pay_Pop* pay = PaidChange();
  ASSERT_TRUE(pay);

  // Too few dia: the shortage popup, whatever was typed.
  player->Dia = 99;
  hub->SiginPay_Pop_On();
  Submit(*pay, "");
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kShortage));
  EXPECT_FALSE(hub->SiginPay_Pop->ActiveSelf());
  EXPECT_EQ(player->Dia, 99);
  hub->ShortagePop_Off();

  // A refused name costs nothing.
  player->Dia = 150;
  hub->SiginPay_Pop_On();
  Submit(*pay, "Heckler");
  EXPECT_EQ(Warning(), Tr("Name_Warring"));
  EXPECT_EQ(player->Dia, 150);
  hub->Warring_Pop_Off();

  // Accepted and stored: 100 dia, the success message half a second later.
  player->Dia = 100;
  Submit(*pay, "Mina");  // the same name again is a change like any other
  Frames(0.6);
  EXPECT_EQ(player->Dia, 0);
  EXPECT_EQ(Warning(), Tr("Nickname_Change_Successed"));
  hub->Warring_Pop_Off();

  // Refused by the server: no charge, no success, the old name back.
  saves->server_takes_name = false;
  player->Dia = 300;
  hub->SiginPay_Pop_On();
  Submit(*pay, "Rosa");
  Frames(0.6);
  EXPECT_EQ(player->Dia, 300);
  EXPECT_EQ(player->UserName, "Mina");
  EXPECT_EQ(Warning(), Tr("Nickname_Change_Failed"));
}

// The answer comes after the popup has gone (the lobby was rebuilt): a stored name is paid for,
// and a refused one is taken back with its dia.
class PaidChangeAnsweredLateTest : public NicknamePopupTest,
                                   public ::testing::WithParamInterface<bool> {};

TEST_P(PaidChangeAnsweredLateTest, IsSettledThoughItsPopupWent) {
  const bool stored = GetParam();
  player->ChangeUserName = true;
  player->UserName = "Mina";
  player->Dia = 300;
  Build();
  saves->server_takes_name = stored;
  saves->hold_name_answer = true;
  hub->SiginPay_Pop_On();
  Submit(*PaidChange(), "Rosa");
  world.Destroy(*PaidChange());
  Frame();
  ASSERT_TRUE(saves->held_name_answer);
  saves->held_name_answer(stored);
  EXPECT_EQ(player->Dia, stored ? 200 : 300);
  EXPECT_EQ(player->UserName, stored ? "Rosa" : "Mina");
}

INSTANTIATE_TEST_SUITE_P(StoredOrRefused, PaidChangeAnsweredLateTest, ::testing::Bool());

}  // namespace
