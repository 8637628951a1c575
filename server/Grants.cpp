/*
 * Turns a reward kind and amount into changes of one user's stored record. GrantReward maps the
 * kind's number range to a RecordEdit method, which reads the old value through the Txn, works out
 * the new one and puts it back. Random cards also need the grade list that CardGrades reads from
 * the card table. Stored numbers pass through NumberOf, so a missing or mistyped field reads as
 * the fallback.
 */
#include "server/Grants.h"

#include <algorithm>
#include <climits>

#include "core/records/UserRecord.h"
#include "server/BoxDeal.h"

namespace server {
namespace {

constexpr const char* kKeyNames[8] = {"Key_Gold",  "Key_Dia",    "Key_Soul",  "Key_Gost",
                                      "Key_Human", "Key_Animal", "Key_Fairy", "Key_Machine"};

int NumberOf(const nlohmann::json& value, int fallback) {
  if (value.is_number_integer()) {
    const auto wide = value.get<int64_t>();
    return int(std::clamp<int64_t>(wide, INT_MIN, INT_MAX));
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // NaN, the one value unequal to itself, and anything outside int must be stopped here, as
    // converting them to int is undefined. A whole number too large is clamped instead, and 2.9
    // becomes 2.
    if (d != d || d > INT_MAX || d < INT_MIN) return fallback;
    return int(d);
  }
  return fallback;
}

int Sum(int a, int b) {
  // Adding in 64 bits avoids signed overflow: 2147483647 plus 5 stays at 2147483647.
  return int(std::clamp<int64_t>(int64_t(a) + b, INT_MIN, INT_MAX));
}

// An empty field names the whole record, which is how Exists asks for it.
TreePath Under(const std::string& uid, const TreePath& field) {
  TreePath path{"User_Info", uid};
  path.insert(path.end(), field.begin(), field.end());
  return path;
}

}  // namespace

bool RecordEdit::Exists() {
  return txn_.Exists(Instance::User, Under(uid_, {}));
}

int RecordEdit::Int(const TreePath& field, int fallback) {
  return NumberOf(txn_.Get(Instance::User, Under(uid_, field)), fallback);
}

bool RecordEdit::Bool(const TreePath& field) {
  const auto value = txn_.Get(Instance::User, Under(uid_, field));
  return value.is_boolean() && value.get<bool>();
}

std::string RecordEdit::Text(const TreePath& field) {
  const auto value = txn_.Get(Instance::User, Under(uid_, field));
  return value.is_string() ? value.get<std::string>() : std::string();
}

void RecordEdit::Set(const TreePath& field, const nlohmann::json& value) {
  txn_.Put(Instance::User, Under(uid_, field), value);
}

void RecordEdit::AddGold(int amount) {
  // A negative amount takes gold away, but the balance stops at 0: 30 with -50 gives 0, and the
  // caller is not told that it fell short. Dia and soul pieces work the same way.
  Set({"Gold"}, std::max(0, Sum(Int({"Gold"}), amount)));
}
void RecordEdit::AddDia(int amount) {
  Set({"Dia"}, std::max(0, Sum(Int({"Dia"}), amount)));
}
void RecordEdit::AddSoulPiece(int amount) {
  Set({"SoulPiece"}, std::max(0, Sum(Int({"SoulPiece"}), amount)));
}

void RecordEdit::AddKey(int key_kind, int amount) {
  // The kind indexes the eight key names, so others must be turned away first.
  if (key_kind < 0 || key_kind > 7) return;
  const TreePath field{"BoxKey", kKeyNames[key_kind]};
  const int held = Sum(Int(field), amount);
  Set(field, held < 1 ? 0 : held);
}

void RecordEdit::AddCard(int card_index, int count) {
  const std::string index = std::to_string(card_index);
  Set({"UserCard", index, "Count"}, Sum(Int({"UserCard", index, "Count"}), count));
  // A card the user never had reads as level 0 and gets its starting level; an owned card keeps
  // the level it has.
  if (Int({"UserCard", index, "Level"}) == 0)
    Set({"UserCard", index, "Level"}, core::CardStartLevel(card_index));
}

void RecordEdit::GainEnergy(int amount) {
  // A record without energy counts as holding 30, not 0. The cap depends on the stored VIP flag.
  const int energy = Int({"Energy"}, 30);
  const int after = core::GainEnergy(energy, amount, core::EnergyCap(Bool({"VIP"})));
  if (after != energy) Set({"Energy"}, after);
}

std::vector<int> CardGrades(Txn& txn) {
  std::vector<int> grades(30, -1);
  const auto table = txn.Get(Instance::Tower, {"Common", "Tower_Info"});
  // Rows with an index or grade out of range are skipped, and if two rows share an index the later
  // one wins. The object test comes first because value() throws on other JSON types.
  auto take = [&](const nlohmann::json& row) {
    if (!row.is_object()) return;
    const int index = NumberOf(row.value("Develop_Idx", nlohmann::json()), -1);
    const int grade = NumberOf(row.value("Grade", nlohmann::json()), -1);
    if (index >= 0 && index < 30 && grade >= 0 && grade <= 3) grades[size_t(index)] = grade;
  };
  // The table may be stored as a list or as an object of rows; the object's keys are ignored,
  // since each row carries its own index.
  if (table.is_array())
    for (const auto& row : table) take(row);
  else if (table.is_object())
    for (const auto& [key, row] : table.items()) take(row);
  return grades;
}

std::vector<std::pair<int, int>> GrantReward(RecordEdit& record, const std::vector<int>& grades,
                                             int kind, int amount) {
  if (amount < 1) return {};
  using namespace product;
  if (kind == kGold) {
    record.AddGold(amount);
  } else if (kind == kDia) {
    record.AddDia(amount);
  } else if (kind >= kFirstKey && kind < kFirstKey + 8) {
    // Kind 5 is key kind 3, which AddKey stores under "Key_Gost".
    record.AddKey(kind - kFirstKey, amount);
  } else if (kind >= kFirstRandomCard && kind < kFirstRandomCard + 4) {
    // Each random card is drawn on its own and answered as the card it became, so that the
    // game credits the same card the record now holds.
    std::vector<std::pair<int, int>> granted;
    // At most 100 cards are drawn per call, so an amount of 250 grants 100.
    for (int i = 0; i < std::min(amount, 100); ++i) {
      const int card = RandomCardOfGrade(grades, kind - kFirstRandomCard);
      // A negative draw ends the loop, and the cards granted before it stay in the answer.
      if (card < 0) break;
      record.AddCard(card, 1);
      // If kind 12, a random card of grade 2, draws card 7, the answer holds (21, 1).
      granted.emplace_back(kFirstCard + card, 1);
    }
    return granted;
  } else if (kind >= kFirstCard && kind < kFirstCard + 30) {
    record.AddCard(kind - kFirstCard, amount);
  } else if (kind == kVip) {
    record.Set({"VIP"}, true);
  } else if (kind == kVvip) {
    record.Set({"VVIP"}, true);
  } else if (kind == kSoulPiece) {
    record.AddSoulPiece(amount);
  } else if (kind == kEnergy) {
    record.GainEnergy(amount);
  } else {
    return {};
  }
  return {{kind, amount}};
}

}  // namespace server
