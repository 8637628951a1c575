#pragma once
// Where analytics and attribution events go: a local file in the player's data folder, one JSON
// object a line, kept under a size bound. Nothing leaves the machine.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class EventLog {
 public:
  // `file` empty keeps the lines in memory only. When a line would take the file past
  // `max_bytes`, the file becomes `file` + ".old" (replacing the one before) and a new one
  // starts, so the two together never hold more than twice the bound.
  EventLog(std::filesystem::path file, size_t max_bytes);

  // The log of the running game; without an installed one, a log in memory.
  static EventLog& Instance();
  static void Install(EventLog* log);

  // False when the file could not be written. A line longer than the bound is dropped.
  bool Append(std::string_view line);

  // The lines written through this log in this run, newest last, at most the bound's worth.
  const std::vector<std::string>& RecentLines() const { return recent_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  size_t max_bytes_;
  std::vector<std::string> recent_;
  size_t recent_bytes_ = 0;
};

}  // namespace platform
