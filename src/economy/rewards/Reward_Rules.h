#pragma once
// How each kind of reward is named, drawn and credited to the player's profile. Every reward
// the game hands out is a Product_Type and an amount (ProductTypeRewardData); the reward popups
// and every screen that lists rewards go through these rules.

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "core/Product_Type.h"
#include "engine/render/Sprite.h"
#include "online/ServerConnectHelper.h"

// Who has stored a reward, and so what crediting it does.
enum class Reward_Credit {
  kShowOnly,  // shown only: the caller credits it
  kMemory,    // the web service has stored it; the profile in memory follows
  kSave,      // granted here: the profile changes and the change is stored
};

// Text key of a reward's name; empty for a kind that has none (END has a fixed text instead).
const char* RewardNameKey(int type);
// The reward's display name in the current language: "ERROR_TYPE_END" for END, empty for a
// kind that is not in the vocabulary.
std::string ProductTypeToName(int type);
// Art of a reward kind: the key, the card's own picture, the pass; empty for END and unknown.
std::string RewardArtName(int type);
engine::Sprite RewardSprite(int type);
// The scale at which a reward icon is drawn: coins, gems and energy smaller, cards and soul
// pieces narrower.
glm::vec3 IconScale(int type);

// A random-card reward (10 to 13) as the card it turns into, drawn evenly from the card table
// with `roll`; any other reward as it is. A grade the table lacks turns into nothing (END).
ProductTypeRewardData ResolveRandomCard(const ProductTypeRewardData& reward, int roll);

// Credits one reward. Whether a card is new is judged before its copies are added. Energy is
// never lowered by a reward. Random cards must be resolved first; END and unknown kinds, and
// amounts below 1, change nothing.
void CreditReward(const ProductTypeRewardData& reward, Reward_Credit credit);
