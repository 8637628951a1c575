#pragma once
// Grants of rewards into a stored user record, by reward kind, exactly as the game credits
// the same reward to its copy of the profile.

#include <string>
#include <utility>
#include <vector>

#include "server/Store.h"

namespace server {

// Reward kinds the service grants.
namespace product {
inline constexpr int kGold = 0;
inline constexpr int kDia = 1;
inline constexpr int kFirstKey = 2;          // key kinds 0 to 7 are 2 to 9
inline constexpr int kFirstRandomCard = 10;  // grades 0 to 3 are 10 to 13
inline constexpr int kFirstCard = 14;        // card indices 0 to 29 are 14 to 43
inline constexpr int kVip = 1000;
inline constexpr int kVvip = 1001;
inline constexpr int kSoulPiece = 10000;
inline constexpr int kEnergy = 20000;

// True for the kinds above: gold, dia, the keys, the random cards of a grade, the cards, VIP,
// VVIP, soul pieces and energy.
constexpr bool IsRewardKind(int kind) {
  return (kind >= kGold && kind < kFirstCard + 30) || kind == kVip || kind == kVvip ||
         kind == kSoulPiece || kind == kEnergy;
}
}  // namespace product

// One user record under edit inside a write job.
class RecordEdit {
 public:
  RecordEdit(Txn& txn, std::string uid) : txn_(txn), uid_(std::move(uid)) {}
  bool Exists();
  int Int(const TreePath& field, int fallback = 0);
  bool Bool(const TreePath& field);
  std::string Text(const TreePath& field);
  void Set(const TreePath& field, const nlohmann::json& value);

  void AddGold(int amount);
  void AddDia(int amount);
  void AddSoulPiece(int amount);
  void AddKey(int key_kind, int amount);
  void AddCard(int card_index, int count);
  void GainEnergy(int amount);

 private:
  Txn& txn_;
  std::string uid_;
};

// The card grades of the card table as stored, by card index; -1 for an index it lacks.
std::vector<int> CardGrades(Txn& txn);

// Grants one reward and answers what was granted as (kind, amount): a random card comes back
// as the card it turned into. An unknown kind or an amount below 1 grants nothing.
std::vector<std::pair<int, int>> GrantReward(RecordEdit& record, const std::vector<int>& grades,
                                             int kind, int amount);

}  // namespace server
