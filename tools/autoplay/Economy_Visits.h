#pragma once
// The steps of `morvandel-autoplay economy`, as one table in Economy_Visits.cpp in the form of
// the tour's visits (Tour_Visit.h): each deal is made by pointer, from a lobby with nothing open
// to a lobby with nothing open, and the run compares the profile after each.

#include <filesystem>
#include <vector>

#include "Tour_Visit.h"

namespace economy_visits {

// The lobby stands and nothing is loading or waiting for the network.
bool LobbyReady();
// The deals in order; `folder` is the game's data folder, where the server keeps its store
// (the mail is sent there, as the operator sends it).
std::vector<Tour_Visit> Steps(const std::filesystem::path& folder);

}  // namespace economy_visits
