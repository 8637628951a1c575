#pragma once
// The pictures the lobby's pages look up by index: a card's picture by card index, and the
// banned / allowed marks of the stage information popup. Names are art names of the texture
// store.

#include <array>
#include <string>

namespace lobby_catalog {

// Sp_CardImage: card index 0 to 29; cards without their own art show their family's Kessrin.
std::string CardImage(int card_index);
// Sp_BenCardIcon: 0 a deck card banned in the chosen stage, 1 an allowed one.
inline const std::array<std::string, 2> Sp_BenCardIcon = {"lobby/map/mark_banned",
                                                          "lobby/map/mark_allowed"};

}  // namespace lobby_catalog
