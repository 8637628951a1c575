// The Deck page and the card popups with a collection of every kind (owned at several levels,
// ready to level up, at the highest level, not found yet), to look at while working on them:
//   morvandel-card-gallery [--screen S] [--card N] [--scroll PX] [--lang 0-3] [--screenshot F]
// with S one of title, preview, deck, select, edit, drag, bubble, info, flip, inactive, data,
// levelup, result.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "cards/CardDeck_Ctr.h"
#include "cards/CardInfo_Pop.h"
#include "cards/Card_Deck.h"
#include "cards/Cards_View.h"
#include "cards/Deck.h"
#include "cards/Scroll_Deck.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Widgets.h"
#include "gallery/Showcase.h"
#include "lobby/LanguageManager.h"
#include "lobby/Lobby_View.h"
#include "lobby/Main_Manager.h"
#include "lobby/pages/Main_Layer.h"

namespace {

// Must run before BuildLobby, so that the lobby finds the tables, the player and the texts in
// place. The collection is fixed, so two runs show the same cards.
void Managers(engine::World& world, int language) {
  engine::Object& managers = world.CreateObject("Managers");
  auto& data = managers.AddComponent<Data_Manager>();
  auto& player = managers.AddComponent<Player_Manager>();
  auto& text = managers.AddComponent<LanguageManager>();
  text.GetSheetData();
  const platform::SystemLanguage languages[] = {
      platform::SystemLanguage::English, platform::SystemLanguage::Korean,
      platform::SystemLanguage::Japanese, platform::SystemLanguage::ChineseTraditional};
  // Out-of-range numbers are clamped: -1 gives English and 9 gives Traditional Chinese. The
  // language is set before the font is chosen for it.
  text.language = languages[std::clamp(language, 0, 3)];
  text.setCurrentFont();
  // Without the file the card table is simply not filled, and Stage then opens no card popup. A
  // file that isn't valid JSON throws here, unlike a missing one.
  if (const auto table = engine::Assets::ReadFile("tables/Tower_Info.json"))
    data.SetData_Common_TowerInfo(nlohmann::json::parse(*table));
  player.SetDefaultInfo();
  player.Gold = 25000;
  // A collection of every kind: {level, copies} by card index; level 0 is not owned.
  constexpr int kCards[30][2] = {
      {3, 5}, {1, 2}, {5, 20}, {2, 1},  {1, 0}, {15, 40}, {3, 4}, {4, 12}, {0, 0}, {3, 0},
      {0, 1}, {5, 9}, {0, 0},  {6, 30}, {5, 2}, {0, 0},   {7, 3}, {0, 0},  {0, 0}, {8, 20},
      {0, 0}, {0, 0}, {0, 0},  {7, 0},  {0, 0}, {0, 0},   {0, 0}, {0, 0},  {0, 0}, {0, 0}};
  // The loop runs over the player's cards, not the table, so UserCard may hold at most 30 entries
  // and a new kind of card needs a new row. Card 2, the default of --card, gets level 5 and 20
  // copies.
  for (size_t i = 0; i < player.UserCard.size(); ++i) {
    player.UserCard[i].Level = kCards[i][0];
    player.UserCard[i].Count = kCards[i][1];
  }
  player.Deck_1 = {0, 1, 101, 200, 4};
}

// Steps the world by fixed sixtieths without waiting for real time: 30 frames advance it by half a
// second.
void Frames(engine::World& world, int n) {
  for (int i = 0; i < n; ++i) world.Tick(1.0 / 60);
}

// Brings the lobby to the named screen by calling what its controls lead to, ticking in between so
// that pages and popups can open. A name that no branch matches ends on the Deck page, just as
// "deck" does.
void Stage(engine::World& world, const std::string& screen, int card, float scroll) {
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub) return;
  if (screen == "preview") {
    // The deck preview as the league map shows it, on a panel of its own.
    engine::Object* popups = hub->Popup(lobby_popup::kCardInfo)->Parent();
    engine::Image& panel = engine::kit::Panel(*popups, {0.0f, -200.0f}, {900.0f, 420.0f});
    BuildDeckPreview(panel.object(), 760.0f);
    Frames(world, 30);
    return;
  }
  // The title screen is the lobby as it opens, so it is the one name here that doesn't switch to
  // the Deck page.
  if (hub->Main_Layer && screen != "title")
    hub->Main_Layer->SetLayerState(Layer_State::Layer_Deck, true);
  Frames(world, 30);
  CardDeck_Ctr* grid = hub->CardDeck_Ctr.Get();
  Card_Deck* cell = grid ? grid->Cell(card) : nullptr;
  const Data_Manager* data = Data_Manager::inst.Get();
  // Stays null for an index outside the table, and the popup branches below all test it. The size
  // is cast to int so that it compares with the signed index.
  const core::Tower_Info* info = data && card >= 0 && card < int(data->TowerInfo_List.size())
                                     ? data->TowerInfo_List[card].get()
                                     : nullptr;
  if (grid && grid->Scroll_Deck && scroll > 0) grid->Scroll_Deck->CentterItem(scroll);
  if (screen == "select" && cell) cell->Select_CardDeck();
  // Dragging starts from the edit state, so both names take this step; the next block then moves
  // the card.
  if ((screen == "edit" || screen == "drag") && cell) cell->UseCard();
  if (screen == "drag" && cell) {
    // Half-way onto the second deck card.
    Frames(world, 20);
    // Moves the cell's own rectangle directly, with no pointer involved, after 20 frames for the
    // edit state to set in.
    if (auto* rect = cell->object().GetComponent<engine::RectTransform>())
      rect->anchored_position = {250.0f, 420.0f};
  }
  if (screen == "bubble" && hub->Deck_Panel) hub->Deck_Panel->OnKessrinScoreInfo();
  // The flip needs the info popup open first, so it shares this step, then waits 20 frames, a
  // third of a second, before turning the card.
  if ((screen == "info" || screen == "flip") && info) hub->CardInfo_Pop_On(*info, false);
  if (screen == "flip") {
    Frames(world, 20);
    if (engine::Object* popup = hub->Popup(lobby_popup::kCardInfo))
      popup->GetComponent<CardInfo_Pop>()->SelectCardView();
  }
  if (screen == "inactive" && info) hub->CardInfo_InactivePop_On(*info);
  if (screen == "data" && info) hub->CardInfo_DataPop_On(*info);
  // Both names start the same sequence. They differ only in how long main lets a screenshot run go
  // on: 200 frames catch it during the level-up, 480 at its result.
  if ((screen == "levelup" || screen == "result") && info) {
    const auto* player = Player_Manager::inst.Get();
    const int level = player->UserCard[card].Level;
    hub->CardLevelUp_Success(info->Type, level, 4, 1500, false);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  std::string screen = "deck";
  int frames = 0;
  int language = 0;
  int card = 2;
  float scroll = 0;
  CLI::App cli{"The Deck page and the card popups."};
  cli.add_option("--screenshot", screenshot, "Save a frame as this PNG");
  cli.add_option("--frames", frames, "Quit after this many frames");
  cli.add_option("--screen", screen,
                 "title, preview, deck, select, edit, drag, bubble, info, flip, inactive, data, "
                 "levelup, result");
  cli.add_option("--card", card, "The card index the screen shows");
  cli.add_option("--scroll", scroll, "How far down the Deck page is scrolled");
  cli.add_option("--lang", language, "0 English, 1 Korean, 2 Japanese, 3 Traditional Chinese");
  CLI11_PARSE(cli, argc, argv);
  // Applies only when no count was passed with the screenshot. The result screen needs the longer
  // run because the level-up plays out before it.
  if (!screenshot.empty() && frames == 0) frames = screen == "result" ? 480 : 90;
  if (screen == "levelup" && frames == 90) frames = 200;

  return RunShowcase({screenshot, frames}, [language, screen, card, scroll](engine::World& world) {
    Managers(world, language);
    BuildLobby(world, {.battle_scene = [](int) { return -1; }});
    // A few frames let the new lobby start up before Stage looks for its manager, layers and
    // cells.
    Frames(world, 5);
    Stage(world, screen, card, scroll);
  });
}
