#include "platform/EventLog.h"

#include <fstream>
#include <system_error>

namespace platform {
namespace {
EventLog* g_log = nullptr;
}  // namespace

EventLog::EventLog(std::filesystem::path file, size_t max_bytes)
    : file_(std::move(file)), max_bytes_(max_bytes) {}

EventLog& EventLog::Instance() {
  if (!g_log) {
    static EventLog in_memory{std::filesystem::path{}, 256 * 1024};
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
  while (recent_bytes_ > max_bytes_) {
    recent_bytes_ -= recent_.front().size() + 1;
    recent_.erase(recent_.begin());
  }
  if (file_.empty()) return true;

  std::error_code ec;
  const auto current = std::filesystem::file_size(file_, ec);
  if (!ec && current + size > max_bytes_) {
    auto old = file_;
    old += ".old";
    std::filesystem::rename(file_, old, ec);
    if (ec) return false;
  }
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line << '\n';
  out.flush();
  return bool(out);
}

}  // namespace platform
