/*
 * Keeps the battle's life and shield totals and turns their changes into numbers, bars, sounds and
 * effects. Life changes raise the hub's Ac_GoalLife event, which comes back to SetLifeCount
 * through the subscription made in OnStart; code that sets the life without raising it has to
 * refresh the display itself. SetGoalLife and Set_GoalShield call each other to pass on what one
 * of them cannot absorb or hold. Invincibility and the fire line run as timed routines beside
 * this.
 */
#include "battle/flow/Goal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/Battle_Hub.h"
#include "battle/board/Map_PathCount.h"
#include "battle/flow/FireLine.h"
#include "battle/flow/Shake_Object.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/flow/Sound_3_Manager.h"
#include "data/Data_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "online/OnlineSettings.h"

ENGINE_METHOD_TABLE(Goal, engine::Component, {"Invincible_Off", &Goal::Invincible_Off},
                    {"Start_FireLine", &Goal::Start_FireLine})

namespace {

// The shares of the maximum life that three and two stars need, in single precision.
constexpr float kThreeStarShare = 0.8f;
constexpr float kTwoStarShare = 0.3f;

Battle_Hub* Hub() {
  return Battle_Hub::Current();
}

// Without a hub the default rules apply, so callers need no null check.
Battle_Rules Rules() {
  const Battle_Hub* hub = Hub();
  return hub ? hub->Rules() : Battle_Rules{};
}

void Play(const engine::Handle<engine::ParticleSystem>& effect) {
  if (effect) effect->Play();
}

// A lasting effect starts once and keeps running through later calls.
void Keep(const engine::Handle<engine::ParticleSystem>& effect) {
  if (effect && !effect->IsEmitting()) effect->Play();
}

void StopAndClear(const engine::Handle<engine::ParticleSystem>& effect) {
  if (!effect) return;
  effect->Stop();
  effect->Clear();
}

bool SpecialMode() {
  Data_Manager* data = Data_Manager::inst.Get();
  return data && data->Game_Mode != GAMEMODE::Mode_Normal;
}

}  // namespace

void Goal::OnCreated() {
  Max_Life = kBaseLife + (Data_Manager::inst ? Data_Manager::inst->Goal_AddHp : 0);
  Heal_Key = OnlineSettings().developer_keys;
}

void Goal::OnFrame() {
  if (!Heal_Key) return;
  if (auto* input = world().GetSystem<engine::Input>();
      input && input->KeyWentDown(engine::Key::kK))
    SetLifeMax();
}

void Goal::OnStart() {
  if (Battle_Hub* hub = Hub()) hub->Ac_GoalLife.Subscribe(this, &Goal::SetLifeCount);
  Goal_Life = Max_Life;
  // Bar and number are set directly here, because an event with a positive amount would play the
  // heal feedback at the start of the battle.
  SetBarFill(Hp_Bar.Get(), 1.0f);
  ShowNumber();
  if (Shield_Bar) Shield_Bar->SetActive(false);
}

// The order of the checks matters: invincibility discards damage before the shield can lose
// points, and a shield with points left takes the hit before the life does.
void Goal::SetGoalLife(int amount) {
  if (bInvincible && amount < 0) return;
  if (amount < 0 && ShieldLife > 0) {
    Set_GoalShield(amount);
    return;
  }
  Goal_Life += amount;
  if (Goal_Life > Max_Life) {
    // With 90 of 100 life, a heal of 30 leaves an excess of 20, which becomes shield only if the
    // rules allow it.
    const int excess = Goal_Life - Max_Life;
    Goal_Life = Max_Life;
    if (Rules().Goal_Overheal_To_Shield) Set_GoalShield(excess);
  }
  // Raised after the new life is stored, because SetLifeCount reads Goal_Life and uses the amount
  // only for its sign.
  if (Battle_Hub* hub = Hub()) hub->Ac_GoalLife.Raise(amount);
  if (Goal_Life < 1) {
    Goal_Life = 0;
    if (Battle_Hub* hub = Hub()) hub->GoalLost();
  }
}

