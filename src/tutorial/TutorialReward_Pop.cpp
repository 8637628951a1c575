/*
 * Grants the starter cards once per profile and shows them in the popup. SetTutorialPopup marks
 * the profile, turns the unit types into card indices in indexTower, and gives that list to
 * ShowCards for display and to DBHelper for saving, before it refreshes the lobby. Closing is
 * passed on to Main_Manager.
 */
#include "tutorial/TutorialReward_Pop.h"

#include "cards/Card_Text.h"
#include "cards/Deck.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/Main_Manager.h"
#include "lobby/map/Lobby_Catalog.h"
#include "online/DBHelper.h"

bool TutorialReward_Pop::RewardDue() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player && player->Tutorial && player->TutorialReward && !player->TutorialGetReward;
}

void TutorialReward_Pop::SetTutorialPopup() {
  Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!player || !data || player->TutorialGetReward) return;
  // Marked before the work starts, so a repeated call returns above and neither rebuilds the list
  // nor saves again.
  player->TutorialGetReward = true;
  indexTower.clear();
  // Entry i belongs to kStarterCards[i], and ShowCards pairs it with picture i and name i, so the
  // order must be kept.
  for (Tower_Type type : kStarterCards) indexTower.push_back(data->FindTowerDevelopIdx(type));
  ShowCards();
  if (DBHelper* db = DBHelper::inst.Get()) db->Save_TutorialGetReward(indexTower);
  // The grant is part of the lobby's start: the collection, the owned count and the Kessrin
  // score show the six cards at once, not after the next lobby start.
  if (Main_Manager* hub = Main_Manager::inst.Get()) {
    hub->RefreshCardDeck();
    if (hub->Deck_Panel) hub->Deck_Panel->Refresh_CardData();
  }
}

void TutorialReward_Pop::ShowCards() {
  engine::TextureStore* store = engine::TextureStore::Instance();
  for (size_t i = 0; i < Ig_Cards.size() && i < indexTower.size(); ++i) {
    engine::Image* picture = Ig_Cards[i].Get();
    // A negative index is skipped without shifting the others: its slot stays hidden as built, and
    // later cards keep their places.
    if (!picture || indexTower[i] < 0) continue;
    if (store) picture->SetSprite(store->Get(lobby_catalog::CardImage(indexTower[i])));
    picture->object().SetActive(true);
    if (i < Tx_Names.size())
      if (engine::Text* name = Tx_Names[i].Get()) name->SetPlainText(CardNameAt(indexTower[i]));
  }
}

void TutorialReward_Pop::CloseButton() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->TutorialReward_Pop_Off();
}
