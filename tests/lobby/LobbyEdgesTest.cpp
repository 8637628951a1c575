// What stands at the sides of the lobby keeps clear of the screen's edges: the captions of the
// side buttons, the marker of the first and the last tab, and the outer cards of the deck row.

#include <gtest/gtest.h>

#include <algorithm>

#include "../cards/CardsFixture.h"
#include "engine/ui/Text.h"

namespace {

class LobbyEdges : public CardsFixture {
 protected:
  // The canvas x range an object covers.
  static glm::vec2 Span(const engine::Object& object) {
    glm::vec2 c[4];
    object.GetComponent<engine::RectTransform>()->CanvasCorners(c);
    float lo = c[0].x, hi = c[0].x;
    for (const glm::vec2& p : c) {
      lo = std::min(lo, p.x);
      hi = std::max(hi, p.x);
    }
    return {lo, hi};
  }
  // Fails when the object comes nearer to either side of the screen than the margin.
  void ExpectInside(const engine::Object& object, const std::string& what) {
    const glm::vec2 screen = Span(*hub->MainBottom);  // the tab bar spans the screen
    const glm::vec2 span = Span(object);
    EXPECT_GE(span.x, screen.x + kMargin) << what;
    EXPECT_LE(span.y, screen.y - kMargin) << what;
  }
  static constexpr float kMargin = 8.0f;
};

TEST_F(LobbyEdges, SideCaptionsTabMarkerAndDeckRowStayOnScreen) {
  player->UserCard[9] = {1, 1, 5};  // a card outside the deck, ready to level up
  Build();
  Frames(0.6);  // the home page
  hub->Emergency_Btn->SetActive(true);
  Frame();
  for (const char* name : {"Dayily_Mission_Button", "Star_Achive_Title", "Emergency_Button"}) {
    engine::Object* button = Find(name);
    ASSERT_TRUE(button) << name;
    std::vector<engine::Text*> captions;
    button->GetComponentsInChildren(captions);
    ASSERT_EQ(captions.size(), 1u) << name;
    ExpectInside(captions[0]->object(), name);
    const engine::TextLayoutResult& layout = captions[0]->Layout();
    EXPECT_TRUE(layout.fits && !layout.truncated) << name;
    // Lines break only between words.
    const std::string& text = captions[0]->GetText();
    EXPECT_LE(layout.lines.size(), size_t(std::count(text.begin(), text.end(), ' ') + 1)) << text;
  }

  for (const Layer_State page : {Layer_State::Layer_Shop, Layer_State::Layer_Setting}) {
    hub->Main_Layer->SetLayerState(page, true);
    Frames(1.0);
    ExpectInside(*hub->Main_Layer->Bottom_Select, "tab marker " + std::to_string(int(page)));
  }

  hub->Main_Layer->SetLayerState(Layer_State::Layer_Deck, true);
  Frames(1.0);
  grid = hub->CardDeck_Ctr.Get();
  ASSERT_TRUE(grid);
  for (int slot : {0, 4}) {
    const engine::Object& card = *grid->DeckTrans_List[size_t(slot)];
    ExpectInside(card, "deck slot " + std::to_string(slot));
  }
  // The placed card's deck row wobbles: its outer cards stay on screen while they do.
  TapCard(9);
  TapButton(Cell(9).Use_Bttn);
  for (int frame = 0; frame < 40; ++frame) {
    Frame();
    for (int card : {player->Deck_1.front(), player->Deck_1.back()}) {
      const int index = data->FindTowerDevelopIdx(static_cast<Tower_Type>(card));
      ExpectInside(Cell(index).object(), "wobbling deck card " + std::to_string(index));
    }
  }
}

}  // namespace
