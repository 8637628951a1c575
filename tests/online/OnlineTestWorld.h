#pragma once
// A world that talks to a real server over loopback: the server, the settings that point at
// it and a frame loop that runs until something has happened.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "online/OnlineSettings.h"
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
  void Frame(double seconds = 1.0 / 60) {
    clock.Advance(seconds);
    world.Tick(seconds);
  }

  HttpTestServer server;
  engine::ManualClock clock;
  engine::World world;
};
