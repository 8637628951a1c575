#pragma once
// One part in the part-selection list: the part's picture in its frame, its name and star
// total, and its lock. The entry under the list's centre is lit and full size; the others are
// greyed and smaller. Pressing an open part makes it the selected part.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class Stage_Map final : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> Map_Icon;           // the part's picture
  std::vector<engine::Handle<engine::Image>> Color_Change;  // tinted together
  engine::Handle<engine::Text> Part_Text_Change;            // the part's name
  engine::Handle<engine::Text> Tx_Star;
  engine::Handle<engine::Object> Lock;
  bool PartLock = false;  // true when the part is open and can be chosen
  int Index = 1;          // part 1 to 5
  engine::Color ChangeColor{1.0f};
  engine::Handle<engine::RectTransform> part_Map;  // the frame

  static constexpr engine::Color kLit{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr engine::Color kNameLit{0.0f, 251.0f / 255.0f, 1.0f, 1.0f};
  static constexpr engine::Color kNamePlain{0.0f, 175.0f / 255.0f, 178.0f / 255.0f, 1.0f};

  void SetStageMap();
  void ActiveStageMap(bool active);
  // Sizes the entry by how far the list's normalized position `value` is from this part's.
  void PartScale(float value);
  void SetStarText();
  void CheckPartOpen();
  void Lock_On();
  void Lock_Off();
  void Select_Part();
  void ChangeIamgeColor();
  void Active_On_Color();
  void Active_Off_Color();
  void PartScale_On();
  void PartScale_Off();

  void OnStart() override;

 private:
  void SetName(engine::Color color);
  void Tint(engine::Color color);

  float icon_base_y_ = 0.0f;  // the picture's rest height in the entry
};
