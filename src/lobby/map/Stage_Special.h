#pragma once
// A stage icon of the special stages 11 to 15: locked until stage 10 holds a star, then open or
// cleared with its one star. Pressing it opens the stage information popup.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class Stage_Special final : public engine::Component {
 public:
  engine::Handle<engine::Object> Star_Empty;
  engine::Handle<engine::Object> Star_Clear;  // the single star
  engine::Handle<engine::Object> Hide;
  engine::Handle<engine::Text> Tx_Clear_Count;
  int Idx = 11;  // stage number 11 to 15
  bool Open = false;

  void SetStageIcon();
  void Scene_Ingame();
  void RefreshClearCount();

 private:
  engine::RoutineHandle clear_count_;
};
