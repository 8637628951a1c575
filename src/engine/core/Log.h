#pragma once
// The development log. Messages go to standard error through spdlog; there is no log file.

#include <spdlog/spdlog.h>

namespace engine::log {
using spdlog::debug;
using spdlog::error;
using spdlog::info;
using spdlog::warn;
}  // namespace engine::log
