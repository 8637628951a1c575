#pragma once
// The pictures of cards in the lobby: a card's own picture where it has one, else its unit's
// body, else its family's Kessrin, the same choice the battle's info panel makes.

#include <string>

#include "cards/Card_Ids.h"
#include "engine/render/Sprite.h"

// The art name of card `card`.
std::string CardArtName(Card_Index card);
// Whether the art is a whole card picture (with its own frame), not a bare creature.
bool HasCardPicture(Card_Index card);
engine::Sprite CardPicture(Card_Index card);
// By unit type; an empty sprite for a type the card table does not know.
engine::Sprite CardPicture(Tower_Type type);
// The unit's look in battle: its body, or its family's Kessrin.
engine::Sprite CardIngamePicture(Card_Index card);
