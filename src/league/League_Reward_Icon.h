#pragma once
// The picture of a league reward kind: coins, gems, keys, soul pieces, energy, or the card
// whose copies it grants.
#include "core/Product_Type.h"
#include "engine/render/Sprite.h"

engine::Sprite LeagueRewardIcon(Product_Type type);
