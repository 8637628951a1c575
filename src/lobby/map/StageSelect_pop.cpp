/*
 * Opens the list on the player's part, watches the scroll view for drags and moves, and settles
 * the list on one part. OnFrame drives BeginDrag, ScrollChangeCallback and EndDrag. The highlight
 * moves only while scrollStart is set, so the settling glide just rescales the entries. selectPart
 * follows the drag while oldPart keeps the last settled part.
 */
#include "lobby/map/StageSelect_pop.h"

#include <algorithm>

#include "data/Player_Manager.h"
#include "engine/tween/Tweens.h"
#include "lobby/Main_Manager.h"

void StageSelect_pop::StageSelect_Pop_On() {
  const Player_Manager* player = Player_Manager::inst.Get();
  // SelectPart counts from 1 and selectPart from 0: a 3 becomes 2, a 9 is held to 4, and a missing
  // player gives 0.
  selectPart = std::clamp((player ? player->SelectPart : 1) - 1, 0, 4);
  // The list opens at its top and glides down to the selected part.
  if (engine::RectTransform* panel = Scroll_Panel.Get())
    panel->anchored_position = {0.0f, itemStartY};
  EndDrag();
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->SetPartOpenData(true);
  // SetStageMap comes first because it refreshes the PartLock that ActiveStageMap reads.
  for (const auto& entry : Map_List)
    if (Stage_Map* map = entry.Get()) map->SetStageMap();
  if (selectPart < static_cast<int>(Map_List.size()))
    if (Stage_Map* map = Map_List[selectPart].Get()) map->ActiveStageMap(true);
}

void StageSelect_pop::BeginDrag() {
  scrollStart = true;
  if (engine::RectTransform* panel = Scroll_Panel.Get()) engine::tween::Kill(*panel);
}

void StageSelect_pop::EndDrag() {
  scrollStart = false;
  // Leftover scroll speed would pull against the glide started below.
  if (engine::ScrollView* view = scroll_rect.Get()) view->StopMovement();
  engine::RectTransform* panel = Scroll_Panel.Get();
  if (!panel) return;
  engine::tween::Kill(*panel);
  engine::tween::To(
      *panel, [panel] { return panel->anchored_position.y; },
      [panel](float y) { panel->anchored_position.y = y; }, RestY(selectPart), kSettleSeconds)
      .SetEase(engine::tween::Ease::kOutQuad);
  oldPart = selectPart;
}

void StageSelect_pop::ScrollChangeCallback(glm::vec2 value) {
  for (const auto& entry : Map_List)
    if (Stage_Map* map = entry.Get()) map->PartScale(value.y);
  const engine::RectTransform* panel = Scroll_Panel.Get();
  if (!scrollStart || !panel || selectPart >= static_cast<int>(Map_List.size())) return;
  if (Stage_Map* map = Map_List[selectPart].Get()) map->ActiveStageMap(false);
  const float base = RestY(selectPart);
  // With rests 560 apart and part 1 at 0, passing 150 selects part 2; the base is then 560, so
  // part 3 needs y above 1360 in the same drag.
  const float threshold = selectPart == oldPart ? kFirstStep : kNextStep;
  const float y = panel->anchored_position.y;
  if (y > base + threshold)
    selectPart = std::min(selectPart + 1, 4);
  else if (y < base - threshold)
    selectPart = std::max(selectPart - 1, 0);
  if (selectPart < static_cast<int>(Map_List.size()))
    if (Stage_Map* map = Map_List[selectPart].Get()) map->ActiveStageMap(true);
}

// The scroll view reports neither its drag's start and end nor a move that a tween makes, so
// both are watched here once a frame.
void StageSelect_pop::OnFrame() {
  engine::ScrollView* view = scroll_rect.Get();
  if (!view) return;
  const bool dragging = view->Dragging();
  // Drag changes are handled before the position check, so a drag's first frame can already move
  // the highlight and its release frame cannot.
  if (dragging && !was_dragging_) BeginDrag();
  if (!dragging && was_dragging_) EndDrag();
  was_dragging_ = dragging;
  const glm::vec2 position = view->NormalizedPosition();
  if (position != last_position_) {
    last_position_ = position;
    ScrollChangeCallback(position);
  }
}
