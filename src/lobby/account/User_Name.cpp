/*
 * Copies the profile's name into the Text on its own object, and hides the plate when there is no
 * profile or the name is empty.
 */
#include "lobby/account/User_Name.h"

#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

void User_Name::SetUsername() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (auto* text = object().GetComponent<engine::Text>(); text && player)
    text->SetPlainText(player->UserName);
  if (Plate) Plate->SetActive(player && !player->UserName.empty());
}
