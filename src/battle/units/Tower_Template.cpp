/*
 * Drives a unit by a repeating routine: Start_Shot launches Shot(), which waits, seeks a target,
 * fires a pooled projectile or the skill, and calls Start_Shot again. The gauge count decides
 * between shot and skill, and unit types change single steps through the virtual hooks called on
 * the way. CreatePools has to run before the first shot, or there is no projectile to take. The
 * ready glow and the range ring are routines of their own beside the shots.
 */
#include "battle/units/Tower_Template.h"

#include <algorithm>
#include <string_view>

#include "battle/Battle_Hub.h"
#include "battle/board/Bullet.h"
#include "battle/board/Effect_Explosion.h"
#include "battle/board/Pool_Search.h"
#include "battle/board/Unit_Flourish.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/monsters/Monster.h"
#include "core/records/Tower_Info.h"
#include "data/Player_Manager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scheduler.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
// The inner range ring grows at this many world units per second, then starts again.
constexpr float kRingGrowth = 4.0f;
// The colour the body flashes towards while the skill is readied.
constexpr engine::Color kReadyGlow{1.0f, 0.86f, 0.35f, 1.0f};
}  // namespace

// Only the sizes are kept here: the templates are set later, so the pools wait for CreatePools.
Tower_Template::Tower_Template(Shot_Loop loop, int bullets, int effects)
    : loop_(loop), bullet_count_(bullets), effect_count_(effects) {}

void Tower_Template::CreatePools() {
  Bullet_List.clear();
  Explosion_List.clear();
  Fill(Bullet_List, Pre_Bullet, Trans_Bullet.Get(), bullet_count_);
  // Shots reach their unit through MyParents, for instance to play its impact burst.
  for (auto& bullet : Bullet_List) {
    bullet->MyParents = this;
    bullet->Init();
  }
  Fill(Explosion_List, Pre_Explosion, Trans_Explosion.Get(), effect_count_);
  if (Skill_Bullet) Skill_Bullet->SetActive(false);
}

// A limit of 7.9 gives 7; 0 or less gives 0, which makes every cycle of a gauge unit a skill.
int Tower_Template::SkillThreshold() const {
  return std::max(0, static_cast<int>(SkillCountLimit()));
}

// ---------------------------------------------------------------------------------------------
// The shot routine

void Tower_Template::Start_Shot() {
  // A stunned unit waits for its countdown, which restarts its shots; a wave start does not.
  if (loop_ == Shot_Loop::None || State == Tower_State::State_Stun) return;
  SetAtt();
  // One shot routine at a time: a call in mid-cycle drops that cycle and begins a new one.
  StopRoutine(Cor_StartShot);
  Cor_StartShot = StartRoutine(Shot());
}

void Tower_Template::Stop_Shot() {
  StopRoutine(Cor_StartShot);
  StopRoutine(cor_glow_);
  // The glow clears its flash only at its own end, so one cut short is cleared here.
  if (Tower_Body) Tower_Body->SetHitFlash(0.0f);
}

// A cycle with a search takes fSpeed plus at least one search pause: with fSpeed 0.8 a shot comes
// after 0.9 seconds at the earliest, a skill after 1.9.
engine::Routine Tower_Template::Shot() {
  if (!Aim_Before_Wait) co_await engine::Seconds(fSpeed);
  // A targetless unit needs Aim_Before_Wait false: the second wait lies beyond this branch, so the
  // cycle would have no wait at all.
  if (loop_ == Shot_Loop::Targetless) {
    Animate("Shot");
    Strike();
    if (Strike_Restarts) Start_Shot();
    co_return;
  }
  Target.Reset();
  while (!Target) {
    Target = SetTarget();
    co_await engine::Seconds(kSearchPause);
  }
  if (Aim_Before_Wait) co_await engine::Seconds(fSpeed);
  if (loop_ == Shot_Loop::Gauge && SkillActCount >= SkillThreshold()) {
    Before_Ready();
    Ready_Skill();
    co_await engine::Seconds(kSkillReadySeconds);
    Start_Skill();
    // The count is emptied only after the skill, so a unit stopped during the ready phase keeps
    // its full gauge.
    if (!Skill_Keeps_Count) {
      SkillActCount = 0;
      SetSkillGage();
    }
    Start_Shot();
    co_return;
  }
  Before_Shot();
  // The target may have died during the pause after the search.
  Bullet* bullet = Target ? TakeBullet() : nullptr;
  // Without a target or a free projectile the cycle passes with no shot and no gain in the gauge.
  if (bullet) {
    Animate_Shot();
    bullet->object().SetActive(true);
    Fire(*bullet);
    if (loop_ == Shot_Loop::Gauge) {
      if (CountsShot()) ++SkillActCount;
      SetSkillGage();
    }
    After_Shot();
  }
  Start_Shot();
}

Bullet* Tower_Template::TakeBullet() {
  return FirstFree(Bullet_List);
}

void Tower_Template::Fire(Bullet& bullet) {
  bullet.SetTarget(object().Position(), *Target, Att);
}

void Tower_Template::SetSkillAtt() {
  if (Skill_Att_Star_Term || !Info) {
    Tower::SetSkillAtt();
    return;
  }
  // Levels count from 1, so the first adds nothing. Base 10, power step 2 at power 4 and card step
  // 3 at level 3 give 10 + 6 + 6 = 22; a star factor of 1.5 makes it 33.
  Att_Skill = (Info->Att_SkillBase + Info->Att_SkillPower * static_cast<float>(PowerLevel() - 1) +
               Info->Att_SkillLevel * static_cast<float>(CardLevel() - 1)) *
              StarFactor();
}

// ---------------------------------------------------------------------------------------------
// Gauge and skill-ready phase

