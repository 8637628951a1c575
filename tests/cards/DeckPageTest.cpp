#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/Deck.h"
#include "cards/Deck_Info.h"
#include "cards/Scroll_Deck.h"

namespace {

class DeckPageTest : public CardsFixture {
 protected:
  // Cards 0 to 4 in the deck, 6, 9 and 20 owned besides, the rest not owned.
  void SetUpCollection() {
    for (auto& card : player->UserCard) card.Level = card.Count = 0;
    for (int owned : {0, 1, 2, 3, 4, 6, 9, 20}) player->UserCard[owned] = {0, 2, 1};
    player->Deck_1 = {0, 1, 2, 3, 4};
  }
  glm::vec2 At(int card) {
    return Cell(card).object().GetComponent<engine::RectTransform>()->anchored_position;
  }
};

TEST_F(DeckPageTest, TheGridShowsTheDeckInItsSlotsThenOwnedCardsThenTheDividerThenTheRest) {
  SetUpCollection();
  OpenDeckPage();
  for (int slot = 0; slot < 5; ++slot) {
    Card_Deck& card = Cell(slot);
    EXPECT_TRUE(card.Deck) << slot;
    EXPECT_EQ(card.object().Parent(), &grid->object());
    EXPECT_EQ(At(slot),
              grid->DeckTrans_List[slot]->GetComponent<engine::RectTransform>()->anchored_position);
  }
  // The three owned cards outside the deck, in card order, then the 22 not owned.
  EXPECT_EQ(At(6), glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(At(9), glm::vec2(240.0f, 0.0f));
  EXPECT_EQ(At(20), glm::vec2(480.0f, 0.0f));
  EXPECT_FLOAT_EQ(grid->Line->GetComponent<engine::RectTransform>()->anchored_position.y, -400.0f);
  EXPECT_TRUE(grid->Line->ActiveSelf());
  EXPECT_EQ(At(5), glm::vec2(0.0f, -480.0f));
  EXPECT_EQ(At(7), glm::vec2(240.0f, -480.0f));
  EXPECT_EQ(At(29), glm::vec2(240.0f, -480.0f - 5 * 360.0f));
  EXPECT_EQ(Cell(5).Tx_Level->GetText(), "Lv.0");
  EXPECT_FALSE(Cell(5).CountGage->ActiveSelf());  // not owned: no gauge

  // Every card owned: no divider.
  for (auto& card : player->UserCard) card.Level = 1;
  grid->Refresh_Deck();
  EXPECT_FALSE(grid->Line->ActiveSelf());
}

// The level-up button of a selected card reads its whole price, not a cut-off one.
TEST_F(DeckPageTest, ACardReadyToLevelUpShowsItsWholePriceOnItsButton) {
  SetUpCollection();
  player->UserCard[6] = {1, 1, 2};  // Rook at level 1 with the two copies it needs
  OpenDeckPage();
  TapCard(6);
  Card_Deck& card = Cell(6);
  ASSERT_TRUE(card.Upgrade_Bttn->ActiveSelf());
  EXPECT_EQ(card.Tx_Price->GetText(), "100");
  std::vector<engine::Text*> texts;
  card.Upgrade_Bttn->GetComponentsInChildren(texts);
  ASSERT_FALSE(texts.empty());
  for (engine::Text* text : texts) {
    const engine::TextLayoutResult& layout = text->Layout();
    EXPECT_TRUE(layout.fits && !layout.truncated) << text->GetText();
  }
}

TEST_F(DeckPageTest, ACardIsPutIntoItsDeckSlotByATapOnTheDeckCardAndTheSlotIsSaved) {
  SetUpCollection();
  OpenDeckPage();
  TapCard(6);
  Card_Deck& chosen = Cell(6);
  EXPECT_TRUE(chosen.Select);
  EXPECT_TRUE(chosen.Use_Bttn->ActiveSelf());
  TapCard(6);  // a second tap changes nothing
  EXPECT_TRUE(chosen.Select);

  TapButton(chosen.Use_Bttn);
  Frames(0.3);
  EXPECT_TRUE(grid->Edit);
  EXPECT_FALSE(hub->MainScroll);
  EXPECT_FALSE(Cell(9).object().ActiveSelf());  // only the deck and the chosen card show
  EXPECT_TRUE(Cell(2).Shaking());
  EXPECT_FALSE(grid->DeckButtonsEnabled());

  TapCard(2);
  EXPECT_EQ(DeckTypes(), (std::vector<int>{0, 1, 100, 3, 4}));  // the slot of the card replaced
  EXPECT_EQ(saves->calls, std::vector<std::string>{"Deck 0 2"});
  EXPECT_FALSE(grid->Edit);
  EXPECT_TRUE(hub->MainScroll);
  EXPECT_TRUE(Cell(6).Deck);
  EXPECT_FALSE(Cell(2).Deck);
  EXPECT_FALSE(Cell(2).Shaking());
  EXPECT_EQ(At(2), glm::vec2(0.0f, 0.0f));  // back among the owned cards, first in card order
  EXPECT_TRUE(Cell(9).object().ActiveSelf());
}

TEST_F(DeckPageTest, TheChosenCardIsDraggedOntoADeckCardAndADropElsewhereSendsItBack) {
  SetUpCollection();
  OpenDeckPage();
  TapCard(9);
  TapButton(Cell(9).Use_Bttn);
  Frames(0.3);
  const glm::vec2 home = At(9);
  // A drop on empty page: back to where it waits.
  const glm::vec2 from = Centre(Cell(9).object());
  Swipe(from, from + glm::vec2(0.0f, -300.0f));
  Frames(0.3);
  EXPECT_EQ(At(9), home);
  EXPECT_TRUE(grid->Edit);

  // Onto deck card 4: that card lifts while touched, and the drop swaps.
  Swipe(Centre(Cell(9).object()), Centre(Cell(4).object()));
  EXPECT_EQ(DeckTypes(), (std::vector<int>{0, 1, 2, 3, 103}));
  EXPECT_EQ(saves->calls, std::vector<std::string>{"Deck 0 4"});
  EXPECT_FALSE(grid->Edit);
}

TEST_F(DeckPageTest, LeavingThePageOrCancellingEndsTheEditWithoutAChange) {
  SetUpCollection();
  OpenDeckPage();
  TapCard(6);
  TapButton(Cell(6).Use_Bttn);
  Frames(0.3);
  // A tab leaves the page and ends the edit first.
  hub->Main_Layer->SetLayerState(Layer_State::Layer_Title, false);
  Frames(0.5);
  EXPECT_FALSE(grid->Edit);
  EXPECT_TRUE(hub->MainScroll);
  EXPECT_EQ(hub->Main_Layer->_State, Layer_State::Layer_Title);
  EXPECT_EQ(DeckTypes(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(saves->calls.empty());

  hub->Main_Layer->SetLayerState(Layer_State::Layer_Deck, true);
  Frames(0.6);
  TapCard(6);
  TapButton(Cell(6).Use_Bttn);
  Frames(0.3);
  TapButton(grid->eidtCancelButton->Children().back());
  EXPECT_FALSE(grid->Edit);
  EXPECT_TRUE(Cell(9).object().ActiveSelf());
  EXPECT_TRUE(saves->calls.empty());
}

TEST_F(DeckPageTest, DeckButtonsChooseTheDeckThatThePageAndEveryPreviewShow) {
  SetUpCollection();
  player->Deck_2 = {0, 1, 2, 3, 100};  // card 6 is unit type 100
  OpenDeckPage();
  Deck_Info* shown = BuildDeckPreview(hub->object(), 600.0f).GetComponent<Deck_Info>();
  Frame();
  EXPECT_EQ(shown->Shown(), 0);

  TapButton(grid->SelectDeckButtons[1]);
  EXPECT_EQ(player->SelectDeck, 1);
  EXPECT_TRUE(Cell(6).Deck);
  EXPECT_FALSE(Cell(4).Deck);
  EXPECT_EQ(shown->Shown(), 1);
  // Choosing on the preview selects the deck on the page too.
  player->Deck_3 = {0, 1, 2, 3, 103};
  shown->Change_DeckIndex(2);
  EXPECT_EQ(player->SelectDeck, 2);
  EXPECT_TRUE(Cell(9).Deck);
  EXPECT_FALSE(Cell(6).Deck);
  // An unknown deck keeps what a preview shows.
  shown->SetDeckImage(3);
  EXPECT_EQ(shown->Shown(), 2);
}

}  // namespace
