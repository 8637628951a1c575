/*
 * Times are converted between a count of seconds and text by splitting them into a calendar day
 * and a clock time within it. Formatting floors to the day, parsing checks shape, digits and
 * ranges before adding the parts up, and the date tests reuse the same floor. No time zone is
 * applied anywhere.
 */
#include "core/records/TimeText.h"

#include <chrono>
#include <cstdio>

namespace core {
namespace {

using namespace std::chrono;

// Accepts no sign or space; the caller makes sure that `at + count` lies inside `text`.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
  out = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::string FormatTimeText(TimeSeconds t) {
  const sys_seconds point{seconds{t}};
  // Floor, not truncation, keeps times before 1970 right: -1 becomes 23:59:59 of the previous day.
  const auto day_point = floor<days>(point);
  const year_month_day date{day_point};
  const hh_mm_ss clock{point - day_point};
  char text[32];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", unsigned(date.month()),
                unsigned(date.day()), int(date.year()), int(clock.hours().count()),
                int(clock.minutes().count()), int(clock.seconds().count()));
  return text;
}

std::optional<TimeSeconds> ParseTimeText(std::string_view text) {
  // MM/dd/yyyy HH:mm:ss
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  int month, day, year, hour, minute, second;
  if (!Digits(text, 0, 2, month) || !Digits(text, 3, 2, day) || !Digits(text, 6, 4, year) ||
      !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
    return std::nullopt;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                            std::chrono::day{unsigned(day)}};
  // Only ok() catches days that the month lacks, such as 02/30.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const auto point = sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
  return point.time_since_epoch().count();
}

int DayOfMonth(TimeSeconds t) {
  const year_month_day date{floor<days>(sys_seconds{seconds{t}})};
  return int(unsigned(date.day()));
}

bool SameDate(TimeSeconds a, TimeSeconds b) {
  return floor<days>(sys_seconds{seconds{a}}) == floor<days>(sys_seconds{seconds{b}});
}

}  // namespace core
