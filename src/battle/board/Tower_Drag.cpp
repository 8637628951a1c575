// The drag and drop of a unit: a tap selects it, a drag lifts it and marks its partners, and the
// drop merges, swaps, feeds, copies or sends it home.
#include <glm/geometric.hpp>
#include <vector>

#include "battle/Battle_Hub.h"
#include "battle/board/Tile.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/board/Unit_Flourish.h"
#include "battle/flow/EtcEffect_Ctr.h"
#include "battle/flow/Sound_2_Manager.h"
#include "core/records/Tower_Info.h"
#include "engine/core/Object.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr Tower_Type kFeedUnit = Tower_Type::Tower_28;
constexpr Tower_Type kCopyUnit = Tower_Type::Tower_29;
constexpr Tower_Type kGearUnit = Tower_Type::Tower_16;
constexpr Tower_Type kBonusUnit = Tower_Type::Tower_22;  // a merge of two grants a bonus

void Play(void (Sound_2_Manager::*sound)()) {
  if (Sound_2_Manager* player = Sound_2_Manager::inst.Get()) (player->*sound)();
}

void RaiseIfHeard(engine::Event<>& event) {
  if (event.HasSubscribers()) event.Raise();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pointer protocol

void Tower::OnPointerClick(const engine::PointerEvent& /*event*/) {
  Battle_Hub& hub = Hub();
  if (!hub.Hooks().Allow_Tap(*this)) return;
  if (hub.Tower_Ctr) hub.Tower_Ctr->Return_Color();
  bSelect = true;
  SetInfoPanel();
  hub.InfoPanel_On();
  SelectOn();
  bDrag = false;
  hub.Hooks().On_Tapped(*this);
}

bool Tower::AcceptsDrag(const engine::PointerEvent& /*event*/) {
  return Info && Hub().Hooks().Allow_Drag(*this);
}

void Tower::OnBeginDrag(const engine::PointerEvent& event) {
  DragTo(event.world_position);
}

void Tower::OnDrag(const engine::PointerEvent& event) {
  DragTo(event.world_position);
}

void Tower::OnEndDrag(const engine::PointerEvent& /*event*/) {
  Drop();
}

void Tower::DragTo(glm::vec2 world_point) {
  Stop_Shot();
  Tower_Ctr* units = Hub().Tower_Ctr.Get();
  if (!bDrag) {
    bDrag = true;
    // The slide home of an earlier drop must not pull the unit away from the finger.
    engine::tween::Kill(object());
    const Tower_Type type = Info ? Info->Type : Tower_Type::END;
    if (units && (type == kFeedUnit || type == kCopyUnit)) {
      if (!bDragEffect) {
        bDragEffect = true;
        units->FindChangeTower(TowerStar);
        if (type == kFeedUnit)
          units->GrowUpEffect_On(TowerStar);
        else
          units->CopyEffect_On(TowerStar);
      }
    } else if (units) {
      units->FindMergeTower(type, TowerStar);
    }
  }
  MovePos = glm::vec3(world_point, 0.0f);
  object().SetPosition(MovePos);
}

void Tower::Drop() {
  if (Tower_Ctr* units = Hub().Tower_Ctr.Get()) {
    units->Return_Color();
    if (bDragEffect) units->SkillEffect_Off();
  }
  bDragEffect = false;
  if (bDrag) {
    bDrag = false;
    ReadDropTile();
    if (SelectTileIdx == -1 || (SelectTileIdx == Tile_Index && SelectZoneIdx == Zone_Index))
      ReturnOrigin();
    else
      CheckChangeTile();
  }
  bDrag = false;
}

// A window reports a hand that lets go while moving with the last move, and the release is
// handled before any physics step has seen the unit there: the contacts still tell the tile of
// an earlier step of the drag, or none. So the release reads the tiles that the unit's probe
// touches where it stands now. The tile the contacts chose stays while the probe still touches
// it (a drop across the gap between two tiles); otherwise the nearest unbroken tile is taken.
void Tower::ReadDropTile() {
  const auto* probe = object().GetComponent<engine::CircleCollider>();
  if (!probe) return;
  const engine::ColliderShape shape = probe->WorldShape();
  std::vector<engine::Collider*> touched;
  engine::Physics::Of(world()).OverlapCircle(shape.center, shape.radius, 1u << Tile::kLayer,
                                             touched);
  const Tile* nearest = nullptr;
  float nearest_distance = 0.0f;
  for (engine::Collider* collider : touched) {
    const Tile* tile = collider->object().GetComponent<Tile>();
    if (!tile || tile->Broken) continue;
    if (tile->Index == SelectTileIdx && tile->ZoneIdx == SelectZoneIdx) return;
    const float distance = glm::distance(glm::vec2(collider->object().Position()), shape.center);
    if (!nearest || distance < nearest_distance) {
      nearest = tile;
      nearest_distance = distance;
    }
  }
  SelectTileIdx = nearest ? nearest->Index : -1;
  SelectZoneIdx = nearest ? nearest->ZoneIdx : -1;
  if (nearest) Hub().SelectZone = nearest->ZoneIdx;
}

void Tower::OnTriggerEnter(engine::Collider& other) {
  const engine::Object& hit = other.object();
  const Tile* tile = hit.GetComponent<Tile>();
  if (!bDrag || !tile || hit.Layer() != Tile::kLayer || tile->Broken) return;
  SelectTileIdx = tile->Index;
  SelectZoneIdx = tile->ZoneIdx;
  Hub().SelectZone = tile->ZoneIdx;
}

void Tower::OnTriggerExit(engine::Collider& other) {
  const engine::Object& hit = other.object();
  const Tile* tile = hit.GetComponent<Tile>();
  if (!tile || hit.Layer() != Tile::kLayer) return;
  // Sliding from one tile onto the next enters the new one before leaving the old: only
  // leaving the tile that is the drop target clears it.
  if (tile->Index != SelectTileIdx || tile->ZoneIdx != SelectZoneIdx) return;
  SelectTileIdx = -1;
  SelectZoneIdx = -1;
}

void Tower::OnDestroyed() {
  // A unit that goes while it is being dragged must not leave the board darkened.
  if (!bDrag) return;
  bDrag = false;
  Battle_Hub* hub = Battle_Hub::Current();
  if (hub && hub->Tower_Ctr) hub->Tower_Ctr->Return_Color();
}

// ---------------------------------------------------------------------------------------------
// The drop decision

void Tower::CheckChangeTile() {
  Battle_Hub& hub = Hub();
  if (SelectTileIdx == -1 || (SelectTileIdx == Tile_Index && SelectZoneIdx == Zone_Index)) {
    ReturnOrigin();
    return;
  }
  Tower* target = hub.Tower_Ctr ? hub.Tower_Ctr->FindTower(hub.SelectZone, SelectTileIdx) : nullptr;
  const Battle_Rules& rules = hub.Rules();
  // A drop on a tile that comes to nothing is refused, and the unit says so on its way home.
  auto send_home = [this] {
    SelectTileIdx = -1;
    ReturnOrigin();
    if (Unit_Flourish* flourish = object().GetComponent<Unit_Flourish>()) flourish->Refused();
  };
  if (!target || target == this || !target->Info || !Info || TowerStar >= rules.Drop_Star_Limit) {
    send_home();
    return;
  }
  Battle_Hooks& hooks = hub.Hooks();
  const bool same_star = target->TowerStar == TowerStar;
  const bool mergeable = target->Info->Type == Info->Type && same_star && TowerStar < kMaxStar;
  const Tower_Type type = Info->Type;
  if (type == kCopyUnit) {
    if (mergeable && hooks.Allow_Merge(*this, *target))
      MergeWith(*target, true);
    else if (same_star && TowerStar <= rules.Copy_Star_Max && hooks.Allow_Merge(*this, *target))
      CopyTo(*target);
    else
      send_home();
  } else if (type == kFeedUnit) {
    if (same_star && TowerStar <= kMaxStar - 1 && hooks.Allow_Merge(*this, *target))
      FeedTo(*target);
    else
      send_home();
  } else if (mergeable && hooks.Allow_Merge(*this, *target)) {
    MergeWith(*target, false);
  } else if (same_star && hooks.Allow_Swap(*this, *target)) {
    // A pair that may not merge yet (the lesson before its merge step) may still swap.
    SwapWith(*target);
  } else {
    send_home();
  }
}

void Tower::CopyTo(Tower& target) {
  Battle_Hub& hub = Hub();
  Play(&Sound_2_Manager::S2_Tower_Merge);
  const core::Tower_Info& info = *target.Info;
  const int star = target.TowerStar;
  const int deck = target.Deck_Index;
  const glm::vec3 pos = object().Position();
  const int zone = Zone_Index;
  const int tile = Tile_Index;
  hub.Select_DeleteTower(*this);
  if (hub.Tower_Ctr)
    hub.Tower_Ctr->CreateTower(pos, zone, tile, info, info.Develop_Idx, star, deck, false);
  CheckSpecialTower();
  SelectTileIdx = -1;
  RaiseIfHeard(hub.Ac_G33Action);
  RaiseIfHeard(hub.Ac_TowerMerge);
  hub.Hooks().On_Merged();
}

void Tower::FeedTo(Tower& target) {
  Battle_Hub& hub = Hub();
  Play(&Sound_2_Manager::S2_Tower_Merge);
  const int star = target.TowerStar;
  hub.Select_DeleteTower(*this);
  target.TowerStarUpTower(star + 1);
  CheckSpecialTower();
  RaiseIfHeard(hub.Ac_SeedAction);
  RaiseIfHeard(hub.Ac_TowerMerge);
  hub.Hooks().On_Merged();
}

void Tower::MergeWith(Tower& target, bool quiet) {
  Battle_Hub& hub = Hub();
  if (!quiet) Play(&Sound_2_Manager::S2_Tower_Merge);
  if (target.Info->Type == kBonusUnit)
    if (EtcEffect_Ctr* bonus = EtcEffect_Ctr::inst.Get())
      bonus->JimEffect(target.object().Position());
  hub.Select_DeleteTower(*this);
  hub.Select_Delect_ChangeTower(target);
  if (hub.Tower_Ctr) hub.Tower_Ctr->CreateLevelUpTower(target);
  CheckSpecialTower();
  if (quiet) return;
  RaiseIfHeard(hub.Ac_TowerMerge);
  hub.Hooks().On_Merged();
}

void Tower::SwapWith(Tower& target) {
  Battle_Hub& hub = Hub();
  const bool reset = hub.Rules().Swap_Resets_Buffs;
  Play(&Sound_2_Manager::S2_TowerSwap);
  const int zone = target.Zone_Index;
  const int tile = target.Tile_Index;
  if (reset) target.Buff_Off();
  target.ChangePos(Zone_Index, Tile_Index);
  if (reset) Buff_Off();
  ChangePos(zone, tile);
  if (reset) {
    CheckSpecialTower();
    if ((Info->Type == kGearUnit || target.Info->Type == kGearUnit) && hub.Tower_Ctr)
      hub.Tower_Ctr->CheckGearTower();
  }
  hub.Hooks().On_Swapped();
}
