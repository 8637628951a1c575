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

}  // namespace
}  // namespace server::testing
