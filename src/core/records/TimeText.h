#pragma once
// The one text form of every stored time, "MM/dd/yyyy HH:mm:ss" with no time zone, shared by
// the game's clock and the server, which answers the time endpoint and stamps its grants.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Seconds since 1970-01-01 00:00:00 of the clock the texts are written in.
using TimeSeconds = int64_t;

std::string FormatTimeText(TimeSeconds t);
// Exactly the form above: two-digit month and day, four-digit year, 24-hour clock, nothing
// before or after. Anything else, or a date that does not exist, is empty.
std::optional<TimeSeconds> ParseTimeText(std::string_view text);
// Day of the month, 1 to 31.
int DayOfMonth(TimeSeconds t);
// Whether two times fall on the same calendar date: day, month and year all agree. Every
// "is it still today" rule asks this; the day of the month alone would take a day a month or a
// year later for today.
bool SameDate(TimeSeconds a, TimeSeconds b);

// Days since 1970-01-01, counted in the texts' own clock.
int64_t DayNumber(TimeSeconds t);

}  // namespace core
