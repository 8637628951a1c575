/*
 * Drives the built lobby with taps, swipes, keys and direct hub calls, and compares what it shows
 * with the player's profile and the stored preferences. Tests that depend on start-up values set
 * them before Build, because the lobby reads them while it starts. Most then run enough simulated
 * time for an animation or a delay to pass before they look at the result. The plain TEST cases
 * need no scene and check single rules: the swipe threshold, the change of day and the text of the
 * inquiry mail.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "LobbyFixture.h"
#include "battle/flow/BezierCruve.h"
#include "battle/flow/Bezier_Controller.h"
#include "core/ServerTime.h"
#include "economy/UI_Energy.h"
#include "economy/daily_shop/Dayily_Rules.h"
#include "engine/ui/Theme.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_TopUI.h"
#include "lobby/Notice_Popup_Manager.h"
#include "lobby/pages/Link_Btn.h"
#include "lobby/pages/Main_Layer.h"
#include "lobby/pages/ScrollRectSnap.h"
#include "lobby/pages/Setting.h"
#include "lobby/pages/Title.h"
#include "online/OnlineSettings.h"
#include "platform/Device.h"

namespace {

using lobby_popup::kCount;

class LobbyHubTest : public LobbyFixture {};

TEST_F(LobbyHubTest, PopupsOpenAndCloseByIndexAndOnlyTheLobbysOwnAreFilled) {
  Build();
  for (int i = 0; i < kCount; ++i) EXPECT_FALSE(hub->PopupActive(i)) << i;
  // Slots of popups the game does not have yet stay empty; opening one changes nothing.
  EXPECT_EQ(hub->Popup(lobby_popup::kTicket), nullptr);
  // Opening an empty slot, or the index one past the last, must also stay quiet, since the fixture
  // turns reported errors into failures.
  hub->OpenPopup(lobby_popup::kTicket);
  EXPECT_EQ(hub->Popup(-1), nullptr);
  EXPECT_EQ(hub->Popup(kCount), nullptr);
  hub->OpenPopup(kCount);

  hub->Quit_Pop_On();
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kQuit));
  hub->Quit_Pop_Off();  // a hide: gone at once
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kQuit));

  hub->Credit_Pop_On();
  Frames(0.5);
  hub->Credit_Pop_Off();  // animated: still up while it scales out
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kCredit));
  Frames(0.5);
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kCredit));
}

TEST_F(LobbyHubTest, BackKeyAsksToQuitAndBringsThatPopupToTheFront) {
  Build();
  // Another popup is opened first, so that the quit popup has something to come in front of.
  hub->Mail_Pop_On();
  input.PushKey(engine::Key::kBack);
  Frame();
  ASSERT_TRUE(hub->PopupActive(lobby_popup::kQuit));
  engine::Object* quit = hub->Popup(lobby_popup::kQuit);
  EXPECT_EQ(quit->SiblingIndex(), static_cast<int>(quit->Parent()->Children().size()) - 1);
}

TEST_F(LobbyHubTest, PartFlagsAndDeckDotLiveInThePreferences) {
  auto& prefs = platform::Preferences::Instance();
  // The keys count parts from one and the array from zero: part2_Open fills part_Open[1].
  prefs.SetBool("part2_Open", true);
  prefs.SetBool("Card_Noti", true);
  Build();
  EXPECT_TRUE(hub->part_Open[1]);
  EXPECT_TRUE(hub->Noti_Deck->ActiveSelf());

  // SelectPart chooses the key that is written: 3 gives part3_Popup.
  player->SelectPart = 3;
  hub->SetPartPopup(true);
  hub->SetPartNotiData(6, true);  // no such part: nothing written
  EXPECT_TRUE(prefs.GetBool("part3_Popup"));
  EXPECT_FALSE(prefs.HasKey("part6_Noti"));
  player->SelectPart = 0;
  hub->SetPartOpenData(true);
  EXPECT_FALSE(prefs.HasKey("part0_Open"));

  hub->ChecCard_Noti(0, 0);  // nothing granted: no change
  hub->Card_Noti_Off();
  // With the flag now off, a grant of nothing must not switch it back on.
  hub->ChecCard_Noti(0, 0);
  EXPECT_FALSE(prefs.GetBool("Card_Noti"));
  player->UserCard[5].Level = 0;
  hub->ChecCard_Noti(5, 1);  // a card not owned before
  EXPECT_TRUE(prefs.GetBool("Card_Noti"));

  // The Deck tab takes its dot away.
  hub->Main_Layer->Select_Deck_Layer(true);
  EXPECT_FALSE(hub->Noti_Deck->ActiveSelf());
  EXPECT_FALSE(prefs.GetBool("Card_Noti"));
}

TEST_F(LobbyHubTest, TitlePageOpensThePartClearOnceAndThenPointsToThePartChoice) {
  player->SelectPart = 2;
  // Part 2 has row 1 here, as the rows count from zero. A star in entry 9 of that row is enough
  // for the part to count as cleared.
  player->Stage_Star[1].Stars[9] = 1;
  Build();
  Frames(0.6);
  auto& prefs = platform::Preferences::Instance();
  // This key remembers that the part's popup was shown, which is what keeps it from opening a
  // second time.
  EXPECT_TRUE(prefs.GetBool("part2_Popup"));
  EXPECT_FALSE(hub->Title->part_bubble->ActiveSelf());
  // Closing the popup is what brings up the bubble and stores part2_Noti; before that the bubble
  // has to stay hidden.
  hub->PartClear_Pop_Off();
  EXPECT_TRUE(hub->Title->part_bubble->ActiveSelf());
  EXPECT_TRUE(prefs.GetBool("part2_Noti"));

  // Part 3 not cleared: no bubble.
  player->SelectPart = 3;
  // The page does not have to notice a changed SelectPart by itself; this call works out the
  // bubble again.
  hub->Title->SetStageIcon();
  EXPECT_FALSE(hub->Title->part_bubble->ActiveSelf());
}

TEST_F(LobbyHubTest, RateUsIsOfferedOnceAfterStageTwoAndTheHubThenClearsTheStage) {
  // Set before Build because the offer is made during start-up, which then puts the stage back to
  // 0.
  data->Select_Stage = 2;
  Build();
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kRateUs));
  EXPECT_TRUE(platform::Preferences::Instance().GetBool("RateUs"));
  EXPECT_EQ(data->Select_Stage, 0);
  hub->RateUs_Pop_Off();
  data->Select_Stage = 2;
  // The wait gives the first popup time to go, so one that is up afterwards could only come from
  // the second offer. The stage is 2 again, which leaves the stored RateUs flag as the reason for
  // refusing.
  Frames(0.5);
  hub->RateUs_Pop_On();
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kRateUs));
}

// ---- Pages and swipes ----------------------------------------------------------------------

TEST(ScrollRectSnapRule, ASwipeTurnsOnePageOnlyPastItsThresholdAndStaysOnTheStrip) {
  // Start and end are the finger's x positions. 500 - 349 = 151 is past the threshold and turns
  // one page on, from 2 to 3; 500 - 651 = -151 turns one back, from 2 to 1.
  struct Case {
    int from;
    float start, end;
    int to;
  } cases[] = {
      {2, 500, 350, 2},  // exactly 150 pixels: no page change
      {2, 500, 349, 3},  // finger left: the page on the right
      {2, 500, 651, 1},  // finger right: the page on the left
      {4, 800, 100, 4},  // past the Setting page: stays
      {0, 100, 800, 0},  // before the Shop page: stays
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScrollRectSnap::SwipeIndex(c.from, c.start, c.end), c.to)
        << c.from << " " << c.start << "->" << c.end;
}

TEST_F(LobbyHubTest, TabsAndSwipesMoveTheStripAndItSettlesOnItsPage) {
  Build();
  Main_Layer& layer = *hub->Main_Layer;
  EXPECT_EQ(layer._State, Layer_State::Layer_Title);

  // Where finds the first Tab in the tree, the one for page 0. Adding the distance between tab 0
  // and tab 4 moves the tap onto the last tab without needing a name for it.
  Tap(Where("Tab") + glm::vec2(Main_Layer::TabX(2, 4) - Main_Layer::TabX(2, 0), 0.0f));
  Frames(0.5);
  EXPECT_EQ(layer._State, Layer_State::Layer_Setting);
  // The state can change while the strip is still sliding, so the position is checked as well:
  // after half a second it has to rest on the page's own place.
  EXPECT_FLOAT_EQ(layer.Strip->anchored_position.x, layer.StripX(4));

  // A long swipe to the right brings the Challenge page; a short one settles back on it.
  Swipe({-200, 200}, {300, 200});
  Frames(0.5);
  EXPECT_EQ(layer._State, Layer_State::Layer_Challenge);
  EXPECT_FLOAT_EQ(layer.Strip->anchored_position.x, layer.StripX(3));
  EXPECT_FALSE(layer.BodyScroll->Moveing);
  Swipe({0, 200}, {-60, 200});
  Frames(0.5);
  EXPECT_EQ(layer._State, Layer_State::Layer_Challenge);
  EXPECT_FLOAT_EQ(layer.Strip->anchored_position.x, layer.StripX(3));

  // A deck change in progress freezes the pages.
  hub->MainScroll = false;
  layer.Select_Shop_Layer(true);
  Swipe({-200, 200}, {300, 200});
  Frames(0.5);
  EXPECT_EQ(layer._State, Layer_State::Layer_Challenge);
  EXPECT_FALSE(layer.BodyScroll->Moveing);
}

TEST_F(LobbyHubTest, TheMenuOpensAndClosesAndItsEntriesOpenMailAndNotices) {
  Build();
  Main_TopUI& bar = *hub->Top_UI->GetComponent<Main_TopUI>();
  // One point serves to open and to close the menu. The popup checks after the first tap make sure
  // that the press which opens the menu does not also set off an entry.
  const glm::vec2 menu = Where("HamburgerPanel") + glm::vec2(130.0f, 250.0f);
  Tap(menu);
  Frames(0.4);
  EXPECT_TRUE(bar.onoffState);
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kNotice));
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kMail));
  Tap(menu);
  Frames(0.4);
  EXPECT_FALSE(bar.onoffState);

  Tap(menu);
  Frames(0.4);
  // The red dot hangs on the mail entry, so the centre of its parent is the place to tap.
  Tap(bar.Hamburger_MailRedDot->Parent()->Position());
  Frames(0.4);
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kMail));
  EXPECT_FALSE(bar.onoffState);
}

TEST_F(LobbyHubTest, TheNoConnectionPopupTriesAgainAndThenStartsTheLobby) {
  Build();
  auto& prefs = platform::Preferences::Instance();
  // Start-up during Build may have stored this key already. Deleting it means that finding it true
  // at the end proves a start-up that ran after the retry.
  prefs.DeleteKey("TutorialPlay");
  hub->InternetPop_On();
  Frames(0.4);
  ASSERT_TRUE(hub->PopupActive(lobby_popup::kInternet));
  engine::Object* popup = hub->Popup(lobby_popup::kInternet);
  // The search begins at the popup, so an object called Frame elsewhere in the lobby cannot be hit
  // by mistake. The button is tapped by its offset from that frame's centre.
  Tap(glm::vec2(FindIn(*popup, "Frame")->Position()) + glm::vec2(0.0f, -200.0f));
  Frames(0.4);
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kInternet));
  EXPECT_TRUE(prefs.GetBool("TutorialPlay"));  // the start-up ran to its end
}

TEST_F(LobbyHubTest, MusicAndSoundSwitchesStoreMutedAsTrueAndTapTwiceToReturn) {
  Build();
  Setting& setting = *Find("Setting_Layer")->GetComponent<Setting>();
  auto& prefs = platform::Preferences::Instance();
  // Entry 0 is the face shown while music plays and entry 1 the muted one. With a fresh store
  // there is no Music key, which reads as not muted.
  EXPECT_TRUE(setting.musicToggle[0]->ActiveSelf());
  setting.OnMusicToggle();
  EXPECT_TRUE(prefs.GetBool("Music"));
  EXPECT_TRUE(setting.musicToggle[1]->ActiveSelf());
  EXPECT_FALSE(setting.musicSwitch->IsOn());
  setting.OnMusicToggle();
  EXPECT_FALSE(prefs.GetBool("Music"));
  EXPECT_TRUE(setting.musicToggle[0]->ActiveSelf());
  // Sound has a key of its own: muting it must leave the music setting as it was.
  setting.OnSoundToggle();
  EXPECT_TRUE(prefs.GetBool("Sound"));
  EXPECT_FALSE(prefs.GetBool("Music"));
}

TEST_F(LobbyHubTest, ALinkWithoutAnAddressHasNoButton) {
  platform::Settings settings;
  settings.video_channel = "";
  settings.support_address = "not a mail address";
  // The settings have to be in place before Build, as the lobby decides there which link buttons
  // to show. An address that is not in mail form hides its button just as a missing one does.
  SetOnlineSettings(settings);
  Build();
  EXPECT_TRUE(Find("Setting_Store")->ActiveSelf());
  EXPECT_FALSE(Find("Setting_Video")->ActiveSelf());
  EXPECT_FALSE(Find("Setting_Support")->ActiveSelf());
  // The settings are not part of this test's world, so the defaults are put back for the tests
  // that follow.
  SetOnlineSettings(platform::Settings{});
}

TEST_F(LobbyHubTest, TheTopBarRollsASpendInRedAndEndsOnTheTotalsInWhite) {
  player->Gold = 2000;
  Build();
  Main_TopUI& bar = *hub->Top_UI->GetComponent<Main_TopUI>();
  EXPECT_EQ(bar.Tx_Gold->GetText(), "2,000");
  player->AddGold(-1500);
  // This stops in the middle of the roll from 2,000 down to 500: the text must be neither the old
  // total nor the new one. Another 0.8 seconds takes it to the end, where the colour returns to
  // white.
  Frames(0.85);
  EXPECT_EQ(bar.Tx_Gold->GetColor(), engine::theme::kDanger);
  const std::string rolling = bar.Tx_Gold->GetText();
  EXPECT_NE(rolling, "2,000");
  EXPECT_NE(rolling, "500");
  Frames(0.8);
  EXPECT_EQ(bar.Tx_Gold->GetText(), "500");
  EXPECT_EQ(bar.Tx_Gold->GetColor(), engine::theme::kTextLight);

  EXPECT_EQ(Main_TopUI::FormatN0(1234567), "1,234,567");
  // The minus sign does not count as a digit when the commas are placed.
  EXPECT_EQ(Main_TopUI::FormatN0(-1000), "-1,000");
  EXPECT_EQ(Main_TopUI::FormatN0(999), "999");
}

TEST_F(LobbyHubTest, RewardTokensPopOutOfTheMiddleAndLandInTheirCounters) {
  Build();
  Bezier_Controller* fly = Bezier_Controller::inst.Get();
  ASSERT_TRUE(fly) << "the lobby has no reward fly-in";
  // Collected afresh at each call, because tokens disappear when they land and an older list would
  // hold dead pointers. Inactive tokens are included.
  const auto tokens = [fly] {
    std::vector<BezierCruve*> found;
    fly->object().GetComponentsInChildren(found, true);
    return found;
  };
  // Every kind and anchor that the lobby's callers ask for exists (a miss is an error).
  for (int kind : {0, 1, 2, 4})
    for (int start = 2; start <= 7; ++start) fly->StartBezier(kind, start, kind, true);
  // These requests keep their template's kind, which picks the landing sound: a dia lands as dia.
  std::map<int, int> kinds;
  for (BezierCruve* token : tokens()) ++kinds[token->Index];
  // Four kinds are each asked for from six starts, 2 to 7, with one token per request, which makes
  // six of every kind.
  EXPECT_EQ(kinds, (std::map<int, int>{{0, 6}, {1, 6}, {2, 6}, {4, 6}}));
  Frames(1.5);
  EXPECT_TRUE(tokens().empty());

  fly->StartBezier_One(0, 5, 0);
  ASSERT_EQ(tokens().size(), 20u);
  // Read before any frame has run, while the tokens are still at their common starting point; the
  // distances below are measured from here.
  const glm::vec2 middle = tokens()[0]->object().Position();
  Frames(0.4);
  // The pop is measured on the canvas: well clear of the middle, not a pixel or two.
  for (BezierCruve* token : tokens())
    EXPECT_GT(glm::length(glm::vec2(token->object().Position()) - middle), 100.0f);
  Frames(1.0);
  EXPECT_TRUE(tokens().empty()) << "every token lands in the gold counter and goes";
}

TEST_F(LobbyHubTest, EnergyTokensLandInTheTopBarsCounterThatEveryPageShows) {
  Build();
  Bezier_Controller* fly = Bezier_Controller::inst.Get();
  ASSERT_TRUE(fly);
  ASSERT_GE(fly->End_Pos.size(), 3u);
  const engine::Object* end = fly->End_Pos[2].Get();
  ASSERT_TRUE(end);
  // A counter that belonged to one page would slide away with it, so the target has to hang under
  // the top bar. It must also be the very text object that shows the energy count.
  EXPECT_TRUE(end->IsChildOf(*hub->Top_UI)) << end->Name();
  const UI_Energy* counter = end->GetComponentInParent<UI_Energy>();
  ASSERT_TRUE(counter);
  EXPECT_EQ(&counter->Tx_Count->object(), end);
}

TEST_F(LobbyHubTest, TheNoticeQueueShowsOneAnnouncementAtATimeInItsOrder) {
  Build();
  Notice_Popup_Manager& queue = *Notice_Popup_Manager::inst;
  engine::Object& part = world.CreateObject("PartClear");
  engine::Object& emergency = world.CreateObject("Emergency");
  // The queue goes by whether a popup's object is active to know that it is still up, so both
  // start hidden and the callbacks switch them on.
  part.SetActive(false);
  emergency.SetActive(false);
  std::vector<std::string> shown;
  // The emergency is queued first and yet shows second: the order follows the kind of
  // announcement, not the order of the calls.
  queue.AddEmergencyPop(emergency, [&] {
    shown.push_back("emergency");
    emergency.SetActive(true);
  });
  queue.AddPartClearPop(part, [&] {
    shown.push_back("part");
    part.SetActive(true);
  });
  // The first announcement waits: nothing after 1.4 seconds, shown by 1.6. The second needs no
  // such delay and follows within 0.1 seconds of the first one closing.
  Frames(1.4);
  EXPECT_TRUE(shown.empty());
  Frames(0.2);
  EXPECT_EQ(shown, std::vector<std::string>{"part"});
  Frames(2.0);  // the part-clear popup is still up: nothing else shows
  EXPECT_EQ(shown.size(), 1u);
  part.SetActive(false);
  Frames(0.1);
  EXPECT_EQ(shown, (std::vector<std::string>{"part", "emergency"}));
}

TEST_F(LobbyHubTest, EveryTextOfTheLobbyIsInTheTableInAllFourLanguages) {
  // The manager must exist before the lobby is built, since the texts are looked up through it.
  BuildLanguageManager(world);
  for (int language = 0; language < 4; ++language) {
    LanguageManager::Instance()->ChangeLanguage(language);
    BuildLobby(world, {});
    Frame();
    std::vector<engine::Text*> texts;
    for (engine::Object* root : world.Roots()) root->GetComponentsInChildren(texts, true);
    // Without a lower bound the loop below would also pass on a lobby with no texts at all. Hidden
    // popups are searched too.
    ASSERT_GT(texts.size(), 50u);
    for (const engine::Text* text : texts)
      EXPECT_EQ(text->GetText().find("Invalid word ID"), std::string::npos)
          << language << " " << text->object().Parent()->Name();
    // Loops over a copy, because destroying a root changes the world's own list. The language
    // table and the profile stay for the next language; the rest is built anew.
    for (engine::Object* root : std::vector<engine::Object*>(world.Roots()))
      if (root->Name() != "LanguageManager" && root->Name() != "Game_Data") world.Destroy(*root);
    Frame();
  }
}

TEST(NewDay, IsAnotherDateNotJustAnotherDayOfTheMonth) {
  const core::TimeSeconds noon = *core::ParseTimeText("03/05/2026 12:00:00");
  // Only the date counts: 23:59:59 on the same date is later than noon and still the same day,
  // while the same day and month a year earlier is a new one. A stamp without its leading zeros,
  // such as 3/5/2026, is taken as a new day.
  const struct {
    const char* stored;
    bool new_day;
  } cases[] = {{"03/05/2026 00:00:00", false},
               {"03/05/2026 23:59:59", false},
               {"03/04/2026 23:59:59", true},
               {"02/05/2026 12:00:00", true},
               {"03/05/2025 12:00:00", true},
               {"01/01/2000 10:00:00", true},
               {"", true},
               {"3/5/2026 12:00:00", true}};
  for (const auto& c : cases)
    EXPECT_EQ(dayily_rules::NewDay(c.stored, noon), c.new_day) << c.stored;
}

TEST_F(LobbyHubTest, TheFirstStartOnTheSameDayAYearLaterRollsTheShopsDay) {
  // The time source has to be there before Build, as the check for a new day is part of the
  // lobby's start.
  ServerTime& clock = world.CreateObject("ServerTime").AddComponent<ServerTime>();
  clock.defaultTime = "03/05/2026 12:00:00";
  player->Time_DayilyShop = "03/05/2025 09:00:00";
  Build();
  // The first ten characters are the date; the time of day in the stamp is left open.
  EXPECT_EQ(player->Time_DayilyShop.substr(0, 10), "03/05/2026");
  // A second start on that day leaves the stamp alone.
  player->Time_DayilyShop = "03/05/2026 00:00:05";
  EXPECT_FALSE(hub->CheckDayily());
  EXPECT_EQ(player->Time_DayilyShop, "03/05/2026 00:00:05");
}

TEST(InquiryMail, TheMailCarriesTheDeviceReportWithEverySpaceEncoded) {
  const std::string body =
      Link_Btn::InquiryBody({"x86_64", "Linux 6.1", "0.1.0", "Ada 민수", "u1", "g1"});
  // A search with position 0 can match only at the very start, so the result 0 means that the body
  // begins with this text. The one version given fills both version lines.
  EXPECT_EQ(body.rfind("Please fill in here.\n\n\n\n________\n\nDevice Model : x86_64\n\n"
                       "Device OS : Linux 6.1\n\nGame Version : 0.1.0\n\n"
                       "Application Version : 0.1.0\n\nPlayer Name : Ada 민수\n\n"
                       "User ID : u1\n\nGUID : g1\n\n________",
                       0),
            0u);
  const std::string link =
      platform::Device::MailLink("help@example.com", Link_Btn::kInquirySubject, body);
  EXPECT_EQ(link.rfind("mailto:help@example.com?subject=%5BMorvandel%5D%20Inquiry%20Mail&body=", 0),
            0u);
  // Each Korean letter is three bytes in UTF-8 and every byte gets its own percent code. Spaces
  // must become %20, because a plus sign in a mail link is read as a plus.
  EXPECT_NE(link.find("Ada%20%EB%AF%BC%EC%88%98"), std::string::npos);
  EXPECT_EQ(link.find('+'), std::string::npos);
  EXPECT_EQ(link.find(' '), std::string::npos);
}

}  // namespace

// A lobby that opened before the profile was read shows the profile's totals once it comes.
TEST_F(LobbyHubTest, TheTopBarShowsTheTotalsOfAProfileReadAfterItOpened) {
  Build();
  Main_TopUI& bar = *hub->Top_UI->GetComponent<Main_TopUI>();
  EXPECT_EQ(bar.Tx_Gold->GetText(), "0");
  player->SetUserInfo({{"Gold", 12500}, {"Dia", 340}}, std::nullopt);
  // Loaded totals appear at once: a tenth of a second later they are complete, whereas a spend is
  // still rolling after 0.85 seconds.
  Frames(0.1);
  EXPECT_EQ(bar.Tx_Gold->GetText(), "12,500");
  EXPECT_EQ(bar.Tx_Dia->GetText(), "340");
}
