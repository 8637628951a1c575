#pragma once
// Writes one table of the authoring scene into the folder a save names, as "<name>.csv",
// creating the folder or replacing the file; false with `error` saying why.
#include <filesystem>
#include <string>
#include <string_view>

bool WriteToolTable(const std::filesystem::path& folder, std::string_view name,
                    const std::string& text, std::string& error);
