/*
 * Gives every battle unit its shared behaviour: figures worked out from card, star, deck power,
 * tile and hub buffs, plus the timed effects that alter them for a while. Set-up runs through
 * TakeCard, then the tile, then the attack figure, and ends in a slide to the tile whose
 * completion restarts shooting. Timed effects follow one pattern: store value and timer, recompute
 * the figure if one depends on it, and let a routine count the timer down and undo the effect. The
 * setters work each figure out afresh from stored inputs, so effects can end in any order.
 * Shooting and skills are empty virtual slots that these methods only start, stop or prompt.
 */
#include "battle/board/Tower.h"

#include <algorithm>

#include "battle/Battle_Hub.h"
#include "battle/board/Tile.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/board/Unit_Flourish.h"
#include "core/records/Tower_Info.h"
#include "data/Player_Manager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace {

// Star badge backs, star 1 to 5.
constexpr engine::Color kStarBack[5] = {
    {0.0f, 0.0f, 0.0f, 1.0f},
    {0x20 / 255.0f, 0xF5 / 255.0f, 0x5C / 255.0f, 1.0f},
    {0x0F / 255.0f, 0x90 / 255.0f, 0xF4 / 255.0f, 1.0f},
    {0xC2 / 255.0f, 0x24 / 255.0f, 0xFD / 255.0f, 1.0f},
    {0xF4 / 255.0f, 0x16 / 255.0f, 0x55 / 255.0f, 1.0f},
};
constexpr float kStarFontSize = 0.35f;

// What a star adds to the card's range and multiplies into its shot interval, star 1 to 5.
constexpr float kStarRange[5] = {0.0f, 0.1f, 0.3f, 0.5f, 1.0f};
constexpr float kStarInterval[5] = {1.0f, 0.95f, 0.85f, 0.7f, 0.5f};
constexpr float kRangeTileBonus = 1.0f;
// Range while a boss has cut it.
constexpr float kCutRange = 2.0f;

constexpr Tower_Type kFeedUnit = Tower_Type::Tower_28;
constexpr Tower_Type kCopyUnit = Tower_Type::Tower_29;
constexpr Tower_Type kMergeBonusUnit = Tower_Type::Tower_22;
constexpr Tower_Type kGearUnit = Tower_Type::Tower_16;

// Turns a star into an index for the five-entry star tables, pulling strays to the ends: star 0
// gives 0, star 3 gives 2, star 7 gives 4.
int StarSlot(int star) {
  return std::clamp(star, 1, Tower::kMaxStar) - 1;
}

// An effect that is still emitting is left alone, so repeated calls do not restart it.
void PlayIfIdle(engine::ParticleSystem* ps) {
  if (ps && !ps->IsEmitting()) ps->Play();
}

// Particles already in the air are removed too, in the effect and in the systems nested below it,
// so nothing lingers after the call.
void StopAndClear(engine::ParticleSystem* ps) {
  if (!ps) return;
  ps->Stop(engine::ParticleSystem::StopMode::kClear);
  std::vector<engine::ParticleSystem*> children;
  ps->object().GetComponentsInChildren(children, true);
  for (auto* child : children) child->Stop(engine::ParticleSystem::StopMode::kClear);
}

void Tint(engine::SpriteRenderer* sprite, engine::Color color) {
  if (sprite) sprite->SetColor(color);
}

// A star gain shows: the unit pops up and calls out its new star in the badge's colours.
void CheerStar(const Tower& unit) {
  // Both the flourish component and the hub are optional here; without either the star gain simply
  // goes uncelebrated. TowerStar must already hold the new star.
  Unit_Flourish* flourish = unit.object().GetComponent<Unit_Flourish>();
  const Battle_Hub* hub = Battle_Hub::Current();
  if (!flourish || !hub) return;
  const int slot = StarSlot(unit.TowerStar);
  // The hub may list fewer badges than there are stars; an empty sprite is then passed, while the
  // colour still comes from the full table.
  const engine::Sprite badge = slot < static_cast<int>(hub->Sp_TowerStar.size())
                                   ? hub->Sp_TowerStar[static_cast<size_t>(slot)]
                                   : engine::Sprite{};
  flourish->StarUp(badge, kStarBack[slot]);
}

