// The long lists of the Shop and Deck pages share their drags with the page strip: an upright
// drag scrolls the list, a sideways one turns the page, and sideways movement weighs less.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "engine/ui/ScrollView.h"
#include "lobby/pages/Main_Layer.h"
#include "lobby/pages/ScrollRectSnap.h"
#include "lobby/pages/Scroll_Item.h"

namespace {

TEST(Scroll_ItemRule, SidewaysMovementCountsForLessThanUprightMovement) {
  struct Case {
    glm::vec2 to;  // from a press at the origin
    bool upright;
  } cases[] = {
      {{0, -30}, true},                         // straight down
      {{100, 50}, true},                        // more sideways than upright, yet the list's
      {{-100, -41}, true}, {{100, 40}, false},  // even weights: the strip's
      {{100, 39}, false},  {{-300, 0}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Scroll_Item::IsUpright({0, 0}, c.to), c.upright) << c.to.x << "," << c.to.y;
}

class Scroll_ItemTest : public LobbyFixture {
 protected:
  void ShowShop() {
    Build();
    hub->Main_Layer->Select_Shop_Layer(true);
    Frames(0.5);
    ASSERT_EQ(hub->Main_Layer->_State, Layer_State::Layer_Shop);
    list = Find("Shop_Scroll");
    ASSERT_TRUE(list);
    item = list->GetComponent<Scroll_Item>();
    ASSERT_TRUE(item);
    content = list->GetComponent<engine::ScrollView>()->Content();
  }
  float ListY() const { return content->anchored_position.y; }

  engine::Object* list = nullptr;
  Scroll_Item* item = nullptr;
  engine::RectTransform* content = nullptr;
};

TEST_F(Scroll_ItemTest, EachLongListOfAPageIsWiredToTheStrip) {
  Build();
  for (const auto& [name, page] : {std::pair{"Shop_Scroll", Layer_State::Layer_Shop},
                                   std::pair{"Deck_Scroll", Layer_State::Layer_Deck}}) {
    const Scroll_Item* wired = Find(name)->GetComponent<Scroll_Item>();
    ASSERT_TRUE(wired) << name;
    EXPECT_EQ(wired->LayerIndex, static_cast<int>(page));
    EXPECT_EQ(wired->BodyScroll.Get(), hub->Main_Layer->BodyScroll.Get());
    EXPECT_EQ(wired->ScrollRect.Get(), Find(name)->GetComponent<engine::ScrollView>());
  }
}

TEST_F(Scroll_ItemTest, ASlantedDragScrollsTheListAndTheStripStaysOnItsPage) {
  ShowShop();
  Main_Layer& layer = *hub->Main_Layer;
  const glm::vec2 at = Where("Shop_Scroll");
  const float before = ListY();
  // More sideways than upright: the list's all the same.
  Swipe(at, at + glm::vec2(-120.0f, 70.0f));
  EXPECT_NE(ListY(), before);
  EXPECT_TRUE(item->bBody);
  EXPECT_EQ(layer._State, Layer_State::Layer_Shop);
  EXPECT_FLOAT_EQ(layer.Strip->anchored_position.x, layer.StripX(0));
  EXPECT_FALSE(layer.BodyScroll->Moveing);
}

TEST_F(Scroll_ItemTest, AFlatDragTurnsThePageAndLeavesTheListWhereItWas) {
  ShowShop();
  Main_Layer& layer = *hub->Main_Layer;
  const glm::vec2 at = Where("Shop_Scroll");
  const float before = ListY();
  Swipe(at, at + glm::vec2(-400.0f, 60.0f));
  EXPECT_FALSE(item->bBody);
  EXPECT_FLOAT_EQ(ListY(), before);
  // The list scrolls again once the finger is up.
  EXPECT_TRUE(list->GetComponent<engine::ScrollView>()->Enabled());
  Frames(0.5);
  EXPECT_EQ(layer._State, Layer_State::Layer_Deck);
  EXPECT_FLOAT_EQ(layer.Strip->anchored_position.x, layer.StripX(1));

  // A short flat drag on the Deck list settles the strip back on the Deck page.
  const glm::vec2 deck = Where("Deck_Scroll");
  Swipe(deck, deck + glm::vec2(100.0f, 0.0f));
  Frames(0.5);
  EXPECT_EQ(layer._State, Layer_State::Layer_Deck);
  EXPECT_FLOAT_EQ(layer.Strip->anchored_position.x, layer.StripX(1));
  EXPECT_FALSE(layer.BodyScroll->Moveing);
}

TEST_F(Scroll_ItemTest, AnUprightDragThatEndsPutsTheStripBackAtOnce) {
  ShowShop();
  Main_Layer& layer = *hub->Main_Layer;
  layer.Strip->anchored_position.x += 40.0f;  // left off its page, say by a tab's slide
  const glm::vec2 at = Where("Shop_Scroll");
  Swipe(at, at + glm::vec2(0.0f, 200.0f));
  EXPECT_FLOAT_EQ(layer.Strip->anchored_position.x, layer.StripX(0));
  EXPECT_EQ(layer._State, Layer_State::Layer_Shop);
  EXPECT_TRUE(layer.BodyScroll->scrollupdate);  // the strip kept still through it

  // While a swipe's page change runs, the list keeps its own upright drags only.
  layer.BodyScroll->Moveing = true;
  const float before = ListY();
  Swipe(at, at + glm::vec2(-400.0f, 10.0f));
  EXPECT_FLOAT_EQ(ListY(), before);
  EXPECT_EQ(layer._State, Layer_State::Layer_Shop);
}

}  // namespace
