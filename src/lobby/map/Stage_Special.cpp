/*
 * Derives the icon from the selected part's stars and keeps the result in Open, which a press
 * hands to the entry code shared with Stage_Normal. A press before SetStageIcon has run passes the
 * initial false.
 */
#include "lobby/map/Stage_Special.h"

#include "data/Player_Manager.h"
#include "lobby/map/Map_Art.h"
#include "lobby/map/Stage_Normal.h"
#include "lobby/map/Stage_Progress.h"

void Stage_Special::SetStageIcon() {
  using stage_progress::IconState;
  const Player_Manager* player = Player_Manager::inst.Get();
  const int part = player ? player->SelectPart : 0;
  // Guards the index below: with no player, or a part without a record, the icon shows as locked.
  const bool has_record =
      player && part >= 1 && part <= static_cast<int>(player->Stage_Star.size());
  const IconState state =
      has_record ? stage_progress::SpecialStage(player->Stage_Star[part - 1].Stars, Idx)
                 : IconState::kLocked;
  Open = state != IconState::kLocked;
  map_art::Show(Hide, !Open);
  map_art::Show(Star_Empty, Open);
  map_art::Show(Star_Clear, state == IconState::kCleared);
  RefreshClearCount();
}

void Stage_Special::Scene_Ingame() {
  Stage_Normal::EnterStage(Idx, Open);
}

void Stage_Special::RefreshClearCount() {
  // Stops the previous routine first, so that two never write to the same text.
  StopRoutine(clear_count_);
  if (object().ActiveInHierarchy())
    clear_count_ = StartRoutine(Stage_Normal::UpdateClearCount(Tx_Clear_Count, Idx));
}
