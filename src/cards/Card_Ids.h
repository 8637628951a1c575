#pragma once
// A card goes by three numbers: its card index (its row in the card table and its entry in the
// player's card list), its unit type (what decks and battles store) and its reward type (what a
// reward list names). Each has its own type here so that one is never passed for another.

#include <cstdint>
#include <optional>

#include "core/Battle_Types.h"
#include "core/Product_Type.h"

// 0 to 29: the row of the card table and of Player_Manager::UserCard.
enum class Card_Index : int32_t {};

constexpr int kCardCount = 30;
// Reward types from this one on name one card's copies: the card index is the type minus this.
constexpr int kFirstCardReward = static_cast<int>(Product_Type::PRODUCT_CARD_0);

constexpr bool Valid(Card_Index card) {
  return static_cast<int>(card) >= 0 && static_cast<int>(card) < kCardCount;
}
constexpr int Number(Card_Index card) {
  return static_cast<int>(card);
}
// The card index `n`, or nothing outside 0 to 29.
constexpr std::optional<Card_Index> CardIndex(int n) {
  if (n < 0 || n >= kCardCount) return std::nullopt;
  return Card_Index{n};
}

constexpr Product_Type RewardType(Card_Index card) {
  return static_cast<Product_Type>(kFirstCardReward + Number(card));
}
// The card whose copies a reward of `type` grants; nothing for any other reward.
constexpr std::optional<Card_Index> CardOfReward(Product_Type type) {
  return CardIndex(static_cast<int>(type) - kFirstCardReward);
}

// Through the card table (Data_Manager's, so a table with other rows answers for itself);
// nothing when the table has no such card.
std::optional<Card_Index> CardOfType(Tower_Type type);
std::optional<Tower_Type> TypeOfCard(Card_Index card);
