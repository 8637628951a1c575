#pragma once
// A unit on the battle board: one scene object per summon, merge result or copy, never pooled.
// The 30 unit types derive from Tower and fill its virtual slots; the base keeps what all share:
// target choice, star badge, the link to its tile, timed neighbour buffs and debuffs, the skill
// count, the league shield, star raises, moves back to the tile and the drag darkening. The
// lesson fields the same unit types; where it differs (star caps, restart delay, step gates)
// the base reads the hub's Battle_Rules and asks its Battle_Hooks.
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/input/PointerHandlers.h"

namespace core {
struct Tower_Info;
}
namespace engine {
class Object;
class Animator;
class ParticleSystem;
class SpriteRenderer;
class Text;
}  // namespace engine
class Monster;
class Battle_Hub;

class Tower : public engine::Component,
              public engine::PointerClickHandler,
              public engine::DragHandler {
 public:
  static constexpr int kMaxStar = 5;
  // The physics layer of the unit's collider, which bosses search for the units near them.
  static constexpr int kLayer = 11;
  // Seconds of the slide back to the tile after a drop, and of the slide to a new tile.
  static constexpr float kReturnSeconds = 0.2f;
  static constexpr float kChangeTileSeconds = 0.3f;
  // A raised star waits this long before the unit may shoot again.
  static constexpr float kStarUpPause = 0.3f;

  int DevelopIdx = 0;  // card index 0 to 29
  int Deck_Index = 0;  // deck slot; indexes the hub's Deck_Power
  int TowerStar = 1;
  int Power = 1;
  float Att = 0.0f;
  float Att_Skill = 0.0f;
  float Ability_Skill = 0.0f;  // the skill's second value: a percent, duration or count by type
  int SkillCutBuff = 0;
  int Tile_Index = 0;
  int Zone_Index = 0;
  int SkillMaxCount = 0;
  int SkillActCount = 0;
  Tower_State State = Tower_State::State_Att;
  engine::Handle<engine::Animator> Tower_Ani;
  float Buff_Power_Timer = 0.0f;  // seconds left; -1 until Buff_Off
  float Buff_Speed_Timer = 0.0f;
  float Buff_Range_Timer = 0.0f;
  float Fixed_Speed_Timer = 0.0f;
  float Lock_SkillGage_Timer = 0.0f;
  float StunTimer = 0.0f;
  float Buff_Power_Value = 0.0f;  // fraction of extra power
  float Buff_Speed_Value = 1.0f;  // factor on the shot interval
  float Fixed_Speed_Value = 0.0f;
  float fRange = 0.0f;  // attack radius, world units
  float fSpeed = 0.0f;  // seconds between shots
  float Buff_Range_Value = 0.0f;
  float fRangeCutTimer = 0.0f;
  bool bRangeCut = false;
  bool bLockSkill = false;
  bool bSelect = false;
  bool Shield = false;
  engine::Handle<engine::Object> ShieldObject;
  bool bDrag = false;
  bool bBuff_Power = false;
  bool bBuff_Speed = false;
  bool bBuff_Range = false;
  engine::RoutineHandle Cor_Buffpower;
  engine::RoutineHandle Cor_BuffSpeed;
  engine::RoutineHandle Cor_BuffRange;
  engine::RoutineHandle Cor_FixedSpeed;
  engine::RoutineHandle Cor_LockSkillGage;
  engine::RoutineHandle Cor_StartShot;
  ::Tile_Type Tile_Type = Tile_Type::Tile_None;  // the buff of the tile under the unit
  const core::Tower_Info* Info = nullptr;        // the card row, shared by every unit of a type
  glm::vec3 OriginPos{0.0f};                     // centre of the unit's tile
  glm::vec3 MovePos{0.0f};
  int SelectTileIdx = -1;  // tile under the dragged unit
  int SelectZoneIdx = -1;
  engine::Handle<Monster> Target;
  bool bDragEffect = false;  // the feed or copy highlight is drawn for this drag
  bool CheckGear = false;    // gathered into a gear chain during the current rebuild

  // Parts of the unit's template.
  engine::Handle<engine::Object> Range;
  engine::Handle<engine::Object> Range_Out;
  engine::Handle<engine::Object> Range_In;
  engine::Handle<engine::Object> LockSkill;
  engine::Handle<engine::ParticleSystem> Ps_Buff_Power;
  engine::Handle<engine::ParticleSystem> Ps_Buff_Speed;
  engine::Handle<engine::ParticleSystem> Ps_Buff_Range;
  engine::Handle<engine::ParticleSystem> Ps_Buff_Down;
  engine::Handle<engine::ParticleSystem> Ps_SkillReadyEffect;
  engine::Handle<engine::ParticleSystem> Ps_SpawnEffect;
  engine::Handle<engine::ParticleSystem> Ps_PowerUpEffect;
  engine::Handle<engine::ParticleSystem> Ps_TowerStun;
  engine::Handle<engine::ParticleSystem> Ps_SkillCountEffect;
  engine::Handle<engine::ParticleSystem> Ps_CopyEffect;
  engine::Handle<engine::ParticleSystem> Ps_GrowUpEffect;
  engine::Handle<engine::ParticleSystem> Ps_RangeDebuff;
  engine::Handle<engine::ParticleSystem> Ps_Merge;
  engine::Handle<engine::ParticleSystem> Ps_Swap;
  engine::Handle<engine::SpriteRenderer> Tower_Body;
  engine::Handle<engine::SpriteRenderer> Sp_StarImage;
  engine::Handle<engine::SpriteRenderer> Sp_StarBack;
  engine::Handle<engine::Text> Tx_Grade;
  std::vector<engine::Handle<engine::SpriteRenderer>> Hide;  // darkening while another is dragged

  // Slots, in order. The base bodies are what every unit type shares (set-up, figures, stun,
  // selection); a unit type overrides the few in which it differs. Shooting and skills are
  // the unit types' own: their base bodies are empty.
  // Sets a new unit up; `change` is true for a merge result.
  virtual void SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                       int star, int deckidx, bool change);
  // Moves to another tile after a swap (`idx` zone, `select` tile).
  virtual void ChangePos(int idx, int select);
  virtual void ExplosionEffect_Play(glm::vec3 /*pos*/) {}
  virtual void Start_Shot() {}
  virtual void Stop_Shot() {}
  virtual void LevelUp_Effect_On();
  virtual void ChaingLight_Play() {}
  // Card base per star, plus the deck slot's power steps and the card's level steps.
  virtual void SetAtt();
  virtual void SetSkillAtt();
  virtual void SetSkillAbility();
  virtual void StartLoading() {}
  virtual void SelectOff();
  virtual void SelectOn();
  virtual void ShotBuff_On() {}
  virtual void SetRange();
  virtual void SetSpeed();
  virtual void SetPower() {}
  virtual void StunTower(float timer);
  virtual void SetTowerState(Tower_State state);
  virtual void PowerUp_Option() {}
  virtual void SetSkillGage() {}
  virtual void Ready_Skill() {}
  virtual void Start_Skill() {}
  virtual void Stop_Skill() {}

  // Group rules that the controller keeps in step with the board; only the unit types named
  // give them bodies: group mode of type 200, gear chains of type 204, rods of type 104.
  virtual void ActiveChen() {}
  virtual void InActiveChen() {}
  virtual void InitGear() { CheckGear = false; }
  // Gathers this unit, and the type-204 units joined to it through orthogonal tiles, into the
  // chain of `root`.
  virtual void CheckChild(Tower& /*root*/) { CheckGear = true; }
  virtual void DistroyRod(int /*zone*/, int /*tile*/) {}

  // The nearest in-screen, visible monster within fRange, or null.
  Monster* SetTarget();
  void StartSkill();  // raises the hub's Ac_TowerSkill
  void SetTowerStar();
  void SetTileType();
  void SetTileSync();
  void DestoryBoltRod();
  void ReturnOrigin();
  void ChangeNewTilePos();
  void MoveComplate();
  void CheckChangeTile();  // the drop decision of a dragged unit
  void CheckSpecialTower();
  void TowerStarUpTower(int star);
  void LevelUp_Value(int value);
  void LevelUpTower();
  void PowerUpTower();
  // Timed neighbour buffs: `timer` in seconds (-1 until Buff_Off); power and speed take a
  // percent, range takes world units. A weaker buff than the running one is refused.
  void Buff_Power_On(float timer, float value);
  void Buff_Speed_On(float timer, float value);
  void Buff_Range_On(float timer, float value);
  void Fixed_Speed(float timer, float Speed);
  void Buff_Off();
  void RangeCut_On(float timer);
  void RangeCut_Off();
  void Lock_SkillGage(float timer);
  void LockSkill_On();
  void LockSkill_Off();
  void Speed_Down_On();
  void Speed_Down_Off();
  void Decrease_SkillCount(int count);
  // Shots the skill needs: SkillMaxCount less the hub's and the unit's skill cuts.
  float SkillCountLimit() const;
  void SettingShield();
  void OffShield();
  void AllBlack_Color();
  void Alpha_Color();
  void White_Color();
  void All_Hide_On();
  void Half_Hide_On();
  void Hide_Off();
  void MergeEffect_On();
  void MergeEffect_Off();
  void SwapEffect_On();
  void SwapEffect_Off();
  void GrowUpEffect_On();
  void GrowUpEffect_Off();
  void CopyEffect_On();
  void CopyEffect_Off();
  void SkillCountEffect_On();

  // Fills the info panel with this unit's figures while it is the selected one; a unit type
  // that shows other figures replaces it.
  virtual void SetInfoPanel();

  // The pointer protocol: a tap selects, a drag lifts the unit and a release drops it.
  void OnPointerClick(const engine::PointerEvent& event) override;
  bool AcceptsDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  // The drop tile under a dragged unit (tiles are triggers on Tile::kLayer).
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  ENGINE_NAMED_METHODS(Tower);  // "Start_Shot", "MoveComplate"

 protected:
  // The shared first half of SetType: the card, its tile and star, the spawn or level-up effect
  // and the shield; the unit's own SetType goes on from there.
  void TakeCard(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos, int star,
                int deckidx, bool change);

  // The hub of the battle; a unit only exists inside one.
  Battle_Hub& Hub() const;
  // Follows the finger: the drag highlight on the first move, then the position.
  void DragTo(glm::vec2 world_point);
  // The finger is lifted after a drag.
  void Drop();
  // Brings the drop target up to where the unit stands at the release.
  void ReadDropTile();
  void OnDestroyed() override;

 private:
  // Countdown of a timed buff: -1 lasts until it is replaced or ended by Buff_Off.
  engine::Routine Cor_Buff(float* timer, void (Tower::*end)());
  engine::Routine Cor_Fixed_Speed();
  engine::Routine Cor_RangeCut();
  engine::Routine Cor_Lock_SkillGage();
  engine::Routine Cor_TowerStun();
  void End_Buff_Power();
  void End_Buff_Speed();
  void End_Buff_Range();
  void End_Fixed_Speed();
  // The panel is refilled when a figure of the selected unit changed.
  void RefreshIfChanged(float before, float after);
  void CopyTo(Tower& target);
  void FeedTo(Tower& target);
  void MergeWith(Tower& target, bool quiet);
  void SwapWith(Tower& target);
  // The interval factor of the strongest lasting speed buff (1 without one), which a timed
  // speed buff only covers for its seconds.
  float lasting_speed_ = 1.0f;
  engine::RoutineHandle cor_range_cut_;
  engine::RoutineHandle cor_stun_;
};
