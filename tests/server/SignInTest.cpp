#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "ServerHarness.h"
#include "server/Accounts.h"
#include "server/DeviceIdentity.h"

namespace server::testing {
namespace {

std::string IdentityBody(const std::string& token) {
  return nlohmann::json{{"idToken", token}}.dump();
}

TEST(SignIn, AnIdentityFindsItsAccountAgainAfterARestart) {
  TempDir device, data;
  std::string error;
  auto identity = DeviceIdentity::LoadOrCreate(device.path(), &error);
  ASSERT_TRUE(identity) << error;
  struct stat info {};
  ASSERT_EQ(::stat((device.path() / "device_identity.key").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  std::string uid;
  {
    auto running = StartInProcess(data.path());
    const auto reply = Http(running->Port(), "POST", "/auth/v1/identity",
                            IdentityBody(identity->IssueToken(UnixNow())));
    ASSERT_EQ(reply.status, 200) << reply.body;
    uid = reply.Json()["uid"];
  }
  auto again = DeviceIdentity::LoadOrCreate(device.path(), &error);
  auto running = StartInProcess(data.path());
  const auto reply = Http(running->Port(), "POST", "/auth/v1/identity",
                          IdentityBody(again->IssueToken(UnixNow())));
  ASSERT_EQ(reply.status, 200);
  EXPECT_EQ(reply.Json()["uid"], uid);
  // The session token answers for that account until the server is gone and after.
  const std::string session = reply.Json()["token"];
  EXPECT_EQ(
      Http(running->Port(), "GET", "/auth/v1/session", "", {"Authorization: Bearer " + session})
          .Json()["uid"],
      uid);
}

TEST(SignIn, ForgedReplayedAndStaleIdentityTokensAreRefused) {
  TempDir device, data;
  auto identity = DeviceIdentity::LoadOrCreate(device.path(), nullptr);
  auto running = StartInProcess(data.path());
  const uint16_t port = running->Port();
  const std::string token = identity->IssueToken(UnixNow());
  ASSERT_EQ(Http(port, "POST", "/auth/v1/identity", IdentityBody(token)).status, 200);
  EXPECT_EQ(Http(port, "POST", "/auth/v1/identity", IdentityBody(token)).status, 401);  // replay
  std::string forged = identity->IssueToken(UnixNow());
  forged[forged.size() / 3] = forged[forged.size() / 3] == 'A' ? 'B' : 'A';
  EXPECT_EQ(Http(port, "POST", "/auth/v1/identity", IdentityBody(forged)).status, 401);
  EXPECT_EQ(
      Http(port, "POST", "/auth/v1/identity", IdentityBody(identity->IssueToken(UnixNow() - 3600)))
          .status,
      401);
  EXPECT_EQ(Http(port, "POST", "/auth/v1/identity", "{}").status, 400);
}

TEST(SignIn, GuestSessionsSurviveARestartAndAreStoredAsDigestsOnly) {
  TempDir data;
  Account guest;
  {
    auto running = StartInProcess(data.path());
    guest = SignIn(running->Port());
    WriteRecord(running->Port(), guest);
  }
  auto running = StartInProcess(data.path());
  EXPECT_EQ(ReadRecord(running->Port(), guest)["Gold"], 1000);
  // The token itself is nowhere in the data folder.
  for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.find(guest.token), std::string::npos) << entry.path();
  }
}

// A guest who links keeps their record: the identity comes to the guest's account. An identity
// that has a record of its own is never taken over without the player's answer, and whichever
// record is not kept stays stored.
TEST(SignIn, ALinkGivesTheGuestsAccountTheIdentityAndAsksWhenTheIdentityHasARecord) {
  TempDir device, data;
  auto identity = DeviceIdentity::LoadOrCreate(device.path(), nullptr);
  ASSERT_TRUE(identity);
  auto running = StartInProcess(data.path());
  const uint16_t port = running->Port();
  const auto link = [&](const Account& guest, const char* keep) {
    nlohmann::json body = {{"idToken", identity->IssueToken(UnixNow())}};
    if (keep) body["keep"] = keep;
    return Http(port, "POST", "/auth/v1/link", body.dump(), {guest.Auth()});
  };
  const auto signs_in_to = [&] {
    return Http(port, "POST", "/auth/v1/identity", IdentityBody(identity->IssueToken(UnixNow())))
        .Json()["uid"];
  };

  const Account first = SignIn(port);
  WriteRecord(port, first, {{"Gold", 1040}, {"Dia", 50}, {"Total_Star", 2}});
  const auto linked = link(first, nullptr);
  ASSERT_EQ(linked.status, 200) << linked.body;
  EXPECT_EQ(linked.Json()["uid"], first.uid);
  EXPECT_EQ(signs_in_to(), first.uid);
  EXPECT_EQ(link(first, nullptr).status, 200);  // linking again changes nothing

  // A second guest meets the identity's record: asked, with both records summed up.
  const Account second = SignIn(port);
  WriteRecord(port, second, {{"Gold", 30}, {"BoxKey", {{"Key_Gold", 3}, {"Key_Soul", 1}}}});
  const auto asked = link(second, nullptr);
  ASSERT_EQ(asked.status, 409) << asked.body;
  const auto question = asked.Json();
  EXPECT_EQ(question["conflict"], true);
  EXPECT_EQ(question["this"]["gold"], 30);
  EXPECT_EQ(question["this"]["keys"], 4);
  EXPECT_EQ(question["identity"]["gold"], 1040);
  EXPECT_EQ(question["identity"]["dia"], 50);
  EXPECT_EQ(question["identity"]["stars"], 2);
  EXPECT_EQ(signs_in_to(), first.uid);  // the question changed nothing

  // Keeping this device's record moves the identity; the other record stays stored.
  const auto kept = link(second, "this");
  ASSERT_EQ(kept.status, 200) << kept.body;
  EXPECT_EQ(kept.Json()["uid"], second.uid);
  EXPECT_EQ(signs_in_to(), second.uid);
  EXPECT_EQ(ReadRecord(port, first)["Gold"], 1040);

  // Keeping the identity's record signs in to it and leaves the guest's where it was.
  const Account third = SignIn(port);
  WriteRecord(port, third, {{"Gold", 5}});
  const auto moved = link(third, "identity");
  ASSERT_EQ(moved.status, 200) << moved.body;
  EXPECT_EQ(moved.Json()["uid"], second.uid);
  EXPECT_EQ(ReadRecord(port, third)["Gold"], 5);

  EXPECT_EQ(
      Http(port, "POST", "/auth/v1/link", IdentityBody(identity->IssueToken(UnixNow()))).status,
      401);  // no guest signed in
  EXPECT_EQ(link(third, "both").status, 400);
  const std::string once = identity->IssueToken(UnixNow());
  EXPECT_EQ(Http(port, "POST", "/auth/v1/identity", IdentityBody(once)).status, 200);
  EXPECT_EQ(Http(port, "POST", "/auth/v1/link", IdentityBody(once), {third.Auth()}).status, 401);
}

}  // namespace
}  // namespace server::testing
