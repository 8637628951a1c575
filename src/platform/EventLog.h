#pragma once
// Where analytics and attribution events go: a local file in the player's data folder, one JSON
// object a line, kept under a size bound and readable by the player only (the lines carry the
// player's id). Nothing leaves the machine, and the frame never waits on the disk: lines go to
// the file from a background writer, in the order they were appended.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BackgroundWriter.h"

namespace platform {

class EventLog {
 public:
  // `file` empty keeps the lines in memory only. When a line would take the file past
  // `max_bytes`, the file becomes `file` + ".old" (replacing the one before) and a new one
  // starts, so the two together never hold more than twice the bound. Lines still queued when
  // the log goes away are written first.
  EventLog(std::filesystem::path file, size_t max_bytes);

  static constexpr size_t kDefaultBytes = 256 * 1024;
  static constexpr const char* kFileName = "events.log";

  // The log of the running game, which the game installs in the data folder it was given;
  // without an installed one, lines are kept in memory only.
  static EventLog& Instance();
  static void Install(EventLog* log);

  // False when the line is dropped for being longer than the bound. The file is written later.
  bool Append(std::string_view line);
  // Waits until every appended line is in the file. False when any write since the last flush
  // failed.
  bool Flush();

  // The lines appended to this log in this run, newest last, at most the bound's worth.
  const std::vector<std::string>& RecentLines() const { return recent_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  bool Write(const std::string& line) const;

  std::filesystem::path file_;
  size_t max_bytes_;
  std::vector<std::string> recent_;
  size_t recent_bytes_ = 0;
  // Last, so that it drains its queue while the rest is still there.
  BackgroundWriter writer_;
};

}  // namespace platform
