#pragma once
// Writing a whole file so that a crash at any moment leaves either the old or the new contents.

#include <filesystem>
#include <string_view>

namespace platform {

// Writes `contents` to a temporary file beside `path`, syncs it and renames it over `path`.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace platform
