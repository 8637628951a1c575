#pragma once
// The spiked ball that boss 3_5 rolls down its route: it ignores every status effect, breaks
// after 50 hits of any damage (the hits left stand on it as a number, and its core shrinks with
// each), and costs the goal 5 life if it gets there. It belongs to no wave: it pays nothing, counts
// no kill and never joins the live list.
#include "battle/monsters/Monster.h"

namespace engine {
class Text;
}

class SkillBall final : public Monster {
 public:
  static constexpr int kLives = 50;
  static constexpr float kSpeed = 4.0f;
  static constexpr int kGoalDamage = 5;
  static constexpr float kExplodeTime = 0.7f;

  int32_t LifeCount = kLives;
  engine::Handle<engine::Object> Tr_Core;  // shrinks with the hits left
  // The hits left, on the battle's number layer; Tr_Count follows the ball while it is out.
  engine::Handle<engine::Object> Tr_Count;
  engine::Handle<engine::Text> Tx_Count;
  engine::Handle<engine::ParticleSystem> Ps_Explosion;

  void DeadMonster() override;
  void GetDemage(float damage, bool slow = false, bool stun = false, bool knockback = false,
                 bool tick = false, bool panic = false) override;
  void StartDeath() override;

  // The release onto `path`, the boss's own route.
  void SetPathInfo(const std::vector<engine::Handle<engine::Object>>& path);
  // One roll of `seconds`; never past the waypoint it rolls to.
  void MoveBall(float seconds);
  void Active_Off();

  ENGINE_NAMED_METHODS(SkillBall);  // "StartDeath"

  void OnCreated() override;
  void OnFrame() override;

 private:
  void ShowCount();
  void FollowCount();
};
