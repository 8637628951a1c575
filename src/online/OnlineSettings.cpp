#include "online/OnlineSettings.h"

namespace {
platform::Settings& Current() {
  static platform::Settings settings = platform::Settings{}.Resolved("http://127.0.0.1:0/");
  return settings;
}
}  // namespace

const platform::Settings& OnlineSettings() {
  return Current();
}

void SetOnlineSettings(platform::Settings resolved) {
  Current() = std::move(resolved);
}