// The level of a card in the player's collection; 1 without a profile.
int CardLevel(const core::Tower_Info& info) {
  // Level 1 is the neutral fallback, because the figures multiply their level step by the level
  // less one.
  const Player_Manager* player = Player_Manager::inst.Get();
  return player ? player->GetTowerLevel(info.Type) : 1;
}

}  // namespace

// Invoke and OnComplete find these methods by their text names, so a renamed method needs the same
// change here and at each call. The entry for Start_Shot points to a virtual method, so the unit
// type's override is what runs.
ENGINE_METHOD_TABLE(Tower, Component, {"Start_Shot", &Tower::Start_Shot},
                    {"MoveComplate", &Tower::MoveComplate})

Battle_Hub& Tower::Hub() const {
  // The hub is not checked for null, so whatever calls this needs a running battle.
  return *Battle_Hub::Current();
}

// ---------------------------------------------------------------------------------------------
// Set-up and figures

void Tower::SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                    int star, int deckidx, bool change) {
  // The order matters: TakeCard stores the star and tile indices the rest reads, and SetTileType
  // must come before SetAtt, which multiplies by the league power on a power tile. ReturnOrigin
  // stops the shooting, so Start_Shot has to follow it. During a wave, MoveComplate calls
  // Start_Shot again once the slide and the restart delay are over.
  TakeCard(info, tileidx, zoneindex, pos, star, deckidx, change);
  SetSkillGage();
  SetTileType();
  SetAtt();
  ReturnOrigin();
  if (Hub().bStartWave) Start_Shot();
}

void Tower::TakeCard(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                     int star, int deckidx, bool change) {
  // Only the address is kept, so the card row has to outlive the unit.
  Info = &info;
  Tile_Index = tileidx;
  Zone_Index = zoneindex;
  Deck_Index = deckidx;
  TowerStar = star;
  SkillMaxCount = info.SkillCount;
  DevelopIdx = info.Develop_Idx;
  SelectTileIdx = -1;
  Power = 1;
  // The given position is just where the unit appears; OriginPos below is the tile centre that
  // ReturnOrigin slides it to.
  object().SetPosition(pos);
  Battle_Hub& hub = Hub();
  if (hub.Tile_Ctr) OriginPos = hub.Tile_Ctr->GetTilePos(zoneindex, tileidx);
  if (change)
    LevelUp_Effect_On();
  else if (Ps_SpawnEffect)
    Ps_SpawnEffect->Play();
  // A summon drops in; a merge result pops up instead, calling out its star.
  if (Unit_Flourish* flourish = object().GetComponent<Unit_Flourish>()) {
    if (change)
      CheerStar(*this);
    else
      flourish->Summoned();
  } else if (Tower_Ani) {
    Tower_Ani->Play("Create", true);
  }
  // Comes after SetPosition, since a newly made shield is placed where the unit stands.
  SettingShield();
  LockSkill_Off();
  SetTowerStar();
}

void Tower::ChangePos(int idx, int select) {
  // The indices go first because the tile lookup and SetTileSync read them, and OriginPos must be
  // new before ChangeNewTilePos slides towards it.
  Zone_Index = idx;
  Tile_Index = select;
  if (Hub().Tile_Ctr) OriginPos = Hub().Tile_Ctr->GetTilePos(idx, select);
  SetTileSync();
  ChangeNewTilePos();
}

void Tower::LevelUp_Effect_On() {
  if (Ps_PowerUpEffect) Ps_PowerUpEffect->Play();
}

void Tower::SetAtt() {
  if (!Info) return;
  const float before = Att;
  Battle_Hub& hub = Hub();
  // Base grows with the star, the other two terms with steps above level 1. With base 10, star 3,
  // power step 5 at deck power 2 and level step 2 at card level 4, the sum is 30 + 5 + 6 = 41.
  float att = static_cast<float>(Info->Att_Base * TowerStar +
                                 Info->Att_Power * (hub.GetDeckPower(Deck_Index) - 1) +
                                 Info->Att_Level * (CardLevel(*Info) - 1));
  if (Tile_Type == Tile_Type::Tile_PowerBuff) att *= hub.Buff_League_Power;
  // Star 1 gets neither the even nor the odd bonus; the odd one starts at star 3.
  if (TowerStar == 2 || TowerStar == 4) att *= hub.Buff_2_EvenAtt;
  if (TowerStar == 3 || TowerStar == 5) att *= hub.Buff_3_OddAtt;
  Att = att;
  RefreshIfChanged(before, Att);
}

