#pragma once
// The part-selection popup (lobby popup 11): the five parts in a vertical list that snaps to
// one part at a time. Dragging far enough moves the highlight to the next or previous part;
// letting go glides the list to the highlighted part's rest position.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "lobby/map/Stage_Map.h"

class StageSelect_pop final : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> Scroll_Panel;  // the moving list
  std::vector<engine::Handle<Stage_Map>> Map_List;     // parts 1 to 5
  engine::Handle<engine::ScrollView> scroll_rect;
  int selectPart = 0;       // the highlighted part, from 0
  int oldPart = 0;          // the part the list last settled on, from 0
  float itemStartY = 0.0f;  // panel y of part 1's rest position: the list at its top
  float offest = 0.0f;      // panel y between two parts' rest positions
  bool scrollStart = false;

  // A drag this far past the settled part's rest position moves the highlight; a further
  // step during the same drag needs the larger distance.
  static constexpr float kFirstStep = 150.0f;
  static constexpr float kNextStep = 800.0f;
  static constexpr float kSettleSeconds = 1.0f;

  void StageSelect_Pop_On();
  void BeginDrag();
  void EndDrag();
  void ScrollChangeCallback(glm::vec2 value);

  void OnFrame() override;

 private:
  float RestY(int part) const { return itemStartY + offest * static_cast<float>(part); }
  bool was_dragging_ = false;
  glm::vec2 last_position_{-1.0f};
};
