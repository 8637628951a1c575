#pragma once
// How the server's reasons begin when the disk is full (answered 507) or the database file is
// damaged (answered 500), at start or on a request; the game reads them to tell the player.

#include <string_view>

namespace core {

inline constexpr std::string_view kDiskFullReason = "the disk is full";
inline constexpr std::string_view kDamagedReason = "the database file is damaged";

}  // namespace core
