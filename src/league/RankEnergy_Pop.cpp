/*
 * Asks the player to confirm entering a league part. SetPop stores the part and shows the popup;
 * Join then tries to open the entry and leads on to the map view, or to the energy popup when that
 * fails.
 */
#include "league/RankEnergy_Pop.h"

#include <string>

#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "league/League_Entry.h"
#include "league/League_Manager.h"
#include "league/League_Tab.h"
#include "league/League_Text.h"
#include "lobby/Main_Manager.h"

void RankEnergy_Pop::SetPop(int idx) {
  Part = idx;
  // The selection is set on opening, before the player agrees, and the map view later reads its
  // part from it.
  if (League_Manager* league = League_Manager::inst.Get()) league->LeagueTimelab_SelectIdx = idx;
  const std::string number = std::to_string(idx);
  if (Tx_PopEx)
    Tx_PopEx->SetText("<color=#00E5FF>PART " + number + " - <" +
                      LeagueText("League_Timelab_Title_" + number) + "></color>\n" +
                      LeagueText("Check_Challenge"));
  object().SetActive(true);
}

void RankEnergy_Pop::Join() {
  // Closes first, so the popup is gone whichever way the join ends.
  Close();
  Player_Manager* player = Player_Manager::inst.Get();
  League_Manager* league = League_Manager::inst.Get();
  if (!player || !league) return;
  if (!Join_LeagueTimelab_Part(*player, *league, Part)) {
    // Short of energy: the energy popup, where it can be refilled.
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->Energy_Pop_On();
    return;
  }
  // Only after the entry is open, since the map view draws the entry's time and play state.
  if (Tab) Tab->SetLayer(League_Layer::League_TimelabMap);
}

void RankEnergy_Pop::Close() {
  object().SetActive(false);
}
