#pragma once
// The daily shop: a row of six offers on the Shop page. Each day every slot rolls one offer from
// its own table; the offers and their bought flags are stored in the profile, so the same offers
// come back all day. A rewarded video rolls all six anew, at most once every six hours, with a
// countdown on its button meanwhile.

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/records/TimeText.h"
#include "economy/daily_shop/Dayily_Rules.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine
class Dayily_Item;

class DayilyShop_Ctr final : public engine::Component {
 public:
  static engine::Handle<DayilyShop_Ctr> inst;

  std::array<engine::Handle<engine::Object>, kDayilySlots> Tr_Item;  // where each slot sits
  // Makes the widget of an offer kind under a slot's anchor (the layout's template per kind).
  std::function<Dayily_Item*(engine::Object& anchor, DAYILY_TYPE kind)> Pre_Item;
  std::vector<Dayily_ItemList> ItemLists;  // each slot's roll table; the game's tables by default
  std::vector<engine::Handle<engine::Object>> DayilyItem_List;
  engine::Handle<engine::Text> Btn_Text;
  engine::Handle<engine::Object> Btn_Hide;
  engine::Handle<engine::Button> Btn_Refresh;

  void OnCreated() override;
  void OnStart() override;

  // The widgets of the stored offers.
  void Load_Item();
  // Six new offers, shown and stored.
  void Refresh_Item();
  // The refresh button: free, or counting down to when it is.
  void Check_Item_Refresh();
  // The refresh button: a rewarded video, then new offers.
  void ShowAdRefresh();

 private:
  void Clear();
  void Create_Item(int slot, const core::Dayily_Data& data);
  engine::Routine Update_Refresh_Btn();
  core::TimeSeconds Now() const;
  engine::RoutineHandle countdown_;
};
