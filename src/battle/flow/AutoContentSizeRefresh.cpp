/*
 * Each enable starts a routine that waits `time` seconds, then arranges the object's LayoutGroup
 * if it has one.
 */
#include "battle/flow/AutoContentSizeRefresh.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"

void AutoContentSizeRefresh::OnEnable() {
  StartRoutine(Refresh());
}

engine::Routine AutoContentSizeRefresh::Refresh() {
  co_await engine::Seconds(time);
  if (auto* layout = object().GetComponent<engine::LayoutGroup>()) layout->Arrange();
}
