#pragma once
// The lobby's five pages side by side on one strip (Shop, Deck, Title, Challenge, Setting),
// one on screen at a time. A tab of the bottom bar or a swipe changes the page: the strip
// slides over, the chosen tab widens and its icon rises, and the marker moves under it.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "lobby/Layer_State.h"

class ScrollRectSnap;

class Main_Layer final : public engine::Component {
 public:
  static constexpr int kPages = 5;
  static constexpr float kTabScale = 1.4f;

  Layer_State _State = Layer_State::Layer_Title;
  engine::Handle<ScrollRectSnap> BodyScroll;
  engine::Handle<engine::RectTransform> Strip;  // the moving strip of pages
  float PageWidth = 1080.0f;
  // By page (Layer_State order).
  std::array<engine::Handle<engine::Object>, kPages> Bttns, Icons;
  engine::Handle<engine::Object> Bottom_Select;
  float offsetPosY = 60.0f;
  float MoveSpeed = 0.3f;
  float SelectScale = 1.43f;

  void OnStart() override;

  void SetLayerState(Layer_State state, bool init);
  void Select_Shop_Layer(bool init);
  void Select_Deck_Layer(bool init);
  void Select_Title_Layer();
  void Select_Challenge_Layer();
  void Select_Setting_Layer();
  void SetLayerState_Quick(int idx);
  void FocusShop_Item(int i);
  void MoveComplate();

  // Where the strip sits (anchored x) while page `page` is shown.
  float StripX(int page) const { return -(page - 2) * PageWidth; }
  // The tab and icon x of tab `tab` while page `page` is selected; the marker's x.
  static float TabX(int page, int tab);
  static float MarkerX(int page) { return -400.0f + 200.0f * page; }

 private:
  void ChangePage(int page, bool init);
};
