#pragma once
// A world that talks to a real server over loopback: the server, the settings that point at
// it and a frame loop that runs until something has happened.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "online/OnlineSettings.h"
#include "platform/HttpClient.h"
#include "platform/HttpSystem.h"
#include "platform/HttpTestServer.h"

class OnlineTestWorld : public ::testing::Test {
 protected:
  OnlineTestWorld() : world(clock) {
    world.SetErrorHandler([](const std::string& message) { ADD_FAILURE() << message; });
    SetOnlineSettings(platform::Settings{}.Resolved(server.Base()), server.Folder() / "client");
  }

  // Runs frames of 1/60 s (the network in real time) until `done` holds; false after `seconds`.
  bool TickUntil(const std::function<bool()>& done, double seconds = 5.0) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds))
        return false;
      platform::HttpSystem::Of(world).http().WaitForActivity(0.005);
      Frame();
    }
    return true;
  }
  // The stored value at `path` under user `uid`'s record, read straight from the server with
  // that player's token, past the game's own client.
  nlohmann::json Stored(const std::string& uid, const std::string& token, const std::string& path) {
    platform::HttpClient reader(platform::HttpSystem::Of(world).http());
    nlohmann::json value;
    bool done = false;
    reader.Send({"GET",
                 server.Base() + "db/user/User_Info/" + uid + path,
                 {{"Authorization", "Bearer " + token}}},
                [&](const platform::HttpResponse& r) {
                  value = nlohmann::json::parse(r.body, nullptr, false);
                  done = true;
                });
    EXPECT_TRUE(TickUntil([&] { return done; }));
    return value;
  }
  void Frame(double seconds = 1.0 / 60) {
    clock.Advance(seconds);
    world.Tick(seconds);
  }

  HttpTestServer server;
  engine::ManualClock clock;
  engine::World world;
};
