#include "platform/EventLog.h"

#include "engine/core/Log.h"
#include "platform/DataFolder.h"

#include <fstream>
#include <optional>
#include <system_error>

namespace platform {
namespace {
EventLog* g_log = nullptr;
}  // namespace

EventLog::EventLog(std::filesystem::path file, size_t max_bytes)
    : file_(std::move(file)), max_bytes_(max_bytes) {}

EventLog& EventLog::Instance() {
  if (!g_log) {
    // The player's data folder when it exists, else memory only.
    static EventLog standard{[] {
                               const auto folder = DataFolderPath(std::nullopt);
                               std::error_code ec;
                               return !folder.empty() && std::filesystem::is_directory(folder, ec)
                                          ? folder / "events.log"
                                          : std::filesystem::path{};
                             }(),
                             kDefaultBytes};
    return standard;
  }
  return *g_log;
}

void EventLog::Install(EventLog* log) {
  g_log = log;
}

bool EventLog::Append(std::string_view line) {
  const size_t size = line.size() + 1;
  if (size > max_bytes_) return false;
  recent_.emplace_back(line);
  recent_bytes_ += size;
  while (recent_bytes_ > max_bytes_) {
    recent_bytes_ -= recent_.front().size() + 1;
    recent_.erase(recent_.begin());
  }
  if (!file_.empty()) writer_.Queue([this, text = std::string(line)] { return Write(text); });
  return true;
}

bool EventLog::Flush() {
  return writer_.Flush();
}

// On the writer's thread; only it touches the file.
bool EventLog::Write(const std::string& line) const {
  std::error_code ec;
  const auto current = std::filesystem::file_size(file_, ec);
  bool written = true;
  if (!ec && current + line.size() + 1 > max_bytes_) {
    auto old = file_;
    old += ".old";
    std::filesystem::rename(file_, old, ec);
    written = !ec;
  }
  if (written) {
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    written = bool(out);
  }
  if (!written) engine::log::warn("an event could not be written to {}", file_.string());
  return written;
}

}  // namespace platform
