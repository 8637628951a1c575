#pragma once
// The addresses of the game's server for this run, with every derived address filled in: set
// once at start-up, after the game has started its own server when no address is configured.

#include "platform/Settings.h"

const platform::Settings& OnlineSettings();
void SetOnlineSettings(platform::Settings resolved);
