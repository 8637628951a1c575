#include "league/RankEnergy_Pop.h"

#include <string>

#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "league/League_Entry.h"
#include "league/League_Manager.h"
#include "league/League_Tab.h"
#include "league/League_Text.h"
#include "lobby/LoadingPop.h"

namespace {

constexpr int kToastBottom = 2;  // the toast sits low on the screen

}  // namespace

void RankEnergy_Pop::SetPop(int idx) {
  Part = idx;
  if (League_Manager* league = League_Manager::inst.Get()) league->LeagueTimelab_SelectIdx = idx;
  const std::string number = std::to_string(idx);
  if (Tx_PopEx)
    Tx_PopEx->SetText("<color=#00E5FF>PART " + number + " - <" +
                      LeagueText("League_Timelab_Title_" + number) + "></color>\n" +
                      LeagueText("Check_Challenge"));
  object().SetActive(true);
}

void RankEnergy_Pop::Join() {
  Close();
  Player_Manager* player = Player_Manager::inst.Get();
  League_Manager* league = League_Manager::inst.Get();
  if (!player || !league) return;
  if (!Join_LeagueTimelab_Part(*player, *league, Part)) {
    if (LoadingPop* loading = LoadingPop::inst.Get())
      loading->SystemMsg_On(LeagueText("League_No_Energy"), kToastBottom);
    return;
  }
  if (Tab) Tab->SetLayer(League_Layer::League_TimelabMap);
}

void RankEnergy_Pop::Close() {
  object().SetActive(false);
}