void Goal::Set_GoalShield(int amount) {
  ShieldLife += amount;
  if (Shield_Bar) Shield_Bar->SetActive(true);
  if (ShieldLife >= 1) {
    if (Sound_3_Manager::inst) Sound_3_Manager::inst->S3_Gurdian_Shielding();
    Keep(Ps_GoalShield);
  } else {
    StopAndClear(Ps_GoalShield);
    // A shield of 10 hit for 25 stands at -15. That remainder is saved and the shield zeroed
    // before SetGoalLife runs; with points still in the shield, the damage would be sent back
    // here. Unless the rules carry it over, the remainder is lost.
    const int remainder = ShieldLife;
    ShieldLife = 0;
    if (Rules().Goal_Shield_Carries_Over) SetGoalLife(remainder);
  }
  // The maximum is zero until ShieldOn, hence the guard against dividing by it. Points above the
  // maximum are allowed, and SetBarFill caps the bar at full.
  SetBarFill(Shield_Bar.Get(), ShieldMax_Life > 0 ? static_cast<float>(ShieldLife) /
                                                        static_cast<float>(ShieldMax_Life)
                                                  : 0.0f);
  ShowNumber();
}

// Sets the capacity that the bar is measured against; the shield points themselves are added by
// Set_GoalShield.
void Goal::ShieldOn() {
  if (Sound_3_Manager::inst) Sound_3_Manager::inst->S3_Gurdian_Shield();
  ShieldMax_Life = kShieldCapacity;
  if (Shield_Bar) Shield_Bar->SetActive(true);
  SetBarFill(Shield_Bar.Get(), 1.0f);
}

void Goal::ShieldOff() {
  ShieldMax_Life = 0;
  SetBarFill(Shield_Bar.Get(), 0.0f);
  if (Shield_Bar) Shield_Bar->SetActive(false);
}

void Goal::SetGoalLifePercent(int amount) {
  if (bInvincible && amount < 0) return;
  if (amount < 0 && ShieldLife > 0) {
    Set_GoalShield(amount);
    return;
  }
  // Kept in single precision on purpose: 0.01f is a hair under a hundredth, and the heals the
  // players know (20 % of 100 is 19) come from that.
  const float share = static_cast<float>(amount) * 0.01f;
  const float points = share * static_cast<float>(Max_Life);
  // The cast drops the fraction, so with a maximum of 100 the continue's 30 % adds 29 points and
  // its 80 % adds 79.
  Goal_Life = std::min(Max_Life, Goal_Life + static_cast<int>(points));
  // This passes the percentage, not the points, which is enough for SetLifeCount because it looks
  // only at the sign.
  if (Battle_Hub* hub = Hub()) hub->Ac_GoalLife.Raise(amount);
  if (Goal_Life < 1)
    if (Battle_Hub* hub = Hub()) hub->GoalLost();
}

void Goal::SetGoalMaxLife() {
  Goal_Life = Max_Life;
  // An amount of 0 refreshes the number and bar without the ordinary heal feedback, leaving just
  // the full-heal effect and sound below.
  if (Battle_Hub* hub = Hub()) hub->Ac_GoalLife.Raise(0);
  SetBarFill(Hp_Bar.Get(), 1.0f);
  Play(Ps_GoalMaxHeal);
  if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_Gurdian_HealMax();
}

void Goal::SetLifeMax() {
  Goal_Life = Max_Life;
  // Unlike SetGoalMaxLife, this raises a positive amount, so the ordinary heal feedback plays
  // along with the full-heal one.
  if (Battle_Hub* hub = Hub()) hub->Ac_GoalLife.Raise(Goal_Life);
  SetBarFill(Hp_Bar.Get(), 1.0f);
  Play(Ps_GoalMaxHeal);
  if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_Gurdian_HealMax();
}

void Goal::SetLifeCount(int amount) {
  ShowNumber();
  // At zero life only the number is refreshed; the hit feedback is left out for the blow that ends
  // the battle.
  if (Goal_Life < 1) return;
  SetBarFill(Hp_Bar.Get(), static_cast<float>(Goal_Life) / static_cast<float>(Max_Life));
  if (amount < 0) {
    if (Sound_3_Manager::inst) Sound_3_Manager::inst->S3_Gurdian_Hit();
    if (Shake_Object* shake = Shake.Get()) shake->SmallShake();
    if (Battle_Hub* hub = Hub()) hub->Play_HitEffect();
  } else if (amount > 0) {
    Play(Ps_GoalHeal);
    if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_Gurdian_Heal();
  }
}

