/*
 * Holds the run's online settings in function-local statics, each built on first use, so a reader
 * needs no set-up order to get a valid object. Until SetOnlineSettings runs, readers see default
 * settings resolved against a loopback base. The getters return references to the statics, so a
 * reference kept by a caller shows values set later.
 */
#include "online/OnlineSettings.h"

namespace {

platform::Settings& Current() {
  static platform::Settings settings = platform::Settings{}.Resolved("http://127.0.0.1:0/");
  return settings;
}

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path& ServerFolder() {
  static std::filesystem::path folder;
  return folder;
}

std::optional<Storage_Trouble>& Trouble() {
  static std::optional<Storage_Trouble> trouble;
  return trouble;
}

}  // namespace

const platform::Settings& OnlineSettings() {
  return Current();
}

const std::filesystem::path& OnlineDataFolder() {
  return Folder();
}

void SetOnlineSettings(platform::Settings resolved, std::filesystem::path data_folder) {
  Current() = std::move(resolved);
  Folder() = std::move(data_folder);
}

const std::filesystem::path& OwnServerFolder() {
  return ServerFolder();
}

void SetOwnServerFolder(std::filesystem::path folder) {
  ServerFolder() = std::move(folder);
}

const std::optional<Storage_Trouble>& StartTrouble() {
  return Trouble();
}

void SetStartTrouble(std::optional<Storage_Trouble> trouble) {
  Trouble() = std::move(trouble);
}
