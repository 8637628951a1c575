/*
 * Turns relative names into files below one root folder, which is searched for on first use and
 * then kept for later calls. LoadTextResource builds candidate names for ReadFile, and ReadFile
 * takes its path from Path, so both refuse the names that Path refuses. A file that cannot be
 * opened comes back as an empty optional, not as an exception.
 */
#include "engine/assets/Assets.h"

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path& RootStorage() {
  static std::filesystem::path root;
  return root;
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path{} : exe.parent_path();
}

// The error_code overload turns a missing or unreadable folder into false instead of an exception,
// so Root goes on to its next candidate.
bool LooksLikeAssets(const std::filesystem::path& p) {
  std::error_code error;
  return !p.empty() && std::filesystem::is_directory(p / "text", error);
}

// A relative name is safe when it names something below the root.
bool SafeRelative(std::string_view relative) {
  if (relative.empty()) return false;
  const std::filesystem::path p{std::string(relative)};
  if (p.is_absolute()) return false;
  // A ".." part is refused even in "a/../b", which would stay below the root; "a..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

void Assets::SetRoot(std::filesystem::path root) {
  // An empty path makes the next Root call search again.
  RootStorage() = std::move(root);
}

const std::filesystem::path& Assets::Root() {
  auto& root = RootStorage();
  if (!root.empty()) return root;
  std::vector<std::filesystem::path> candidates;
  if (const char* env = std::getenv("MORVANDEL_ASSETS")) candidates.emplace_back(env);
  const auto exe = ExecutableFolder();
  if (!exe.empty()) {
    candidates.push_back(exe / "assets");
    candidates.push_back(exe / ".." / "share" / "morvandel" / "assets");
  }
  candidates.emplace_back(MORVANDEL_SOURCE_ASSETS);
  for (const auto& c : candidates)
    if (LooksLikeAssets(c)) {
      root = std::filesystem::weakly_canonical(c);
      return root;
    }
  root = MORVANDEL_SOURCE_ASSETS;
  return root;
}

std::filesystem::path Assets::Path(std::string_view relative) {
  if (!SafeRelative(relative)) return {};
  return Root() / std::filesystem::path(std::string(relative));
}

std::optional<std::string> Assets::ReadFile(std::string_view relative) {
  const auto path = Path(relative);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  // An empty file yields an empty string, not nullopt.
  out << in.rdbuf();
  return std::move(out).str();
}

std::optional<std::string> Assets::LoadTextResource(std::string_view name) {
  // Folder outranks extension: for "X", "tables/X.json" is tried before "stages/X.csv".
  for (std::string_view folder : {"tables/", "stages/", "text/"})
    for (std::string_view extension : {".csv", ".txt", ".json"}) {
      std::string relative = std::string(folder) + std::string(name) + std::string(extension);
      if (auto text = ReadFile(relative)) return text;
    }
  return std::nullopt;
}

}  // namespace engine
