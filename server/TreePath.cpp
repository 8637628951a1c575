/*
 * Turns slash-separated text into a list of checked keys and back, and compares such lists.
 * Parsing splits first, then decodes and checks each segment, and one bad segment refuses the
 * whole path. Joining writes keys as held, without percent-encoding.
 */
#include "server/TreePath.h"

#include <utf8.h>

namespace server {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // Both digits must be there: "%4" has size 2, so 0 + 2 >= 2 refuses it.
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(char(hi * 16 + lo));
    i += 2;
  }
  return out;
}

}  // namespace

bool IsValidKey(std::string_view key) {
  if (key.empty() || key.size() > 256) return false;
  // Keys are JSON object keys when read back, and JSON text is UTF-8.
  if (!utf8::is_valid(key.begin(), key.end())) return false;
  for (const char c : key) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
    // characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
    switch (c) {
      case '/':
      case '.':
      case '$':
      case '#':
      case '[':
      case ']':
        return false;
      default:
        break;
    }
  }
  return true;
}

std::optional<TreePath> ParseTreePath(std::string_view text) {
  TreePath path;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('/', start);
    if (end == std::string_view::npos) end = text.size();
    const auto raw = text.substr(start, end - start);
    if (!raw.empty()) {
      // Decoded only after the split, so "%2F" cannot add a level; IsValidKey then refuses its
      // slash.
      auto key = PercentDecode(raw);
      if (!key || !IsValidKey(*key)) return std::nullopt;
      path.push_back(std::move(*key));
      if (path.size() > kMaxTreeDepth) return std::nullopt;
    }
    start = end + 1;
  }
  return path;
}

std::string JoinTreePath(const TreePath& path) {
  std::string out;
  for (const auto& key : path) {
    // Valid keys are never empty, so an empty `out` means the first key.
    if (!out.empty()) out.push_back('/');
    out += key;
  }
  return out;
}

bool IsPrefixOf(const TreePath& prefix, const TreePath& path) {
  // Keeps path[i] below in range.
  if (prefix.size() > path.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (prefix[i] != path[i]) return false;
  return true;
}

}  // namespace server
