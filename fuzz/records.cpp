// The player's stored record and the files the game keeps on the device: the profile as the
// database serves it (read into the profile, written back and read again, which must give the
// same record), the preference store, the device identifiers and the settings file.

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "FuzzInput.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace {

namespace fs = std::filesystem;

struct Profile {
  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  Player_Manager* player = nullptr;

  Profile() : world(std::make_unique<engine::World>(clock)) {
    world->Instantiate([this](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("Managers");
      o.AddComponent<Data_Manager>();
      player = &o.AddComponent<Player_Manager>();
      return o;
    });
    world->Tick(0.0);
  }
};

// A data folder of this process for the device's files.
struct Folder {
  fs::path path = fs::temp_directory_path() / ("morvandel-fuzz-" + std::to_string(getpid()));
  Folder() { fs::create_directories(path); }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path Write(const char* name, const std::string& text) const {
    std::ofstream(path / name, std::ios::binary | std::ios::trunc) << text;
    return path / name;
  }
};

// Loading a record, storing it and loading the stored form must settle on the same record.
void LoadRecord(Player_Manager& player, const std::string& text, std::optional<int> season) {
  const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
  player.SetUserInfo(stored, season);
  const nlohmann::json first = player.ToStoredRecord();
  player.SetUserInfo(first, season);
  if (player.ToStoredRecord() != first) {
    fprintf(stderr, "a stored record read back differently:\n%s\n%s\n", first.dump().c_str(),
            player.ToStoredRecord().dump().c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::SilenceLog(), true);
  static Profile profile;
  static Folder folder;
  (void)quiet;
  const fuzz::Input input = fuzz::Split(data, size, 5);
  switch (input.reader) {
    case 0:
      LoadRecord(*profile.player, input.text, std::nullopt);
      break;
    case 1:
      LoadRecord(*profile.player, input.text, 3);
      break;
    case 2: {
      platform::Preferences preferences(folder.Write("preferences.json", input.text));
      (void)preferences.GetString("LanguageType");
      break;
    }
    case 3: {
      folder.Write("device.json", input.text);
      platform::Device device(folder.path, true);
      (void)device.DeviceUniqueIdentifier();
      break;
    }
    case 4:
      (void)platform::ParseSettings(input.text, "settings.json");
      break;
  }
  return 0;
}