void Tower::SetSkillAtt() {
  if (!Info) return;
  Battle_Hub& hub = Hub();
  // Same build-up as SetAtt, but the power tile's multiplier is not applied to the skill.
  float att = Info->Att_SkillBase * static_cast<float>(TowerStar) +
              Info->Att_SkillPower * static_cast<float>(hub.GetDeckPower(Deck_Index) - 1) +
              Info->Att_SkillLevel * static_cast<float>(CardLevel(*Info) - 1);
  if (TowerStar == 2 || TowerStar == 4) att *= hub.Buff_2_EvenAtt;
  if (TowerStar == 3 || TowerStar == 5) att *= hub.Buff_3_OddAtt;
  Att_Skill = att;
}

void Tower::SetSkillAbility() {
  if (!Info) return;
  Ability_Skill = Info->Ability_Base +
                  Info->Ability_Power * static_cast<float>(Hub().GetDeckPower(Deck_Index) - 1) +
                  Info->Ability_Level * static_cast<float>(CardLevel(*Info) - 1);
}

void Tower::SetRange() {
  if (!Info) return;
  const float before = fRange;
  // A cut overrides everything else. Buffs that start or end meanwhile still change their stored
  // values, so the recomputation after the cut picks them up.
  if (bRangeCut) {
    fRange = kCutRange;
  } else {
    // Additions only: a card range of 3 at star 4 on a range tile, with no buffs and the star
    // bonus in force, gives 3 + 0.5 + 1 = 4.5, and the ring is scaled to 2.25.
    fRange = Info->Range + Buff_Range_Value + Hub().Buff_1_Range;
    if (Hub().Rules().Star_Range_Speed_Bonus) fRange += kStarRange[StarSlot(TowerStar)];
    if (Tile_Type == Tile_Type::Tile_RangeBuff) fRange += kRangeTileBonus;
  }
  // The outer ring is drawn at half its size, so the scale puts its edge on the range.
  if (Range_Out) Range_Out->SetLocalScale(glm::vec3(fRange * 0.5f));
  RefreshIfChanged(before, fRange);
}

void Tower::SetSpeed() {
  if (!Info) return;
  // A boss's fixed interval holds the figure and nothing else happens, the info panel included.
  if (Fixed_Speed_Timer > 0.0f) {
    fSpeed = Fixed_Speed_Value;
    return;
  }
  const float before = fSpeed;
  // Starts again from the card's interval and multiplies, so a lower result means faster shots. An
  // interval of 1 second with a 20 percent buff at star 3 becomes 1 x 0.8 x 0.85 = 0.68 seconds
  // off a speed tile with the star bonus in force.
  fSpeed = Info->AttSpeed;
  if (Tile_Type == Tile_Type::Tile_SpeedBuff) fSpeed *= Hub().Buff_4_Speed;
  fSpeed *= Buff_Speed_Value;
  if (Hub().Rules().Star_Range_Speed_Bonus) fSpeed *= kStarInterval[StarSlot(TowerStar)];
  RefreshIfChanged(before, fSpeed);
}

void Tower::RefreshIfChanged(float before, float after) {
  // The comparison also ends the recursion with SetInfoPanel, which calls SetAtt itself: the
  // nested SetAtt finds the same value and goes no further.
  if (bSelect && before != after) SetInfoPanel();
}

void Tower::SetInfoPanel() {
  if (!bSelect || !Info) return;
  // The limit can fall below zero when the cuts exceed the skill count; the panel then shows 0.
  const int count = std::max(0, static_cast<int>(SkillCountLimit()));
  // The attack and skill figures are recomputed here because deck power or card level may have
  // changed since they were last set; range and interval are shown as they stand.
  SetAtt();
  SetSkillAtt();
  SetSkillAbility();
  Battle_Hub& hub = Hub();
  hub.SetInfoPanel(*Info, TowerStar, hub.GetDeckPower(Deck_Index), Att, Att_Skill, Ability_Skill,
                   fSpeed, fRange, count, Tile_Type == Tile_Type::Tile_PowerBuff);
}

void Tower::SelectOn() {
  bSelect = true;
  if (Range) Range->SetActive(true);
}

