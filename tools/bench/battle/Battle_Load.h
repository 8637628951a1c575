#pragma once
// A crowded battle for measuring: the real stage 1-1 scene, run headless by the autoplayer's
// session, with a given number of units on the board shooting, monsters on the routes that
// neither die nor end the battle, and extra projectiles kept in flight between them. Each frame
// tops the crowd up before the world's frame, so the frame itself is the game's own work.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

class Game_Session;
class Bullet;

class Battle_Load {
 public:
  struct Size {
    int units = 24;
    int monsters = 200;
    int projectiles = 300;
    int speed = 3;
    // Card indices of the units, dealt round the board; the starter deck when empty.
    std::vector<int> cards = {};
  };

  // Null with `error` set when the game or the stage cannot start.
  static std::unique_ptr<Battle_Load> Start(const Size& size, std::string& error);
  ~Battle_Load();

  // Tops the crowd up, outside the measured frame.
  void Refill();
  // One world frame; returns the game thread's processor time it took, in microseconds.
  double TimedFrame();
  int LiveMonsters() const;
  int ProjectilesInFlight() const;

 private:
  Battle_Load() = default;
  void PlaceUnits();

  Size size_;
  std::unique_ptr<Game_Session> session_;
  std::vector<engine::Handle<Bullet>> extra_;  // projectiles the bench launches itself
  int next_route_ = 0;
};
