#pragma once
// Layout of the daily shop's row on the Shop page: a ribbon with the refresh button, and two
// rows of three offers.

namespace engine {
class Object;
}
class Main_Manager;

// Height the section takes on the page, canvas pixels.
constexpr float kDayilyShopHeight = 1120.0f;

// Builds the section under `list` with its top at `top` (from the list's top).
void BuildDayilyShop(engine::Object& list, float top, Main_Manager& hub);
