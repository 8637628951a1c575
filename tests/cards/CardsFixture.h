#pragma once
// The lobby with the shipped card table, on its Deck page, and a save facade that records the
// deck slots it is asked to write: for tests that tap, drag and read the card pages.

#include <nlohmann/json.hpp>

#include "../data/Profile_Fixture.h"
#include "../lobby/LobbyFixture.h"
#include "cards/CardDeck_Ctr.h"
#include "cards/Card_Deck.h"
#include "cards/Cards_View.h"
#include "engine/assets/Assets.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LanguageManager.h"
#include "lobby/pages/Main_Layer.h"

class CardsFixture : public LobbyFixture {
 protected:
  CardsFixture() {
    const auto table = engine::Assets::ReadFile("tables/Tower_Info.json");
    EXPECT_TRUE(table && data->SetData_Common_TowerInfo(nlohmann::json::parse(*table)));
    saves = &world.CreateObject("Saves").AddComponent<Recorded_Saves>();
    world.CreateObject("LanguageManager").AddComponent<LanguageManager>().GetSheetData();
    player->SetSaves(saves);
  }

  // Builds the lobby and shows the Deck page.
  void OpenDeckPage() {
    Build();
    hub->Main_Layer->SetLayerState(Layer_State::Layer_Deck, true);
    Frames(0.6);
    grid = hub->CardDeck_Ctr.Get();
    ASSERT_TRUE(grid);
  }
  Card_Deck& Cell(int card) {
    Card_Deck* cell = grid->Cell(card);
    EXPECT_TRUE(cell) << card;
    return *cell;
  }
  static glm::vec2 Centre(const engine::Object& object) {
    glm::vec2 corners[4];
    object.GetComponent<engine::RectTransform>()->CanvasCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }
  // A tap on a card's picture, clear of the buttons a selected card shows, then the time the
  // page takes to bring it into view.
  void TapCard(int card) {
    Tap(Centre(Cell(card).object()) + glm::vec2(0.0f, 80.0f));
    Frames(0.8);
  }
  void TapButton(const engine::Object* button) {
    ASSERT_TRUE(button && button->ActiveInHierarchy());
    Tap(Centre(*button));
  }
  void TapButton(const engine::Handle<engine::Object>& button) { TapButton(button.Get()); }
  std::vector<int> DeckTypes() const { return player->Deck_1; }

  Recorded_Saves* saves = nullptr;
  CardDeck_Ctr* grid = nullptr;
};