void Tower_Template::SetSkillGage() {
  if (!Tr_SkillGage) return;
  const float needed = std::max(SkillCountLimit(), 0.0f);
  // With no shot needed the skill is always ready, so the bar shows full.
  const float fill = needed > 0.0f ? static_cast<float>(SkillActCount) / needed : 1.0f;
  // 3 shots of 8 scale the bar to 0.375; a count above the limit stays at 1.
  Tr_SkillGage->SetLocalScale({1.0f, std::clamp(fill, 0.0f, 1.0f), 1.0f});
}

void Tower_Template::Ready_Skill() {
  if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_Tower_SkillReady();
  if (ShowsReadyParticles() && Ps_SkillReadyEffect) Ps_SkillReadyEffect->Play();
  Animate("SkillReady");
  StopRoutine(cor_glow_);
  cor_glow_ = StartRoutine(SkillReady_Color());
}

engine::Routine Tower_Template::SkillReady_Color() {
  if (Tower_Body) Tower_Body->SetGlowColor(kReadyGlow);
  float t = 0.0f;
  // The flash climbs to 0.6 in one second, as long as the ready phase: 0.3 at half time.
  while (t < 1.0f) {
    t += world().time().delta;
    if (Tower_Body) Tower_Body->SetHitFlash(std::min(t, 1.0f) * 0.6f);
    co_await engine::EndOfFrame();
  }
  if (Tower_Body) {
    Tower_Body->SetHitFlash(0.0f);
    Tower_Body->SetGlowColor({});
  }
}

// ---------------------------------------------------------------------------------------------
// Effects, selection

void Tower_Template::ExplosionEffect_Play(glm::vec3 pos) {
  PlayFrom(Explosion_List, pos, Att, false);
}

Effect_Explosion* Tower_Template::PlayFrom(
    const std::vector<engine::Handle<Effect_Explosion>>& pool, glm::vec3 pos, float att,
    bool with_att) {
  Effect_Explosion* effect = FirstFree(pool);
  if (!effect) return nullptr;
  if (with_att) effect->SetAtt(att);
  effect->StartEffect(pos);
  return effect;
}

void Tower_Template::LevelUp_Effect_On() {
  if (Ps_LevelUp) Ps_LevelUp->Play();
}

void Tower_Template::SelectOn() {
  Tower::SelectOn();
  object().SetAsLastSibling();
  if (Tower_Body) Tower_Body->SetGlowColor({1.0f, 1.0f, 1.0f, 0.9f});
  // Selecting twice must not leave two routines growing the same ring.
  StopRoutine(Cor_RangeIn);
  Cor_RangeIn = StartRoutine(Start_Range_In());
}

void Tower_Template::SelectOff() {
  Tower::SelectOff();
  if (Tower_Body) Tower_Body->SetGlowColor({});
  StopRoutine(Cor_RangeIn);
}

engine::Routine Tower_Template::Start_Range_In() {
  float grow = 0.0f;
  float shown = 0.0f;
  while (true) {
    grow += kRingGrowth * world().time().delta;
    if (Range_In) Range_In->SetLocalScale(glm::vec3(2.0f * shown));
    // Copied before the reset, so the ring is drawn at full range once before it starts again;
    // with fRange 2 that is about every half second.
    shown = grow;
    if (grow >= fRange) grow = 0.0f;
    co_await engine::EndOfFrame();
  }
}

void Tower_Template::Animate(const char* state) {
  if (Tower_Ani) {
    // A shot's recoil would cut a drop-in, a star gain or a head shake short: it waits them out.
    if (std::string_view(state) == "Shot" && Unit_Flourish::IsFlourish(*Tower_Ani)) return;
    Tower_Ani->Play(state, true);
    return;
  }
  // Without an animator the body recoils on a shot and swells as its skill is readied.
  if (!Tower_Body) return;
  engine::Object& body = Tower_Body->object();
  engine::tween::Kill(body, true);
  const bool ready = std::string_view(state) == "SkillReady";
  engine::tween::PunchScale(body, glm::vec3(ready ? 0.12f : 0.06f), ready ? 0.6f : 0.25f);
}

engine::Object* Tower_Template::FindEtc() const {
  return world().FindObject("Etc");
}

engine::Object* Tower_Template::MakeSkillObject(const Object_Template& make,
                                                engine::Object* parent) {
  if (!make) return nullptr;
  engine::Object& made = world().Instantiate(make);
  made.SetPosition(object().Position());
  if (parent) made.SetParent(parent, true);
  return &made;
}

int Tower_Template::PowerLevel() const {
  return Hub().GetDeckPower(Deck_Index);
}

int Tower_Template::CardLevel() const {
  const Player_Manager* player = Player_Manager::inst.Get();
  // Level 1 adds nothing in the skill formula, so it stands in when the player or the card record
  // is missing.
  return player && Info ? player->GetTowerLevel(Info->Type) : 1;
}

float Tower_Template::StarFactor() const {
  if (TowerStar == 2 || TowerStar == 4) return Hub().Buff_2_EvenAtt;
  if (TowerStar == 3 || TowerStar == 5) return Hub().Buff_3_OddAtt;
  return 1.0f;
}

void Tower_Template::ShowInfoPanel(float att, float att_skill, float ability) {
  // HoldPanel clears bSelect while its steps run, so a call from inside them shows nothing;
  // refresh the panel afterwards.
  if (!bSelect || !Info) return;
  const int count = std::max(0, static_cast<int>(SkillCountLimit()));
  Hub().SetInfoPanel(*Info, TowerStar, PowerLevel(), att, att_skill, ability, fSpeed, fRange, count,
                     Tile_Type == Tile_Type::Tile_PowerBuff);
}
