/*
 * Moves the lobby between its five pages. The Select_ methods and SetLayerState lead to
 * ChangePage, which records the page here and in BodyScroll, then starts the tweens of strip,
 * tabs, icons and marker together. When the strip's tween completes, MoveComplate updates the
 * deck, shop and tab widths for the page in _State and lets BodyScroll accept drags again.
 * SetLayerState_Quick skips the animation and places the strip directly.
 */
#include "lobby/pages/Main_Layer.h"

#include "battle/flow/Sound_1_Manager.h"
#include "cards/CardDeck_Ctr.h"
#include "cards/Scroll_Deck.h"
#include "data/Data_Manager.h"
#include "economy/Scroll_Shop.h"
#include "economy/Shop_Manager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "lobby/Main_Manager.h"
#include "lobby/pages/ScrollRectSnap.h"

namespace {

constexpr int kLeagueParts = 10000;  // Select_Part above this: back from a league map

// Tab and icon x by selected page (rows) and tab (columns).
constexpr float kTabX[5][5] = {
    {-400, -160, 40, 240, 440},  {-440, -200, 40, 240, 440},  {-440, -240, 0, 240, 440},
    {-440, -240, -40, 200, 440}, {-440, -240, -40, 160, 400},
};

engine::RectTransform* Rect(const engine::Handle<engine::Object>& object) {
  return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// Tweens a rect's anchored position, first killing the tweens already on that rect so that two
// don't pull it to different places. The getter and setter hold a raw pointer, so they are valid
// only while the rect lives.
engine::tween::Tween MoveRect(engine::RectTransform& rect, glm::vec2 to, float seconds) {
  engine::tween::Kill(rect);
  engine::RectTransform* r = &rect;
  return engine::tween::To(
      rect, [r] { return r->anchored_position; }, [r](glm::vec2 p) { r->anchored_position = p; },
      to, seconds);
}

}  // namespace

float Main_Layer::TabX(int page, int tab) {
  if (page < 0 || page >= kPages || tab < 0 || tab >= kPages) return 0.0f;
  return kTabX[page][tab];
}

void Main_Layer::OnStart() {
  _State = Layer_State::Layer_Title;
  // StripX(2) is 0, so the Title page is the strip's middle; at the default width of 1080, page 0
  // puts the strip at 2160 and page 4 at -2160.
  if (Strip) Strip->anchored_position.x = StripX(2);
  for (int tab = 0; tab < kPages; ++tab)
    if (auto* rect = Rect(Bttns[static_cast<size_t>(tab)]))
      rect->anchored_position.x = TabX(2, tab);
  // The tabs are placed at once, while the Title icon rises in a tween; its x of 0 equals TabX(2,
  // 2).
  if (auto* icon = Rect(Icons[2]))
    MoveRect(*icon, {0.0f, offsetPosY}, MoveSpeed).SetIgnoreTimeScale();
  if (Main_Manager* hub = Main_Manager::inst.Get()) {
    hub->SupplyBoxPop_On();
    hub->RateUs_Pop_On();
  }
  const Data_Manager* data = Data_Manager::inst.Get();
  // Comes last, so that the change to the Challenge page starts from the Title layout set above.
  if (data && data->Select_Part > kLeagueParts) Select_Challenge_Layer();
}

void Main_Layer::SetLayerState(Layer_State state, bool init) {
  _State = state;
  switch (state) {
    case Layer_State::Layer_Shop:
      return Select_Shop_Layer(init);
    case Layer_State::Layer_Deck:
      return Select_Deck_Layer(init);
    case Layer_State::Layer_Title:
      return Select_Title_Layer();
    case Layer_State::Layer_Challenge:
      return Select_Challenge_Layer();
    case Layer_State::Layer_Setting:
      return Select_Setting_Layer();
  }
}

void Main_Layer::Select_Shop_Layer(bool init) {
  ChangePage(0, init);
}
void Main_Layer::Select_Deck_Layer(bool init) {
  ChangePage(1, init);
}
void Main_Layer::Select_Title_Layer() {
  ChangePage(2, false);
}
void Main_Layer::Select_Challenge_Layer() {
  ChangePage(3, false);
}
void Main_Layer::Select_Setting_Layer() {
  ChangePage(4, false);
}

// Changes the page first and then scrolls the shop to a section; a value of i outside 0 to 4 opens
// the shop without scrolling.
void Main_Layer::FocusShop_Item(int i) {
  Select_Shop_Layer(true);
  const Shop_Manager* shop = Shop_Manager::inst.Get();
  Scroll_Shop* scroll = shop ? shop->shop_Scroll.Get() : nullptr;
  if (!scroll) return;
  if (i == 0) scroll->Move_Gold();
  if (i == 1) scroll->Move_Dia();
  if (i == 2) scroll->Move_PremiumBox();
  if (i == 3) scroll->Move_Energy();
  if (i == 4) scroll->Move_VIP();
}

void Main_Layer::ChangePage(int page, bool init) {
  Main_Manager* hub = Main_Manager::inst.Get();
  CardDeck_Ctr* grid = hub ? hub->CardDeck_Ctr.Get() : nullptr;
  // Stands before the MainScroll check, so card editing ends even when the page change itself is
  // refused.
  if (grid && grid->Edit) grid->SetUnEditMode();
  if (hub && !hub->MainScroll) return;
  // This is the one use of init: it returns the deck list to its top, and the other pages ignore
  // it.
  if (page == 1 && init && grid && grid->Scroll_Deck) grid->Scroll_Deck->ToTop();
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_Button_Btn();
  if (page == 1 && hub) hub->Notice_Deck_Off();
  if (BodyScroll) BodyScroll->SelectIdx = page;
  _State = static_cast<Layer_State>(page);

  if (Strip) {
    // The callback runs later, so it goes through a handle and does nothing if the layer is gone
    // by then.
    const engine::Handle<Main_Layer> self(this);
    MoveRect(*Strip, {StripX(page), Strip->anchored_position.y}, MoveSpeed)
        .SetEase(engine::tween::Ease::kOutExpo)
        .SetIgnoreTimeScale()
        .OnComplete(this, [self] {
          if (Main_Layer* layer = self.Get()) layer->MoveComplate();
        });
  }
  for (int tab = 0; tab < kPages; ++tab) {
    const bool selected = tab == page;
    const auto t = static_cast<size_t>(tab);
    if (engine::Object* button = Bttns[t].Get()) {
      if (auto* rect = button->GetComponent<engine::RectTransform>())
        MoveRect(*rect, {TabX(page, tab), rect->anchored_position.y}, MoveSpeed)
            .SetEase(engine::tween::Ease::kOutExpo)
            .SetIgnoreTimeScale();
      const glm::vec3 s = button->LocalScale();
      engine::Object* b = button;
      // Animates the width alone: the setter writes x and puts back the y and z read before the
      // tween began.
      engine::tween::To(
          *button, [b] { return b->LocalScale().x; },
          [b, s](float x) {
            b->SetLocalScale({x, s.y, s.z});
          },
          selected ? kTabScale : 1.0f, MoveSpeed)
          .SetEase(engine::tween::Ease::kOutExpo)
          .SetIgnoreTimeScale();
    }
    if (engine::Object* icon = Icons[t].Get()) {
      icon->SetLocalScale(glm::vec3(selected ? kTabScale : 1.0f));
      if (auto* rect = icon->GetComponent<engine::RectTransform>())
        MoveRect(*rect, {TabX(page, tab), selected ? offsetPosY : 0.0f}, MoveSpeed)
            .SetEase(engine::tween::Ease::kOutExpo)
            .SetIgnoreTimeScale();
    }
  }
  // Page 0 sends the marker to -400, page 3 to 200 and page 4 to 400.
  if (auto* marker = Rect(Bottom_Select))
    MoveRect(*marker, {MarkerX(page), marker->anchored_position.y}, MoveSpeed).SetIgnoreTimeScale();
}

// Runs from the strip tween's completion and reads the page from _State, which ChangePage set
// before starting the slide.
void Main_Layer::MoveComplate() {
  const int page = static_cast<int>(_State);
  if (Main_Manager* hub = Main_Manager::inst.Get(); hub && hub->CardDeck_Ctr)
    hub->CardDeck_Ctr->Select_Off();
  // Off_Shop is called on arrival at each page but the shop, whether or not the shop was the page
  // left.
  if (Shop_Manager* shop = Shop_Manager::inst.Get())
    page == 0 ? shop->Tab_Shop() : shop->Off_Shop();
  for (int tab = 0; tab < kPages; ++tab)
    if (engine::Object* button = Bttns[static_cast<size_t>(tab)].Get()) {
      const glm::vec3 s = button->LocalScale();
      // The tween works towards kTabScale, 1.4, while this writes SelectScale, 1.43 by default, to
      // the chosen tab and 1 to the others.
      button->SetLocalScale({tab == page ? SelectScale : 1.0f, s.y, s.z});
    }
  // ScrollRectSnap sets this flag when it asks for a page and ignores drags while it is set, so
  // without this line swiping would stay blocked after the first swipe.
  if (BodyScroll) BodyScroll->Moveing = false;
}

// Jumps to the shop or the deck and ignores other pages. Tabs, icons and marker keep their places,
// and MoveComplate is not called.
void Main_Layer::SetLayerState_Quick(int idx) {
  if (idx != 0 && idx != 1) return;
  if (BodyScroll) BodyScroll->SelectIdx = idx;
  _State = static_cast<Layer_State>(idx);
  if (Strip) {
    // A tween still running would overwrite the position set on the next line.
    engine::tween::Kill(*Strip);
    Strip->anchored_position.x = StripX(idx);
  }
}
