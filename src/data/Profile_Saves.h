#pragma once
// The saves the profile's own operations ask for, as the save facade offers them. The facade
// (DBHelper) implements this and hands itself to Player_Manager::SetSaves; until it does, the
// profile changes in memory only.

#include <functional>
#include <vector>

#include "engine/core/Component.h"

class Profile_Saves : public engine::Component {
 public:
  virtual void SaveUserGold() = 0;
  // The signed amount that was asked for, also when the gold itself stopped at 0.
  virtual void SaveCollectionGold(int count) = 0;
  virtual void SaveUserDia() = 0;
  virtual void SaveCollectionDia(int count) = 0;
  virtual void SaveUserSoulePiece() = 0;
  virtual void SaveUserEnergy() = 0;
  // Deck `tab` 0 to 2, slot `idx` 0 to 4.
  virtual void SaveDeck(int tab, int idx) = 0;
  virtual void SaveLeagueTimelabCheckReward(const std::vector<bool>& state) = 0;
  virtual void Save_LeagueTimelabInfo() = 0;
  virtual void SaveLeagueTimelabCurrentTime(int time) = 0;
  virtual void SavePurchaseCount() = 0;
  virtual void Save_Tutorial() = 0;
  // Writes the name and its flag and renames the player's ranking entry. `saved`, when given,
  // hears once the write has ended whether the server took it (a write kept for want of a
  // connection counts as taken: it is sent again).
  virtual void ChangeUserName(std::function<void(bool saved)> saved = {}) = 0;
};
