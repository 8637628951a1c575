#pragma once
// The rewarded-video advert client. This build carries a stand-in that shows no advert: a short
// full-screen card that the player may skip. It raises the events a real client raises (ready,
// loaded, reward, closed) and sends nothing anywhere. Each reward carries an id, as a real
// network's do, by which the game's server pays the reward once.

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace platform {

class RewardedVideo {
 public:
  // Seconds the card stays before it pays its reward.
  static constexpr float kCardSeconds = 5.0f;
  // Seconds a requested video takes to load.
  static constexpr float kLoadSeconds = 0.5f;

  // The client of the running game.
  static RewardedVideo& Instance();

  engine::Event<std::string> Initialized;                  // unit id
  engine::Event<std::string> Loaded;                       // unit id
  engine::Event<std::string, std::string> Failed;          // unit id, message
  engine::Event<std::string, std::string, double> Reward;  // unit id, label, amount
  engine::Event<std::string> Closed;                       // unit id

  // Readies the client for these units; raises Initialized for each.
  void Prepare(const std::vector<std::string>& units);
  // Loads a video for `unit`; raises Loaded when it is ready.
  void Request(const std::string& unit);
  // A video stays ready while it shows, until it is closed.
  bool IsReady(const std::string& unit) const;
  // Shows the loaded video of `unit`; false when none is loaded. Showing it again while it
  // shows changes nothing.
  bool Show(const std::string& unit);

  bool Showing() const { return showing_; }
  // The id of the reward raised last ("standin-ad-" and 32 hex digits), new for each reward;
  // empty before the first.
  const std::string& LastRewardId() const { return last_reward_id_; }
  float SecondsLeft() const { return seconds_left_; }
  // Runs loads and the card on real time: at the card's end the reward, then the close.
  void Advance(float real_seconds);
  // The player closes the card early: closed without a reward.
  void Skip();

 private:
  struct Load {
    std::string unit;
    float seconds_left;
  };
  void Close();

  std::vector<std::string> loaded_;
  std::vector<Load> loading_;
  std::string showing_unit_;
  bool showing_ = false;
  float seconds_left_ = 0;
  std::string last_reward_id_;
};

}  // namespace platform
