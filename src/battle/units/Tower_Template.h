#pragma once
// The body that almost every unit type shares: pools of projectiles and impact effects made once,
// a shot routine that waits its interval and picks the nearest monster, the skill gauge with its
// ready glow, and the pulsing range ring of a selected unit. A unit type picks one of four shot
// loops and overrides its skill and the few steps in which it differs.
#include <vector>

#include "battle/board/Object_Template.h"
#include "battle/board/Tower.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

class Bullet;
class Effect_Explosion;

class Tower_Template : public Tower {
 public:
  // How a unit's shot routine runs.
  enum class Shot_Loop {
    Gauge,       // shots at the nearest monster fill the gauge; a full gauge fires the skill
    Plain,       // shots at the nearest monster, no gauge and no skill
    Targetless,  // one strike per interval, without a target search
    None,        // never shoots
  };
  static constexpr int kPoolSize = 5;
  // The pause after every target search, and the skill-ready phase before the skill.
  static constexpr float kSearchPause = 0.1f;
  static constexpr float kSkillReadySeconds = 1.0f;

  Object_Template Pre_Bullet;
  Object_Template Pre_Explosion;
  std::vector<engine::Handle<Bullet>> Bullet_List;
  std::vector<engine::Handle<Effect_Explosion>> Explosion_List;
  engine::Handle<engine::Object> Trans_Bullet;
  engine::Handle<engine::Object> Trans_Explosion;
  engine::Handle<engine::Object> Skill_Bullet;  // the skill's own object, hidden until used
  engine::Handle<engine::ParticleSystem> Ps_Skill;
  engine::Handle<engine::ParticleSystem> Ps_LevelUp;
  engine::Handle<engine::Object> Tr_SkillGage;  // the gauge bar, filled by its vertical scale
  engine::RoutineHandle Cor_RangeIn;

  Shot_Loop Loop() const { return loop_; }
  // Shots the skill needs, whole: the cut count truncated and never below 0.
  int SkillThreshold() const;

  // Makes the pools from the templates; the unit's builder calls it once its parts are in place.
  virtual void CreatePools();

  void ExplosionEffect_Play(glm::vec3 pos) override;
  void SetSkillAtt() override;
  void Start_Shot() override;
  void Stop_Shot() override;
  void LevelUp_Effect_On() override;
  void SelectOff() override;
  void SelectOn() override;
  void SetSkillGage() override;
  void Ready_Skill() override;

 protected:
  Tower_Template(Shot_Loop loop, int bullets = kPoolSize, int effects = kPoolSize);

  // Launches one normal shot at Target.
  virtual void Fire(Bullet& bullet);
  // A cycle has found its target; runs whether or not a projectile is free.
  virtual void Before_Shot() {}
  // The projectile for this cycle's shot, or null when the pool is busy.
  virtual Bullet* TakeBullet();
  // The recoil of a shot on the figure.
  virtual void Animate_Shot() { Animate("Shot"); }
  // A projectile has been fired.
  virtual void After_Shot() {}
  // Whether a fired shot of a gauge loop fills the gauge.
  virtual bool CountsShot() const { return !bLockSkill; }
  // Runs right before the skill-ready phase.
  virtual void Before_Ready() {}
  // The strike of a targetless cycle.
  virtual void Strike() {}
  // Whether the skill-ready phase shows its particles.
  virtual bool ShowsReadyParticles() const { return true; }

  // Small differences of a unit type's shot routine, set by its constructor.
  // The target is sought before the interval wait, and the shot goes to it after the wait.
  bool Aim_Before_Wait = false;
  // The skill empties the gauge itself (only when it fires); the routine leaves the count.
  bool Skill_Keeps_Count = false;
  // A targetless strike starts the next cycle; a unit whose strike ends elsewhere clears it.
  bool Strike_Restarts = true;
  // The skill attack's base grows with the star; where it does not, only the even or odd star
  // factor applies.
  bool Skill_Att_Star_Term = true;

  // The first effect of `pool` that is free, given the unit's attack when `with_att`.
  static Effect_Explosion* PlayFrom(const std::vector<engine::Handle<Effect_Explosion>>& pool,
                                    glm::vec3 pos, float att, bool with_att);
  // Fills `pool` with `count` members made from `make` under `parent`.
  template <class T>
  void Fill(std::vector<engine::Handle<T>>& pool, const Object_Template& make,
            engine::Object* parent, int count);
  // Plays the named animation state from its start.
  void Animate(const char* state);
  // The scene's container of skill objects, the object named "Etc".
  engine::Object* FindEtc() const;
  // A new skill object from `make` at the unit's position, placed under `parent` (the scene's
  // root without one). It belongs to nobody: it ends itself.
  engine::Object* MakeSkillObject(const Object_Template& make, engine::Object* parent);
  // The deck slot's in-battle power level and the player's level of the card, both from 1.
  int PowerLevel() const;
  int CardLevel() const;
  // The battle's attack factor of the unit's star: even stars, odd stars from 3, or 1.
  float StarFactor() const;
  // The info panel's call with the unit's own figures for attack, skill attack and ability.
  void ShowInfoPanel(float att, float att_skill, float ability);
  // Runs `steps` with the panel refresh of the base's formulas held back: for a unit type whose
  // figures are complete only after steps of its own, which then refreshes the panel itself.
  template <class F>
  void HoldPanel(F&& steps) {
    const bool selected = bSelect;
    bSelect = false;
    steps();
    bSelect = selected;
  }

 private:
  engine::Routine Shot();
  engine::Routine SkillReady_Color();
  engine::Routine Start_Range_In();

  Shot_Loop loop_;
  int bullet_count_;
  int effect_count_;
  engine::RoutineHandle cor_glow_;
};

template <class T>
void Tower_Template::Fill(std::vector<engine::Handle<T>>& pool, const Object_Template& make,
                          engine::Object* parent, int count) {
  if (!make) return;
  for (int i = 0; i < count; ++i) {
    engine::Object& member = world().Instantiate(make);
    member.SetParent(parent ? parent : &object(), false);
    member.SetLocalPosition(glm::vec3(0.0f));
    if (T* component = member.GetComponent<T>()) pool.emplace_back(component);
    member.SetActive(false);
  }
}
