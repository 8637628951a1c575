/*
 * Keeps a size-bounded run of recent lines in memory and queues each accepted line for a
 * background writer that appends it to the file. Append touches only the memory copy and the
 * queue; Write runs later and moves a full file aside before appending. Flush waits for the queue
 * and reports how the writes went.
 */
#include "platform/EventLog.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace platform {
namespace {
EventLog* g_log = nullptr;
constexpr mode_t kPrivate = 0600;
}  // namespace

EventLog::EventLog(std::filesystem::path file, size_t max_bytes)
    : file_(std::move(file)), max_bytes_(max_bytes) {}

EventLog& EventLog::Instance() {
  if (!g_log) {
    static EventLog in_memory{{}, kDefaultBytes};
    return in_memory;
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
  // The new line alone fits the bound, so it survives: with a bound of 10, lines of 3, 4 and 2
  // characters count 4 + 5 + 3 = 12, and dropping the first leaves 8.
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
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kPrivate);
    written = fd >= 0;
    if (written) {
      // A file left by an older build may be readable by others.
      ::fchmod(fd, kPrivate);
      const std::string text = line + '\n';
      written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      // close stands first so that the descriptor is released even after a failed write.
      written = ::close(fd) == 0 && written;
    }
  }
  if (!written) engine::log::warn("an event could not be written to {}", file_.string());
  return written;
}

}  // namespace platform
