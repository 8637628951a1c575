#pragma once
// The unit controller of a battle: it creates every unit (summons, merge results, copies,
// rewards, replacements), keeps them in one list in the order they came, removes them, and
// applies what bosses, rewards and buffs aim at all units. It also keeps the group rules of the
// group, gear and fan units in step with the board, draws the drag highlight, and counts units
// for the quests.
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace core {
struct Tower_Info;
}
namespace engine {
class Object;
class World;
}  // namespace engine
class Tower;
class Battle_Hub;

class Tower_Ctr final : public engine::Component {
 public:
  // Builds the object of a unit of card `card_index` (0 to 29); the scene supplies the art.
  using Unit_Template = std::function<engine::Object&(engine::World&, int card_index)>;

  Unit_Template Pre_Tower;
  std::vector<engine::Handle<Tower>> Tower_List;  // the units on the board, oldest first

  // Creation and removal.
  // Makes a unit of `info` at `pos` on (zoneidx, tileidx); `change` marks a merge result.
  // Null when there is no template for the card.
  Tower* CreateTower(glm::vec3 pos, int zoneidx, int tileidx, const core::Tower_Info& info,
                     int toweridx, int Star, int deckidx, bool change);
  // The summon: a random deck card at star 1, or 2 at the hub's Buff_7_PowerSpwan percent.
  Tower* Pick_RandomTower(glm::vec3 pos, int zoneidx, int idx);
  // The card of deck slot `deckidx` at star 3.
  Tower* CreateSelectTower(glm::vec3 pos, int zoneidx, int idx, int deckidx);
  // A random deck card at star 3.
  Tower* CreateTower_3Level(glm::vec3 pos, int zoneidx, int idx);
  // The merge result on the target's tile: a random deck card one star higher.
  Tower* CreateLevelUpTower(Tower& FindTower);
  // Destroys `tower` and drops it from the list; its tile record is left alone.
  void Select_DeleteTower(Tower& tower);
  // Restart: every unit destroyed.
  void Init();
  // The unit standing on tile `tile` of zone `zone`, or null.
  Tower* FindTower(int zone, int tile) const;

  // All units at once.
  void Start_Shot();
  void Stop_Shot();
  void TowerSelect_Off();
  void UpdateAtt();
  void AllSetTileType();
  void PowerUpTower(Tower_Type type);
  void AllTower_LevelUp(int value);
  // Board-wide attacks; a shielded unit spends its shield instead.
  void Stun_AllTower(float stuntimer);
  void Stun_Tower(float stuntimer, Tower& target);
  void Range_Change(float timer);
  void FixedTowerSpeed(float timer, float speed);
  void LockSkillGage(float timer);
  // A boss attack: every unshielded unit is replaced by a random deck card of its star.
  void All_DestroyNewTower();

  // Single units and picks, by position in Tower_List.
  // Kills the unit at `idx`; a shielded unit spends its shield. Nothing outside the list.
  void DestoryTower(int idx);
  void RandomTowerLevelUp();
  int FindTowerIdx_LowLevel();  // a random unit below star 5, or -1
  int PickRandomTower();        // -1 when the list is empty
  glm::vec3 GetTowerPos(int idx) const;
  void DistroyBoltRod(int zoneidx, int idx);

  // Group rules.
  void CheckChenCount();  // group mode while exactly 2, 5 or 9 units of type 200 stand
  void ActiveChen();
  void InActiveChen();
  void ReStartFanBuff();  // fan units (306) buff their neighbours again at the frame's end
  void CheckGearTower();  // gear chains of type 204 rebuilt
  void InitGearTower();

  // The drag highlight.
  void FindMergeTower(Tower_Type type, int star);
  void FindChangeTower(int star);
  void GrowUpEffect_On(int star);
  void CopyEffect_On(int star);
  void Return_Color();
  void SkillEffect_Off();

  // Counts for quests and missions; deck slots name the selected deck's cards.
  bool CheckTower(int deckidx, int level) const;
  int GetCount_OtherTypeLevel(int level) const;
  int GetCount_OnlyLevel(int level) const;
  bool CheckTowerLevelCount(int level, int count) const;
  bool CheckTower_TypeCount(int deckidx, int count) const;
  int GetCount_TypeCount(int deckidx) const;
  bool CheckTower_TypeLevelCount(int deckidx, int level, int count) const;
  int GetCount_TypeLevelCount(int deckidx, int level) const;
  int Get_FieldTowerCount(int idx) const;

  // The card of deck slot `slot` in the selected deck; END when there is none.
  static Tower_Type DeckCard(int slot);

 private:
  // The units alive now, in list order (the list may hold handles of units already gone).
  std::vector<Tower*> Units() const;
  // The card row of deck slot `slot`, or null.
  static const core::Tower_Info* DeckInfo(int slot);
  int DrawDeckSlot();
  engine::Routine Cor_ReStartFan();
  Battle_Hub& Hub() const;
};
