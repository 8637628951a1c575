/*
 * Turns a card into the name of its art and then into a sprite, falling back step by step so a
 * known card gets a picture name even without art of its own.
 */
#include "cards/Card_Art.h"

#include <array>

#include "battle/units/Unit_Catalog.h"
#include "engine/render/TextureStore.h"

namespace {

// The family each card's Kessrin belongs to, in turn by card index, as on the board.
constexpr std::array<const char*, 5> kFamilies = {"ghost", "human", "animal", "fairy", "machine"};

engine::Sprite Art(const std::string& name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store && !name.empty() ? store->Get(name) : engine::Sprite{};
}

// Without unit art the family follows from the number modulo five: card 7 gives 2,
// "kessrin/animal".
std::string IngameArtName(Card_Index card) {
  std::string art = UnitArt(Number(card));
  if (art.empty())
    art = std::string("kessrin/") + kFamilies[static_cast<size_t>(Number(card)) % kFamilies.size()];
  return art;
}

}  // namespace

bool HasCardPicture(Card_Index card) {
  return !UnitCardArt(Number(card)).empty();
}

std::string CardArtName(Card_Index card) {
  std::string art = UnitCardArt(Number(card));
  return art.empty() ? IngameArtName(card) : art;
}

// Valid is asked first because the modulo in IngameArtName would name a family even for a number
// outside the table.
engine::Sprite CardPicture(Card_Index card) {
  return Valid(card) ? Art(CardArtName(card)) : engine::Sprite{};
}

engine::Sprite CardPicture(Tower_Type type) {
  const auto card = CardOfType(type);
  return card ? CardPicture(*card) : engine::Sprite{};
}

engine::Sprite CardIngamePicture(Card_Index card) {
  return Valid(card) ? Art(IngameArtName(card)) : engine::Sprite{};
}
