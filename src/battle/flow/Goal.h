#pragma once
// The keep at the end of every route: it holds the battle's life. Monsters that reach it take
// life away (through the hub), a shield soaks damage first, a continue grants a short
// invincibility, and the remaining life gives the stars of a won stage. When the life falls
// below 1 the hub's lose rule runs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine
class FireLine;
class Shake_Object;

class Goal final : public engine::Component {
 public:
  static constexpr int kBaseLife = 100;  // plus the collection's bonus (Data_Manager::Goal_AddHp)
  static constexpr int kShieldCapacity = 60;
  static constexpr float kInvincibleSeconds = 6.0f;
  static constexpr float kFireLinePeriod = 5.0f;
  static constexpr float kFireLineLeaguePeriod = 10.0f;
  static constexpr float kSoulBounce = 0.15f;  // of the keep's size, when a soul piece lands
  static constexpr float kSoulBounceSeconds = 0.35f;

  // Views (scene data); any may be empty.
  engine::Handle<engine::Text> Tx_LifeCount;
  engine::Handle<engine::Object> Hp_Bar;                // its x scale is the fill
  engine::Handle<engine::Object> Shield_Bar;            // shown while a shield holds
  std::vector<engine::Handle<FireLine>> FireLine_List;  // one per monster route, in route order
  engine::Handle<engine::ParticleSystem> Ps_GoalHeal;
  engine::Handle<engine::ParticleSystem> Ps_GoalMaxHeal;
  engine::Handle<engine::ParticleSystem> Ps_GoalShield;  // runs while the shield holds
  engine::Handle<engine::ParticleSystem> Ps_FireLineActive;
  engine::Handle<engine::ParticleSystem> Ps_FireLineOn;
  engine::Handle<engine::ParticleSystem> Ps_FireAura;    // runs while the fire line cycles
  engine::Handle<engine::ParticleSystem> Ps_Invincible;  // runs during the invincibility
  engine::Handle<engine::ParticleSystem> Ps_GetSoulPiece;
  engine::Handle<Shake_Object> Shake;  // jolts the keep's picture at each hit

  // The K key heals to full; only with the developer-keys setting (taken when created).
  bool Heal_Key = false;

  int Goal_Life = kBaseLife;
  int Max_Life = kBaseLife;
  int ShieldLife = 0;
  int ShieldMax_Life = 0;
  bool bFireLine = false;
  bool bInvincible = false;

  // Life change; negative is damage. Shield and invincibility come first, overheal becomes
  // shield, and a life below 1 runs the hub's lose rule.
  void SetGoalLife(int amount);
  void Set_GoalShield(int amount);
  void ShieldOn();
  void ShieldOff();
  // Percent of the maximum life, in single precision and truncated (20 % of 100 heals 19).
  void SetGoalLifePercent(int amount);
  void SetGoalMaxLife();
  void SetLifeMax();
  // Handler of the hub's goal-life event: number, bar and hit or heal feedback.
  void SetLifeCount(int amount);
  // 3, 2, 1 or 0 stars by the remaining life; 1 in the special modes.
  int GetResultStar() const;
  // The least life that still counts three stars in a normal stage (81 of 101).
  int LifeForThreeStars() const;
  // Continue: heal 30 % or 80 %, then 6 s without damage.
  void Invincible_30_percent();
  void Invincible_80_percent();
  void Invincible_Off();
  // The fire line's cycle: a pass at once, then one every period, for the rest of the battle.
  void Set_FireLine(bool on);
  void Set_FireLineLeague(bool on);
  void Start_FireLine();
  // A soul piece has flown in: its sound, a burst and a bounce of the keep.
  void Play_GetSoulPiece();
  // Restart: no shield, full life, the fire-line cycles stopped. Raises no event.
  void Init();

  ENGINE_NAMED_METHODS(Goal);

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Routine Cor_Invincible();
  void StartFireCycle(float period);
  engine::Routine Cor_FireLine(float period);
  void ShowNumber();
  void SetBarFill(engine::Object* bar, float fill);

  engine::RoutineHandle Cor_InvincibleTimer;
  std::vector<engine::RoutineHandle> fire_cycles_;
};
