#pragma once
// A stage icon of stages 1 to 10 on the title page: locked, open or cleared with up to three
// stars (the stars just won pop in), the emergency-call marker, and how many players have
// cleared the stage. Pressing it opens the stage information popup.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class Stage_Normal final : public engine::Component {
 public:
  engine::Handle<engine::Object> Star_Empty;  // the empty star frame of an open stage
  std::array<engine::Handle<engine::Object>, 3> Star_Clear;
  engine::Handle<engine::Object> Hide;  // lock cover
  engine::Handle<engine::Object> Emergency;
  engine::Handle<engine::Text> Tx_Clear_Count;
  int Idx = 1;  // stage number 1 to 10
  bool Open = false;

  // Preferences that the battle's win popup leaves for the fresh-clear stars.
  static constexpr const char* kClearPart = "ClearPart";
  static constexpr const char* kClearStage = "ClearStage";
  static constexpr const char* kClearStar = "ClearStar";
  static constexpr float kFirstPopDelay = 1.0f;  // seconds before the first popping star
  static constexpr float kPopStep = 0.3f;        // each further star waits this much more

  // Redraws the icon for the selected part.
  void SetStageIcon();
  // The icon's button: after a connectivity check, selects the stage and opens its popup.
  void Scene_Ingame();
  void RefreshClearCount();
  void CheckEmergency();
  void Emergency_On();
  void Emergency_Off();

  // Shared by both icon kinds: the connectivity check, the battle selection, the popup.
  static void EnterStage(int idx, bool open);
  // Clear-count text until the statistics are there: tested again every second.
  static engine::Routine UpdateClearCount(engine::Handle<engine::Text> text, int idx);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void PopStars(int shown, int popping);

  engine::RoutineHandle clear_count_;
};