int Goal::GetResultStar() const {
  if (SpecialMode()) return 1;
  const float life = static_cast<float>(Goal_Life);
  const float max = static_cast<float>(Max_Life);
  // Single-precision thresholds: 100 x 0.3f lies just above 30, so a life of 30 is one star.
  if (max * kThreeStarShare <= life) return 3;
  if (max * kTwoStarShare <= life) return 2;
  if (life > 0.0f) return 1;
  return Rules().Min_Result_Star;
}

int Goal::LifeForThreeStars() const {
  // Rounded up because life is a whole number: a maximum of 104 gives 83.2, so 84 is needed.
  return static_cast<int>(std::ceil(static_cast<float>(Max_Life) * kThreeStarShare));
}

void Goal::Invincible_30_percent() {
  Keep(Ps_Invincible);
  SetGoalLifePercent(30);
  Cor_InvincibleTimer = StartRoutine(Cor_Invincible());
}

void Goal::Invincible_80_percent() {
  Keep(Ps_Invincible);
  SetGoalLifePercent(80);
  Cor_InvincibleTimer = StartRoutine(Cor_Invincible());
}

engine::Routine Goal::Cor_Invincible() {
  bInvincible = true;
  // Counting from 5 down to 0 makes six waits of one second, which matches kInvincibleSeconds.
  for (int left = 5; left >= 0; --left) co_await engine::Seconds(1.0f);
  Invincible_Off();
  bInvincible = false;
}

// Ends only the visual effect; the protection itself lasts until Cor_Invincible clears
// bInvincible.
void Goal::Invincible_Off() {
  StopAndClear(Ps_Invincible);
}

void Goal::Set_FireLine(bool on) {
  bFireLine = on;
  if (on) StartFireCycle(kFireLinePeriod);
}

void Goal::Set_FireLineLeague(bool on) {
  bFireLine = on;
  if (on) StartFireCycle(kFireLineLeaguePeriod);
}

void Goal::StartFireCycle(float period) {
  Keep(Ps_FireAura);
  Play(Ps_FireLineOn);
  // Each call adds its own cycle, so the normal and the league one can run side by side. The
  // handles are kept for Init to stop them.
  fire_cycles_.push_back(StartRoutine(Cor_FireLine(period)));
}

engine::Routine Goal::Cor_FireLine(float period) {
  while (true) {
    Start_FireLine();
    co_await engine::Seconds(period);
  }
}

void Goal::Start_FireLine() {
  if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_FireLine_Shot();
  Play(Ps_FireLineActive);
  const Battle_Hub* hub = Hub();
  const size_t routes = hub && hub->Path_Ctr ? hub->Path_Ctr->MonsterPath_List.size() : 0;
  // The list position doubles as the route number. The loop ends at the shorter of the two lists,
  // so a route without a fire line is passed over.
  for (size_t i = 0; i < routes && i < FireLine_List.size(); ++i)
    if (FireLine* line = FireLine_List[i].Get()) line->Set_Path(static_cast<int>(i));
}

void Goal::Play_GetSoulPiece() {
  if (Sound_1_Manager::inst) Sound_1_Manager::inst->S1_Ingame_SoulPiece_Effect();
  Play(Ps_GetSoulPiece);
  engine::tween::PunchScale(object(), {kSoulBounce, kSoulBounce, 0.0f}, kSoulBounceSeconds);
}

void Goal::Init() {
  ShieldOff();
  ShieldLife = 0;
  Goal_Life = Max_Life;
  ShowNumber();
  SetBarFill(Hp_Bar.Get(), 1.0f);
  // These routines loop forever, so without this a restarted battle would keep the old fire lines.
  for (auto& cycle : fire_cycles_) StopRoutine(cycle);
  fire_cycles_.clear();
  // The last battle's lasting effects end with it.
  StopAndClear(Ps_GoalShield);
  StopAndClear(Ps_FireAura);
}

void Goal::ShowNumber() {
  if (!Tx_LifeCount) return;
  // Life and shield are shown as one sum, so 80 life with 30 shield reads 110.
  Tx_LifeCount->SetPlainText(Goal_Life < 1 ? "0" : std::to_string(Goal_Life + ShieldLife));
}

void Goal::SetBarFill(engine::Object* bar, float fill) {
  if (!bar) return;
  glm::vec3 scale = bar->LocalScale();
  // Only x changes, so the bar keeps its height, and the clamp stops it from growing past its
  // frame or flipping.
  scale.x = std::clamp(fill, 0.0f, 1.0f);
  bar->SetLocalScale(scale);
}