void Tower::SelectOff() {
  bSelect = false;
  if (Range) Range->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Stun

void Tower::StunTower(float timer) {
  // The state is set first, which stops the shooting. The newest stun wins even when it is
  // shorter: 1 second given while 3 remain leaves 1.
  SetTowerState(Tower_State::State_Stun);
  StunTimer = timer;
  // Stuns that overlap share one countdown, restarted by the newest.
  StopRoutine(cor_stun_);
  cor_stun_ = StartRoutine(Cor_TowerStun());
}

engine::Routine Tower::Cor_TowerStun() {
  if (Ps_TowerStun) Ps_TowerStun->Play();
  while (StunTimer > 0.0f) {
    co_await engine::EndOfFrame();
    StunTimer -= world().time().delta;
  }
  StunTimer = 0.0f;
  if (Ps_TowerStun) Ps_TowerStun->Stop();
  // The handle is cleared before the state changes back, as this routine is about to finish and
  // must not be stopped later through a stale handle.
  cor_stun_ = {};
  SetTowerState(Tower_State::State_Att);
}

void Tower::SetTowerState(Tower_State state) {
  State = state;
  // Shooting is stopped for every state, so entering State_Att again restarts it instead of
  // running a second time alongside.
  Stop_Shot();
  if (state == Tower_State::State_Att) Start_Shot();
}

// ---------------------------------------------------------------------------------------------
// Targets, stars, the tile

void Tower::StartSkill() {
  Battle_Hub& hub = Hub();
  if (hub.Ac_TowerSkill.HasSubscribers()) hub.Ac_TowerSkill.Raise();
}

void Tower::SetTowerStar() {
  Battle_Hub& hub = Hub();
  // Not clamped, unlike StarSlot: a star outside the badge list leaves the old sprite in place,
  // and the back below falls to the colour of star 1.
  const int slot = TowerStar - 1;
  if (Sp_StarImage && slot >= 0 && slot < static_cast<int>(hub.Sp_TowerStar.size()) &&
      hub.Sp_TowerStar[slot].Valid())
    Sp_StarImage->SetSprite(hub.Sp_TowerStar[slot]);
  // The badge goes by the star it shows, so that a play script can read the board's stars.
  if (Sp_StarImage) Sp_StarImage->object().SetName("Star_" + std::to_string(TowerStar));
  if (Tx_Grade) {
    Tx_Grade->Style().size = kStarFontSize;
    Tx_Grade->SetPlainText(std::to_string(TowerStar));
  }
  if (Sp_StarBack)
    Sp_StarBack->SetColor(TowerStar >= 1 && TowerStar <= kMaxStar ? kStarBack[TowerStar - 1]
                                                                  : kStarBack[0]);
}

void Tower::SetTileType() {
  Battle_Hub& hub = Hub();
  Tile_Ctr* board = hub.Tile_Ctr.Get();
  // The member has the same name as its enum type. Before the double colon only the type is looked
  // up, so the enumerators can still be named. Without a board the tile counts as giving no buff.
  Tile_Type = board ? board->GetTile_Type(Zone_Index, Tile_Index) : Tile_Type::Tile_None;
  switch (Tile_Type) {
    case Tile_Type::Tile_RangeBuff:
      if (Ps_Buff_Range) Ps_Buff_Range->Play();
      break;
    case Tile_Type::Tile_SpeedBuff:
      if (Ps_Buff_Speed) Ps_Buff_Speed->Play();
      break;
    case Tile_Type::Tile_None:
      if (Ps_Buff_Range) Ps_Buff_Range->Stop();
      if (Ps_Buff_Speed) Ps_Buff_Speed->Stop();
      break;
    // A power tile has no effect to play here; it counts through SetAtt, which reads Tile_Type.
    case Tile_Type::Tile_PowerBuff:
      break;
  }
  // A unit and a lightning rod do not share a tile: the unit that arrives removes the rod.
  if (board && board->GetCheckBoltRod(Zone_Index, Tile_Index)) DestoryBoltRod();
  // Both figures depend on Tile_Type, so they are recomputed whenever it is read anew.
  SetRange();
  SetSpeed();
}

void Tower::SetTileSync() {
  // Where the rules do not ask for it, the tile is not read again, and Tile_Type stays as it was
  // before the move.
  if (Hub().Rules().TileSync_Reads_Tile) SetTileType();
  if (Info && Hub().Tile_Ctr)
    Hub().Tile_Ctr->Select_Change(Zone_Index, Tile_Index, Info->Type, TowerStar);
}

void Tower::DestoryBoltRod() {
  Battle_Hub& hub = Hub();
  if (hub.Tower_Ctr) hub.Tower_Ctr->DistroyBoltRod(Zone_Index, Tile_Index);
  if (hub.Tile_Ctr) hub.Tile_Ctr->SetBoltRod(Zone_Index, Tile_Index, false);
}

// ---------------------------------------------------------------------------------------------
// Moves and star raises

void Tower::ReturnOrigin() {
  if (Hub().Tower_Ctr) Hub().Tower_Ctr->Return_Color();
  // The unit holds its fire during the slide; MoveComplate, called by name at the end, schedules
  // the restart.
  Stop_Shot();
  engine::tween::Move(object(), OriginPos, kReturnSeconds).OnComplete(this, "MoveComplate");
}

void Tower::ChangeNewTilePos() {
  Stop_Shot();
  engine::tween::Move(object(), OriginPos, kChangeTileSeconds).OnComplete(this, "MoveComplate");
}

void Tower::MoveComplate() {
  // A stunned unit waits for its stun to end, which restarts its shooting itself.
  if (!Hub().bStartWave || State == Tower_State::State_Stun) return;
  // A negative delay in the rules stands for one shot interval of the card, without the buffs,
  // star or tile that go into fSpeed.
  float delay = Hub().Rules().Shot_Restart_Delay;
  if (delay < 0.0f) delay = Info ? Info->AttSpeed : 0.0f;
  Invoke("Start_Shot", delay);
}

void Tower::CheckSpecialTower() {
  if (Tower_Ctr* units = Hub().Tower_Ctr.Get()) {
    units->CheckChenCount();
    units->ReStartFanBuff();
  }
}

void Tower::TowerStarUpTower(int star) {
  Stop_Shot();
  TowerStar = star;
  SetTowerStar();
  // Goes through MoveComplate so that the wave and stun checks are made after the pause. The
  // restart delay is added on top: with 0.5 seconds the unit shoots again 0.8 seconds after the
  // raise.
  Invoke("MoveComplate", kStarUpPause);
  LevelUp_Effect_On();
  CheerStar(*this);
  if (Hub().Rules().StarUp_Recomputes_Stats) {
    SetRange();
    SetSpeed();
  }
  SetAtt();
}

void Tower::LevelUp_Value(int value) {
  // Capped at kMaxStar, so star 4 raised by 3 gives 5. The effect and the call-out play even if
  // the star was already at the cap.
  TowerStar = std::min(TowerStar + value, kMaxStar);
  LevelUp_Effect_On();
  CheerStar(*this);
  SetTowerStar();
}

void Tower::LevelUpTower() {
  // At the top star nothing happens at all, effects included.
  if (TowerStar > kMaxStar - 1) return;
  TowerStar += 1;
  LevelUp_Effect_On();
  CheerStar(*this);
  SetTowerStar();
}

void Tower::PowerUpTower() {
  if (Ps_PowerUpEffect) Ps_PowerUpEffect->Play();
  if (Unit_Flourish* flourish = object().GetComponent<Unit_Flourish>()) flourish->PoweredUp();
  PowerUp_Option();
}

// ---------------------------------------------------------------------------------------------
// Timed buffs and debuffs

engine::Routine Tower::Cor_Buff(float* timer, void (Tower::*end)()) {
  // Works on the field behind the pointer, so a new value written there takes hold on the next
  // frame. With 0.05 seconds left and frames of 0.02 it goes to 0.03, 0.01 and -0.01, then leaves
  // the loop and calls the end method. Exactly -1 means no countdown, and the routine just idles.
  while (true) {
    if (*timer > 0.0f) {
      *timer -= world().time().delta;
      co_await engine::EndOfFrame();
    } else if (*timer == -1.0f) {
      co_await engine::EndOfFrame();
    } else {
      break;
    }
  }
  (this->*end)();
}

void Tower::Buff_Power_On(float timer, float value) {
  // A value of 30 is stored as 0.3. A weaker buff is refused whatever its length; an equal one
  // passes and sets the timer anew. SetAtt does not read this value, so no figure is recomputed
  // here.
  if (value * 0.01f < Buff_Power_Value) return;
  Buff_Power_Timer = timer;
  bBuff_Power = true;
  Buff_Power_Value = value * 0.01f;
  if (Ps_Buff_Power) Ps_Buff_Power->Play();
  // The old countdown must go first: two routines taking time off the same timer would end the
  // buff twice as fast.
  StopRoutine(Cor_Buffpower);
  Cor_Buffpower = StartRoutine(Cor_Buff(&Buff_Power_Timer, &Tower::End_Buff_Power));
}

void Tower::End_Buff_Power() {
  Buff_Power_Value = 0.0f;
  Buff_Power_Timer = 0.0f;
  bBuff_Power = false;
  Cor_Buffpower = {};
  if (Ps_Buff_Power) Ps_Buff_Power->Stop();
}

void Tower::Buff_Speed_On(float timer, float value) {
  // A 20 percent buff becomes the factor 0.8, so here the smaller number is the stronger buff, and
  // the refusal below tests the other way round from power and range.
  const float factor = (100.0f - value) * 0.01f;
  // A lasting buff is remembered even when a stronger timed one runs, to apply after it.
  if (timer == -1.0f) lasting_speed_ = std::min(lasting_speed_, factor);
  if (factor > Buff_Speed_Value) return;
  Buff_Speed_Timer = timer;
  bBuff_Speed = true;
  Buff_Speed_Value = factor;
  if (Ps_Buff_Speed) Ps_Buff_Speed->Play();
  SetSpeed();
  StopRoutine(Cor_BuffSpeed);
  Cor_BuffSpeed = StartRoutine(Cor_Buff(&Buff_Speed_Timer, &Tower::End_Buff_Speed));
}

void Tower::End_Buff_Speed() {
  // This runs inside the routine that is ending, so its handle is dropped before a new one may be
  // stored.
  Cor_BuffSpeed = {};
  if (lasting_speed_ < 1.0f) {
    // A timed buff has run out over a lasting one: the lasting one holds again.
    Buff_Speed_Value = lasting_speed_;
    // Say a lasting 20 percent is covered by a timed 50 percent: the factor is 0.5 until the timer
    // runs out, then returns to 0.8 with the timer at -1. bBuff_Speed stays true and the effect
    // keeps playing throughout.
    Buff_Speed_Timer = -1.0f;
    SetSpeed();
    Cor_BuffSpeed = StartRoutine(Cor_Buff(&Buff_Speed_Timer, &Tower::End_Buff_Speed));
    return;
  }
  Buff_Speed_Value = 1.0f;
  Buff_Speed_Timer = 0.0f;
  bBuff_Speed = false;
  if (Ps_Buff_Speed) Ps_Buff_Speed->Stop();
  SetSpeed();
}

void Tower::Buff_Range_On(float timer, float value) {
  // The value is in world units and is added to the range as it is, with no percent conversion.
  if (value < Buff_Range_Value) return;
  Buff_Range_Timer = timer;
  bBuff_Range = true;
  Buff_Range_Value = value;
  if (Ps_Buff_Range) Ps_Buff_Range->Play();
  SetRange();
  StopRoutine(Cor_BuffRange);
  Cor_BuffRange = StartRoutine(Cor_Buff(&Buff_Range_Timer, &Tower::End_Buff_Range));
}

void Tower::End_Buff_Range() {
  Buff_Range_Value = 0.0f;
  Buff_Range_Timer = 0.0f;
  bBuff_Range = false;
  Cor_BuffRange = {};
  if (Ps_Buff_Range) Ps_Buff_Range->Stop();
  SetRange();
}

void Tower::Fixed_Speed(float timer, float Speed) {
  // Speed is an interval in seconds, so the longer one is the harsher; a shorter one than is
  // running is refused, however long it would last.
  if (Speed < Fixed_Speed_Value) return;
  Fixed_Speed_Timer = timer;
  Fixed_Speed_Value = Speed;
  // Needs the timer set above, because SetSpeed only applies the fixed interval while the timer is
  // positive.
  SetSpeed();
  StopRoutine(Cor_FixedSpeed);
  Cor_FixedSpeed = StartRoutine(Cor_Fixed_Speed());
}

engine::Routine Tower::Cor_Fixed_Speed() {
  Speed_Down_On();
  while (true) {
    if (Fixed_Speed_Timer > 0.0f) {
      Fixed_Speed_Timer -= world().time().delta;
      co_await engine::EndOfFrame();
    } else if (Fixed_Speed_Timer == -1.0f) {
      co_await engine::EndOfFrame();
    } else {
      break;
    }
  }
  End_Fixed_Speed();
}

void Tower::End_Fixed_Speed() {
  // Back to 0, so that the next fixed interval is not measured against this one. The SetSpeed
  // below brings in speed buffs that came or went during the hold.
  Fixed_Speed_Value = 0.0f;
  Fixed_Speed_Timer = 0.0f;
  Cor_FixedSpeed = {};
  Speed_Down_Off();
  SetSpeed();
}

void Tower::Buff_Off() {
  // Stopped routines do not reach their end methods, so everything those would reset is reset here
  // by hand. Stun, range cut, fixed interval and skill lock are not touched.
  StopRoutine(Cor_Buffpower);
  StopRoutine(Cor_BuffSpeed);
  StopRoutine(Cor_BuffRange);
  Cor_Buffpower = Cor_BuffSpeed = Cor_BuffRange = {};
  bBuff_Range = bBuff_Power = bBuff_Speed = false;
  if (Ps_Buff_Power) Ps_Buff_Power->Stop();
  if (Ps_Buff_Speed) Ps_Buff_Speed->Stop();
  if (Ps_Buff_Range) Ps_Buff_Range->Stop();
  Buff_Power_Value = 0.0f;
  Buff_Speed_Value = 1.0f;
  // The remembered lasting buff must be forgotten as well, or the next timed speed buff to run out
  // would bring it back.
  lasting_speed_ = 1.0f;
  Buff_Range_Value = 0.0f;
  Buff_Power_Timer = Buff_Speed_Timer = Buff_Range_Timer = 0.0f;
  // Runs after the effects were stopped, because a range or speed tile uses the same effects and
  // starts its own again here. It also recomputes range and interval from the cleared values.
  SetTileType();
  SetRange();
}

void Tower::RangeCut_On(float timer) {
  if (Ps_RangeDebuff) Ps_RangeDebuff->Play();
  bRangeCut = true;
  fRangeCutTimer = timer;
  SetRange();
  // A second cut sets the timer anew; the countdown already running serves it.
  if (!cor_range_cut_ || !world().scheduler().Running(cor_range_cut_))
    cor_range_cut_ = StartRoutine(Cor_RangeCut());
}

engine::Routine Tower::Cor_RangeCut() {
  while (fRangeCutTimer > 0.0f) {
    fRangeCutTimer -= world().time().delta;
    co_await engine::EndOfFrame();
  }
  cor_range_cut_ = {};
  RangeCut_Off();
}

void Tower::RangeCut_Off() {
  StopAndClear(Ps_RangeDebuff.Get());
  bRangeCut = false;
  // Ended early from outside, the zero timer lets a countdown still running leave its loop; its
  // second call here changes nothing more.
  fRangeCutTimer = 0.0f;
  SetRange();
}

void Tower::Lock_SkillGage(float timer) {
  bLockSkill = true;
  LockSkill_On();
  Lock_SkillGage_Timer = timer;
  // A running countdown reads the timer field each frame, so a new lock only has to overwrite it;
  // a second routine would drain it at double speed.
  if (!Cor_LockSkillGage || !world().scheduler().Running(Cor_LockSkillGage))
    Cor_LockSkillGage = StartRoutine(Cor_Lock_SkillGage());
}

engine::Routine Tower::Cor_Lock_SkillGage() {
  while (Lock_SkillGage_Timer > 0.0f) {
    co_await engine::EndOfFrame();
    Lock_SkillGage_Timer -= world().time().delta;
  }
  LockSkill_Off();
  Lock_SkillGage_Timer = 0.0f;
  bLockSkill = false;
  Cor_LockSkillGage = {};
}

void Tower::LockSkill_On() {
  if (LockSkill) LockSkill->SetActive(true);
}

void Tower::LockSkill_Off() {
  if (LockSkill) LockSkill->SetActive(false);
}

void Tower::Speed_Down_On() {
  if (Ps_Buff_Down) Ps_Buff_Down->Play();
}

void Tower::Speed_Down_Off() {
  StopAndClear(Ps_Buff_Down.Get());
}

float Tower::SkillCountLimit() const {
  // May be negative when the cuts add up to more than the skill count, so users of the result
  // clamp it at 0.
  return static_cast<float>(SkillMaxCount) - Hub().Buff_8_SkillCut -
         static_cast<float>(SkillCutBuff);
}

void Tower::Decrease_SkillCount(int count) {
  // The counter stops at the limit. With 10 shots less cuts of 3 the limit is 7, so 5 raised by 4
  // gives 7, not 9.
  SkillActCount += count;
  const float limit = SkillCountLimit();
  // Cuts larger than the skill count leave no shot to wait for, never a negative count.
  if (limit <= static_cast<float>(SkillActCount))
    SkillActCount = std::max(0, static_cast<int>(limit));
  SetSkillGage();
}

// ---------------------------------------------------------------------------------------------
// League shield

void Tower::SettingShield() {
  Battle_Hub& hub = Hub();
  Shield = hub.Buff_League_Shield;
  if (!Shield) {
    if (ShieldObject) ShieldObject->SetActive(false);
    return;
  }
  // The shield is made once and kept; later set-ups reuse the same object.
  if (!ShieldObject && hub.Make_Shield) {
    engine::Object& shield = world().Instantiate(hub.Make_Shield);
    shield.SetPosition(object().Position());
    ShieldObject = &shield;
  }
  if (!ShieldObject) return;
  engine::Object& shield = *ShieldObject;
  shield.SetActive(true);
  // A shrink begun by OffShield may still be running and would fight the new growth, so it is
  // ended before the scale is reset.
  engine::tween::Kill(shield);
  shield.SetLocalScale(glm::vec3(0.0f));
  engine::tween::Scale(shield, 1.0f, 0.5f).SetEase(engine::tween::Ease::kOutBack);
  shield.SetParent(&object());
}

void Tower::OffShield() {
  // The flag falls at once while the object shrinks over half a second. It is neither destroyed
  // nor switched off, so SettingShield can grow it again.
  Shield = false;
  if (ShieldObject)
    engine::tween::Scale(*ShieldObject, 0.0f, 0.5f).SetEase(engine::tween::Ease::kInBack);
}

// ---------------------------------------------------------------------------------------------
// Drag darkening and marks

void Tower::AllBlack_Color() {
  // Body and star badge turn black and the overlays opaque; Alpha_Color is the half-dark form, and
  // White_Color undoes either.
  Tint(Tower_Body.Get(), {0.0f, 0.0f, 0.0f, 1.0f});
  Tint(Sp_StarImage.Get(), {0.0f, 0.0f, 0.0f, 1.0f});
  All_Hide_On();
}

void Tower::Alpha_Color() {
  Tint(Tower_Body.Get(), {0.5f, 0.5f, 0.5f, 1.0f});
  Tint(Sp_StarImage.Get(), {0.5f, 0.5f, 0.5f, 1.0f});
  Half_Hide_On();
}

void Tower::White_Color() {
  Tint(Tower_Body.Get(), {1.0f, 1.0f, 1.0f, 1.0f});
  Tint(Sp_StarImage.Get(), {1.0f, 1.0f, 1.0f, 1.0f});
  Hide_Off();
}

void Tower::All_Hide_On() {
  for (auto& hide : Hide)
    if (hide) {
      hide->object().SetActive(true);
      hide->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    }
}

void Tower::Half_Hide_On() {
  for (auto& hide : Hide)
    if (hide) {
      hide->object().SetActive(true);
      // Same overlays as All_Hide_On at half opacity, so a unit can go from one state to the other
      // without Hide_Off in between.
      hide->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    }
}

void Tower::Hide_Off() {
  for (auto& hide : Hide)
    if (hide) hide->object().SetActive(false);
}

void Tower::MergeEffect_On() {
  PlayIfIdle(Ps_Merge.Get());
}
void Tower::MergeEffect_Off() {
  StopAndClear(Ps_Merge.Get());
}
void Tower::SwapEffect_On() {
  if (!Ps_Swap) return;
  // Unlike the effects that play only when idle, this one is cleared first and so starts from the
  // beginning on every call.
  Ps_Swap->Stop(engine::ParticleSystem::StopMode::kClear);
  Ps_Swap->Play();
}
void Tower::SwapEffect_Off() {
  StopAndClear(Ps_Swap.Get());
}
void Tower::GrowUpEffect_On() {
  PlayIfIdle(Ps_GrowUpEffect.Get());
}
void Tower::GrowUpEffect_Off() {
  StopAndClear(Ps_GrowUpEffect.Get());
}
void Tower::CopyEffect_On() {
  PlayIfIdle(Ps_CopyEffect.Get());
}
void Tower::CopyEffect_Off() {
  StopAndClear(Ps_CopyEffect.Get());
}
void Tower::SkillCountEffect_On() {
  PlayIfIdle(Ps_SkillCountEffect.Get());
}
