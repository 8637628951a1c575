#pragma once
// A battle world for the board's tests: a hub with the story rules (or any others), stage
// tables written to a scratch asset folder, and a frame to run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/Battle_Hub.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"

// The test battle: the shared hub with nothing of its own in the wave flow.
class Test_Hub final : public Battle_Hub {
 public:
  Battle_Rules rules;
  Battle_Hooks* hooks = nullptr;
  const Battle_Rules& Rules() const override { return rules; }
  Battle_Hooks& Hooks() override { return hooks ? *hooks : Battle_Hub::Hooks(); }
  void StartWave() override {}
  void EndWave() override {}
  void SetGoalLife(int) override {}
};

class Battle_Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    old_root_ = engine::Assets::Root();
    root_ = std::filesystem::temp_directory_path() /
            ("morvandel-battle-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "stages");
    engine::Assets::SetRoot(root_);
    world.SetErrorHandler([this](const std::string& e) { errors.push_back(e); });
  }
  void TearDown() override {
    engine::Assets::SetRoot(old_root_);
    std::filesystem::remove_all(root_);
  }

  // Writes stages/<name>.csv.
  void WriteTable(const std::string& name, const std::string& text) {
    const auto path = root_ / "stages" / (name + ".csv");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  Test_Hub& MakeHub() {
    auto& object = world.CreateObject("Ingame");
    return object.AddComponent<Test_Hub>();
  }

  std::filesystem::path root_;
  std::filesystem::path old_root_;
  engine::ManualClock clock;
  engine::World world{clock, 7};
  std::vector<std::string> errors;
};
