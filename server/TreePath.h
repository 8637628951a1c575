#pragma once
// Paths into the database tree: a list of keys from an instance's root. The rules for what a
// key may hold live here so that every way in (URL, update body, seed file) checks the same.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

using TreePath = std::vector<std::string>;

// The deepest node a path and a value may reach together.
inline constexpr size_t kMaxTreeDepth = 32;

// A key: 1 to 256 bytes of UTF-8, none of / . $ # [ ] and no control characters.
bool IsValidKey(std::string_view key);
// Splits at "/", drops empty segments (so "a//b/" is "a/b") and percent-decodes each one.
// Empty when a segment is not a valid key or the path is too deep.
std::optional<TreePath> ParseTreePath(std::string_view text);
std::string JoinTreePath(const TreePath& path);
// True when `prefix` is `path` or one of its ancestors.
bool IsPrefixOf(const TreePath& prefix, const TreePath& path);

}  // namespace server
