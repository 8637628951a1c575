// The first lobby after a finished lesson, signed in to the game's own server: the six starter
// cards are granted once, stored, and on the Cards page at once.

#include <gtest/gtest.h>

#include <fstream>

#include "../online/GameManagersWorld.h"
#include "cards/CardDeck_Ctr.h"
#include "cards/Card_Deck.h"
#include "cards/Deck.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LanguageManager.h"
#include "lobby/Lobby_View.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "platform/Preferences.h"
#include "tutorial/TutorialReward_Pop.h"

namespace {

using nlohmann::json;

using StarterReward = GameManagersWorld;

TEST_F(StarterReward, TheCardsPageShowsTheStarterCardsWithoutARebuild) {
  auto signin = db->Signin_Anonymity();
  ASSERT_TRUE(TickUntil([&] { return signin->Done(); }));
  player->SetDefaultInfo();
  player->Tutorial = player->TutorialReward = true;
  player->UserName = "Tester";
  player->ChangeUserName = true;
  auto record = db->SaveUserData();
  ASSERT_TRUE(TickUntil([&] { return record->Done(); }));
  const int owned_before = player->GetPossession_CardCount();
  const int veer = data->FindTowerDevelopIdx(Tower_Type::Tower_10);
  ASSERT_EQ(player->UserCard[size_t(veer)].Level, 0) << "a new record has no Veer";

  BuildLanguageManager(world);
  BuildLobbyServices(world);
  BuildLobby(world, {.battle_scene = [](int) { return -1; }});
  Main_Manager* hub = nullptr;
  ASSERT_TRUE(TickUntil([&] {
    hub = Main_Manager::inst.Get();
    return hub && hub->PopupActive(lobby_popup::kTutorialReward);
  }));
  EXPECT_TRUE(player->TutorialGetReward);
  // Each picture is named under it, in the player's language: the last one is Veer.
  auto* pop = hub->Popup(lobby_popup::kTutorialReward)->GetComponent<TutorialReward_Pop>();
  ASSERT_TRUE(pop);
  ASSERT_EQ(pop->Tx_Names.size(), std::size(TutorialReward_Pop::kStarterCards));
  for (const auto& name : pop->Tx_Names) EXPECT_FALSE(name->GetText().empty());
  EXPECT_EQ(pop->Tx_Names.back()->GetText(), "Veer");

  const Card_Deck* cell = CardDeck_Ctr::inst ? CardDeck_Ctr::inst->Cell(veer) : nullptr;
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->Owned());
  EXPECT_EQ(cell->Tx_Level->GetText(), "Lv.3");
  ASSERT_TRUE(hub->Deck_Panel);
  EXPECT_EQ(player->GetPossession_CardCount(), owned_before + 1);
  EXPECT_EQ(hub->Deck_Panel->Tx_Possess->GetText(),
            std::to_string(owned_before + 1) + " / " + std::to_string(data->Max_CardCount));
  // The Kessrin score counts Veer's level 3 from now on, not from the next lobby start.
  EXPECT_EQ(data->Goal_AddHp, data->Get_AddHp());

  // Closing grants nothing more, and the server holds what the lobby shows.
  const auto cards = player->UserCard;
  hub->TutorialReward_Pop_Off();
  ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));
  EXPECT_EQ(player->UserCard[size_t(veer)].Count, cards[size_t(veer)].Count);
  EXPECT_TRUE(db->FlushSessionFile());
  std::ifstream in(Firebase_Manager::SessionFile());
  const json stored = Stored(db->UserId(), json::parse(in)["token"], "");
  EXPECT_EQ(stored["UserCard"][veer]["Level"], 3);
  EXPECT_EQ(stored["TutorialGetReward"], true);
}

}  // namespace
