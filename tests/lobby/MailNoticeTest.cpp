/*
 * Follows mails and notices from the raw reply to the paid reward. The parsing tests hand JSON
 * straight to the managers in a small world without a server, and check which entries survive, how
 * many count as unseen and what the preferences keep. The claim tests sign in to a test server,
 * store a profile, put a mail into the server's database and press it. They then compare two
 * amounts of gold, the running player's and the stored one, because a claim changes both and must
 * change each only once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "../online/DroppingProxy.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "lobby/LanguageManager.h"
#include "lobby/mail/MailPop.h"
#include "lobby/mail/MailUI_Item.h"
#include "lobby/mail/Mail_Manager.h"
#include "lobby/notices/Notice_Item.h"
#include "lobby/notices/Notice_Manager.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineTestWorld.h"
#include "online/ServerConnectHelper.h"
#include "platform/Preferences.h"
#include "server/Operator.h"
#include "server/Store.h"

namespace {

using nlohmann::json;

class MailParsing : public ::testing::Test {
 protected:
  MailParsing() {
    platform::Preferences::Instance().DeleteAll();
    mail = &world.CreateObject("Mail").AddComponent<Mail_Manager>();
  }
  ~MailParsing() override { platform::Preferences::Instance().DeleteAll(); }
  engine::ManualClock clock;
  engine::World world{clock};
  Mail_Manager* mail;
};

TEST_F(MailParsing, AMalformedMailIsSkippedAndAMalformedReplyKeepsTheList) {
  // Two of these eight entries survive, a and b. The others have no uid or an empty one, a Type
  // that is text, a number too large for a 32-bit int (1.25e10 and -3e9), or are no object at all.
  const json reply = json::parse(R"({"result": [
    {"uid": "a", "Type": 0, "Amount": 250.9, "T_en": "Hello", "T_kr": "안녕", "From": "Team",
     "Expire_Time": "01/02/2027 10:00:00"},
    {"uid": "", "Type": 1, "Amount": 5},
    {"Type": 1, "Amount": 5},
    {"uid": "c", "Type": "gold", "Amount": 5},
    {"uid": "d", "Type": 0, "Amount": 1.25e10},
    {"uid": "e", "Type": -3e9, "Amount": 5},
    7,
    {"uid": "b", "Type": 1, "Amount": 30}
  ]})");
  ASSERT_TRUE(mail->SettingMailList(reply));
  ASSERT_EQ(mail->Mail_List.size(), 2u);
  EXPECT_EQ(mail->Mail_List[0].mailID, "a");
  // The fraction is cut off, not rounded: 250.9 becomes 250.
  EXPECT_EQ(mail->Mail_List[0].Amount, 250);
  EXPECT_EQ(mail->Mail_List[0].Message, "Hello");  // no language manager: English
  EXPECT_EQ(mail->Mail_List[0].from, "Team");
  // Mail b has no text in any language. That leaves its message empty but is no reason to drop it.
  EXPECT_EQ(mail->Mail_List[1].Message, "");

  // None of these holds a list under result. The call reports failure and the two mails from
  // before stay.
  for (const char* bad : {R"([1, 2])", R"({"result": {}})", R"({"other": []})", "null"})
    EXPECT_FALSE(mail->SettingMailList(json::parse(bad))) << bad;
  EXPECT_EQ(mail->Mail_List.size(), 2u);
}

TEST_F(MailParsing, UnseenMailsAreCountedAgainstTheIdsLastShown) {
  mail->SettingMailList(json::parse(R"({"result": [{"uid": "a", "Type": 0, "Amount": 1},
                                                    {"uid": "b", "Type": 0, "Amount": 1}]})"));
  mail->LoadCheckMailList();
  EXPECT_EQ(mail->NewMailCount, 2);
  auto& prefs = platform::Preferences::Instance();
  // Of the stored ids only a matches: B differs from b in case and gone is no longer listed. That
  // leaves 2 - 1 = 1 unseen mail.
  prefs.SetString("Mail_Check_Items", "B;a;gone");
  mail->LoadCheckMailList();
  EXPECT_EQ(mail->NewMailCount, 1);  // ids compare exactly
  // Saving replaces the stored ids with those now listed, so B and gone drop out, and the count
  // goes back to zero.
  mail->SaveCheckMailList();
  EXPECT_EQ(prefs.GetString("Mail_Check_Items"), "a;b");
  EXPECT_EQ(mail->NewMailCount, 0);
}

TEST(MailRow, TimeLeftIsInWholeDaysHoursOrMinutes) {
  // Only the largest unit is shown and the rest is cut off: three days and five seconds give 3,
  // and 30 seconds give 0 minutes. From zero downwards the text is empty, which marks a mail that
  // has run out.
  struct Case {
    long long seconds;
    const char* shown;  // without a text table the format is the bare number
  } cases[] = {{3 * 86400 + 5, "3"}, {5 * 3600 + 59, "5"}, {30, "0"}, {0, ""}, {-10, ""}};
  for (const Case& c : cases) EXPECT_EQ(MailUI_Item::TimeLeftText(c.seconds), c.shown) << c.seconds;
}

class NoticeParsing : public ::testing::Test {
 protected:
  NoticeParsing() {
    platform::Preferences::Instance().DeleteAll();
    notices = &world.CreateObject("Notices").AddComponent<Notice_Manager>();
  }
  ~NoticeParsing() override { platform::Preferences::Instance().DeleteAll(); }
  engine::ManualClock clock;
  engine::World world{clock};
  Notice_Manager* notices;
};

TEST_F(NoticeParsing, MalformedNoticesAreSkippedTheNewestComesFirstAndTheCountMayGoNegative) {
  notices->NoticeDataInit(json::parse(R"([
    {"Title": {"en": "A"}, "Description": {"en": "first"}},
    {"Title": "not an object", "Description": {"en": "x"}},
    {"Description": {"en": "no title"}},
    3,
    {"Title": {"en": "C", "kr": "씨"}, "Description": {"en": "last"}}
  ])"));
  ASSERT_EQ(notices->Notice_Datas.size(), 2u);
  // The reply runs from oldest to newest, so its last entry gets index 0.
  EXPECT_EQ(notices->GetData(0)->title, "C");
  EXPECT_EQ(notices->GetData(1)->title, "A");
  // Korean has a title only for C; the rest reads in English.
  LanguageManager& language = world.CreateObject("Text").AddComponent<LanguageManager>();
  language.language = platform::SystemLanguage::Korean;
  LanguageManager::SetInstance(&language);
  // The language is chosen when a notice is read, not when the reply is parsed: the same data now
  // gives the Korean title.
  EXPECT_EQ(notices->GetData(0)->title, "씨");
  EXPECT_EQ(notices->GetData(0)->description, "last");
  EXPECT_EQ(notices->GetData(1)->title, "A");
  // The instance is shared beyond this world, so it is cleared before the component it points to
  // is destroyed.
  LanguageManager::SetInstance(nullptr);
  EXPECT_FALSE(notices->GetData(2));
  EXPECT_FALSE(notices->GetData(-1));

  notices->LoadCheckNoticeList();
  EXPECT_EQ(notices->NewNoticeCount, 2);
  notices->SaveCheckNoticeList();
  EXPECT_EQ(platform::Preferences::Instance().GetInt("Notice_Count"), 2);
  notices->NoticeDataInit(json::parse(R"([{"Title": {"en": "A"}, "Description": {"en": ""}}])"));
  notices->LoadCheckNoticeList();
  // Two notices were stored as seen and one is left in the reply: 1 - 2 = -1.
  EXPECT_EQ(notices->NewNoticeCount, -1);

  // A reply that is not a list empties the notices rather than keeping stale ones half read.
  notices->NoticeDataInit(json::parse(R"({"Title": {}})"));
  EXPECT_TRUE(notices->Notice_Datas.empty());
}

TEST(NoticeRow, LineBreaksStayQuotesAndBackslashesGo) {
  // The raw string holds a backslash and the letter n as two characters; together they turn into
  // one real line break. In the next case the backslash stands before another letter and is simply
  // dropped.
  EXPECT_EQ(Notice_Item::Clean(R"(Two\nlines)"), "Two\nlines");
  EXPECT_EQ(Notice_Item::Clean(R"(Say "hi" \o/)"), "Say hi o/");
}

// ---- A claim through the game's own server -------------------------------------------------

class MailClaim : public OnlineTestWorld {
 protected:
  MailClaim() {
    // The receivers are static and outlive a world, so they are emptied before and after each
    // test; otherwise callbacks from one test could be called in the next.
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    engine::Object& managers = world.CreateObject("Managers");
    managers.AddComponent<Data_Manager>();
    player = &managers.AddComponent<Player_Manager>();
    db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
    world.CreateObject("DBHelper").AddComponent<DBHelper>();
    mail = &world.CreateObject("Mail").AddComponent<Mail_Manager>();
    Frame();
  }
  ~MailClaim() override {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
  }
  // The order matters: the record is saved under the signed-in user, and the default profile is
  // set before the save so that the stored gold starts from a known amount. A failed step here
  // keeps the test body from running.
  void SetUp() override {
    auto signin = db->Signin_Anonymity();
    ASSERT_TRUE(TickUntil([&] { return signin->Done(); }));
    player->SetDefaultInfo();
    auto record = db->SaveUserData();
    ASSERT_TRUE(TickUntil([&] { return record->Done(); }));
    ASSERT_TRUE(record->Completed());
  }
  json StoredGold() {
    // The token is read from the session file on disk, so pending changes to that file have to be
    // written first. The result is the server's amount, not the player's.
    EXPECT_TRUE(db->FlushSessionFile());
    std::ifstream in(Firebase_Manager::SessionFile());
    return Stored(db->UserId(), json::parse(in)["token"], "/Gold");
  }
  // Puts the mail directly into the server's own database. Type 0 pays gold.
  void SendGold(int amount) {
    std::string error;
    auto store = server::Store::Open(server.Folder() / "server" / "morvandel.db", &error);
    ASSERT_TRUE(store) << error;
    server::MailDraft draft;
    draft.to = db->UserId();
    draft.type = 0;
    draft.amount = amount;
    draft.text_en = "A gift";
    ASSERT_EQ(server::SendMail(*store, draft).status, 200);
  }
  Player_Manager* player;
  Firebase_Manager* db;
  Mail_Manager* mail;
};

TEST_F(MailClaim, AMailPaysOnceHoweverOftenItIsPressed) {
  SendGold(250);
  bool listed = false;
  // The failure callback does nothing, so a failed request shows up as the wait below never being
  // satisfied.
  mail->InitMailList([&] { listed = true; }, [] {});
  ASSERT_TRUE(TickUntil([&] { return listed; }));
  ASSERT_EQ(mail->Mail_List.size(), 1u);
  EXPECT_EQ(mail->NewMailCount, 1);
  const std::string id = mail->Mail_List[0].mailID;
  const int gold_before = player->Gold;
  const json stored_before = StoredGold();

  int paid = 0, refused = 0;
  const auto pay = [&](const std::vector<ProductTypeRewardData>& rewards) {
    ++paid;
    MailPop::CreditRewards(rewards);
  };
  // Two presses before the answer: the second is refused at once.
  mail->RewardMailItem(id, pay, [&] { ++refused; });
  mail->RewardMailItem(id, pay, [&] { ++refused; });
  EXPECT_EQ(refused, 1);
  // One press is refused already, so this ends when the other is answered either way; the next
  // line then tells which answer it was.
  ASSERT_TRUE(TickUntil([&] { return paid + refused == 2; }));
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(mail->Mail_List.empty());
  // Pressed again later: the service has it claimed.
  mail->RewardMailItem(id, pay, [&] { ++refused; });
  ASSERT_TRUE(TickUntil([&] { return refused == 2; }));
  EXPECT_EQ(paid, 1);

  EXPECT_EQ(player->Gold, gold_before + 250);
  // The server adds the 250 to its record itself when it grants the claim, while the game adds it
  // to the running player. The save that follows must bring the record to 250 + 10 = 260 above the
  // start, not add the gift a second time.
  EXPECT_EQ(StoredGold(), stored_before.get<int>() + 250);
  // The profile's next gold save writes the claim once, not on top of itself.
  player->AddGold(10);
  ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));
  EXPECT_EQ(StoredGold(), stored_before.get<int>() + 260);
}

// Every answer of a claim is lost after the service granted it: the mail stays listed, also in
// a fresh list, and the next press is answered with the stored grant, paid once.
TEST_F(MailClaim, AClaimWhoseAnswersWereLostStaysListedAndPaysOnceOnTheNextPress) {
  SendGold(250);
  const auto list = [&] {
    bool listed = false;
    mail->InitMailList([&] { listed = true; }, [] {});
    return TickUntil([&] { return listed; });
  };
  ASSERT_TRUE(list());
  ASSERT_EQ(mail->Mail_List.size(), 1u);
  const std::string id = mail->Mail_List[0].mailID;
  const int gold_before = player->Gold;
  const int stored_before = StoredGold();
  const std::string base = server.Base();
  // The proxy is given the server's port, the digits after the last colon of its address. Only the
  // claim goes through it; the mail list is still fetched directly.
  DroppingProxy proxy(uint16_t(std::stoi(base.substr(base.rfind(':') + 1))));
  ServerConnectHelper::inst(world).API_URL_PROVIDE_MAIL_GETITEM = proxy.Url("mail/getItem");
  int paid = 0, failed = 0;
  const auto pay = [&](const std::vector<ProductTypeRewardData>& rewards) {
    ++paid;
    MailPop::CreditRewards(rewards);
  };

  // Far more than the attempts one press makes, so no answer gets through and the press ends as
  // failed.
  proxy.Drop(100);
  mail->RewardMailItem(id, pay, [&] { ++failed; });
  ASSERT_TRUE(TickUntil([&] { return failed == 1; }));
  EXPECT_EQ(proxy.Dropped(), ServerConnectHelper::kGrantAttempts);
  // The retries together were granted once on the server, while the running player has received
  // nothing yet.
  EXPECT_EQ(StoredGold(), stored_before + 250);
  EXPECT_EQ(player->Gold, gold_before);
  ASSERT_TRUE(list());
  ASSERT_EQ(mail->Mail_List.size(), 1u) << "the service lists it no more, the game keeps it";
  EXPECT_EQ(mail->Mail_List[0].mailID, id);

  proxy.Drop(0);
  mail->RewardMailItem(id, pay, [&] { ++failed; });
  ASSERT_TRUE(TickUntil([&] { return paid == 1; }));
  EXPECT_EQ(failed, 1);
  // One request is enough now: the stored grant comes back with the first answer.
  EXPECT_EQ(proxy.Passed(), 1);
  EXPECT_EQ(player->Gold, gold_before + 250);
  EXPECT_TRUE(mail->Mail_List.empty());
  ASSERT_TRUE(list());
  EXPECT_TRUE(mail->Mail_List.empty()) << "a claim that was heard is not kept";
  ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));
  // Checked after the last save has gone out, so that a local credit written on top of the
  // server's own would be seen here.
  EXPECT_EQ(StoredGold(), stored_before + 250);
}

}  // namespace
