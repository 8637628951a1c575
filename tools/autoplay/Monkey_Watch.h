#pragma once
// What the monkey calls a fault, looked for once a game second:
// - a screen with no way out: nothing that the screen shows (the objects shown, their texts,
//   which controls take presses) changed for kStuckSeconds while the hand went on pressing,
//   going back and waiting, and for the last part of it pressed every control alike. A battle's
//   clock and a wait spinner's timeout change the screen long before that, so only a screen that
//   truly holds the player is reported;
// - a negative balance: gold, dia, soul pieces, energy, any box key or card count;
// - a settled profile that differs from the record that the server stored: once nothing is in
//   flight (no request queued or answered late, no box show that credits at its end), every
//   field the loader reads must read in the client as it is stored (counting the gold and dia
//   that an open purchase popup adds when it closes), and a difference must outlast
//   kSettleSeconds to be reported.

#include <memory>
#include <optional>
#include <string>

class Game_Session;
namespace server {
class Store;
}

class Monkey_Watch {
 public:
  static constexpr double kStuckSeconds = 120.0;
  static constexpr double kSettleSeconds = 5.0;

  // Reads the stored record from the server's database in `session`'s data folder.
  explicit Monkey_Watch(Game_Session& session);
  ~Monkey_Watch();
  Monkey_Watch(const Monkey_Watch&) = delete;
  Monkey_Watch& operator=(const Monkey_Watch&) = delete;

  // The first fault seen now, if any.
  std::optional<std::string> Look();
  int Comparisons() const { return comparisons_; }
  // Game seconds since the screen last changed, as of the last look.
  double StillSeconds() const { return still_; }

 private:
  std::optional<std::string> Stuck();
  std::optional<std::string> NegativeBalance() const;
  std::optional<std::string> ProfileDiffers();
  uint64_t ScreenPrint() const;
  std::string ScreenName() const;

  Game_Session& session_;
  std::unique_ptr<server::Store> store_;
  uint64_t print_ = 0;
  double changed_at_ = 0.0;
  double still_ = 0.0;
  std::string difference_;
  double differs_since_ = -1.0;
  int comparisons_ = 0;
};
