/*
 * Draws the view of one league part and starts its run. SetLayer fills the view, and HideSet picks
 * the buttons from the Play flag and the reward track; the reward classes call it again after a
 * claim. ChangeScene_League sets Play and asks for it to be saved, then either the save's answer
 * or a timed wait leads to SavePlayState, which writes the battle selection to Data_Manager and
 * changes the scene. BackLayer closes the entry unless a reward question has to come first.
 */
#include "league/League_Timelab_Map.h"

#include <string>

#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "cards/Deck_Info.h"
#include "core/Battle_Types.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/render/TextureStore.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "league/League_Entry.h"
#include "league/League_Manager.h"
#include "league/League_Tab.h"
#include "league/League_Text.h"
#include "league/PartReward_Ctr.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"

namespace {

// Each part's colours: the four tinted parts of the view, then the pattern.
constexpr const char* kPartColors[3][5] = {
    {"#13337B", "#C225FD", "#7700FF", "#412E52", "#6B00B5"},
    {"#7B1366", "#FF6E00", "#9F0093", "#784C35", "#BC6900"},
    {"#3A0033", "#D9054C", "#540019", "#7B1E4C", "#9A002B"},
};

// A colour that does not parse leaves the image as it was.
void Tint(engine::Image* image, const char* html) {
  engine::Color color;
  if (image && engine::ParseHexColor(html, color)) image->SetColor(color);
}

}  // namespace

void League_Timelab_Map::SetColor(int idx) {
  if (idx < 1 || idx > 3) return;
  const auto& colors = kPartColors[idx - 1];
  for (size_t i = 0; i < ChangeColors.size(); ++i) Tint(ChangeColors[i].Get(), colors[i]);
  Tint(Pattern.Get(), colors[4]);
}

void League_Timelab_Map::SetLayer(int part) {
  if (part < 1 || part > 3) return;
  const std::string number = std::to_string(part);
  if (Ig_PartSimbal)
    if (engine::TextureStore* store = engine::TextureStore::Instance())
      Ig_PartSimbal->SetSprite(store->Get("league/part_" + number));
  if (Tx_Title) Tx_Title->SetText(LeagueText("League_Timelab_Title_" + number));
  if (Tx_PartEx) Tx_PartEx->SetText(LeagueText("League_Ex_Part_" + number));
  if (Tx_Noti) Tx_Noti->SetText(LeagueText("League_Noti"));
  const Player_Manager* player = Player_Manager::inst.Get();
  if (Tx_CurrentRecord)
    Tx_CurrentRecord->SetPlainText(
        League_Manager::TimeToString(player ? player->LeagueTimelabData.CurrentTime : 0));
  if (Hide_Play) Hide_Play->SetActive(false);
  // Must come before HideSet, which asks the items whether one is claimable; the other way round
  // it would answer for the part shown before.
  if (RewardCtr) RewardCtr->Set_RewardItem(part);
  HideSet();
  if (Decks) Decks->SetDeckInfo();
  SetColor(part);
}

void League_Timelab_Map::HideSet() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const bool played = player && player->LeagueTimelabData.Play;
  if (Btn_End) Btn_End->SetActive(played);
  if (Play_Btn) Play_Btn->SetActive(!played);
  // Check_NotAcquired is true when nothing is claimable, so true puts the cover on. Without a
  // reward controller the cover stays on too.
  if (Hide_Get) Hide_Get->SetActive(!RewardCtr || RewardCtr->Check_NotAcquired());
}

void League_Timelab_Map::BackLayer() {
  Player_Manager* player = Player_Manager::inst.Get();
  // The question is only for a played entry with a claimable reward. Asking returns with the entry
  // still open and this view still shown; with no lobby to ask, the code goes on and closes the
  // entry.
  if (player && player->LeagueTimelabData.Play && RewardCtr && !RewardCtr->Check_NotAcquired()) {
    if (Main_Manager* lobby = Main_Manager::inst.Get()) {
      lobby->LeagueBackWarringPop_On(1);
      return;
    }
  }
  if (Sound_1_Manager::inst) Sound_1_Manager::inst->S1_Common_Btn();
  League_Manager* league = League_Manager::inst.Get();
  if (player && league) CloseLeagueEntry(*player, *league);
  if (Tab) Tab->SetLayer(League_Layer::League_Timelab);
}

void League_Timelab_Map::OpenRankBoard() {
  if (Sound_1_Manager::inst) Sound_1_Manager::inst->S1_Common_Btn();
  const League_Manager* league = League_Manager::inst.Get();
  if (Main_Manager* lobby = Main_Manager::inst.Get(); lobby && league)
    lobby->RankPart_Pop(league->LeagueTimelab_SelectIdx);
}

void League_Timelab_Map::ChangeScene_League() {
  Player_Manager* player = Player_Manager::inst.Get();
  // Play also guards against a second tap: it is set below before the save answers, so another
  // call ends here.
  if (!player || !player->LeagueTimelabData.Open || player->LeagueTimelabData.Play) return;
  if (Hide_Play) Hide_Play->SetActive(true);
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
  // The save may answer after this view is gone; the handle is empty by then and the callback does
  // nothing.
  engine::Handle<League_Timelab_Map> self(this);
  const auto start = [self] {
    if (self) self->SavePlayState();
  };
  if (DBHelper* saves = DBHelper::inst.Get()) {
    // The run is played once whatever the save answers: the flag is the profile's at once,
    // and a refused save, which calls nothing back, still starts the battle after a wait.
    player->LeagueTimelabData.Play = true;
    saves->SaveLeagueTimelabPlayState(true, start);
    // If the save answers inside the call above, this routine still starts, but started_ turns its
    // later call into nothing.
    StartRoutine(Cor_StartWait());
  } else {
    player->LeagueTimelabData.Play = true;
    start();
  }
}

// Starts the battle after kSaveWait seconds if the save has not answered by then.
engine::Routine League_Timelab_Map::Cor_StartWait() {
  co_await engine::Seconds(kSaveWait);
  SavePlayState();
}

void League_Timelab_Map::SavePlayState() {
  // The save's answer and the wait both end here, and the first to arrive wins. Without this check
  // a late answer would ask for the scene change a second time.
  if (started_) return;
  started_ = true;
  // Ends the wait that is still pending when the save answered first.
  StopAllRoutines();
  // The wait popup closes before the checks below, so an early return does not leave it up.
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  const League_Manager* league = League_Manager::inst.Get();
  Data_Manager* data = Data_Manager::inst.Get();
  if (!league || !data) return;
  const auto battle = LeagueBattleOf(league->LeagueInfo, league->LeagueTimelab_SelectIdx);
  if (!battle) return;
  // Part, stage and mode are written before the scene change is requested, so the battle scene
  // can't start from an older selection.
  data->Select_Part = battle->select_part;
  data->Select_Stage = battle->select_stage;
  // A league run is a plain run whatever stage was played before it.
  data->Game_Mode = GAMEMODE::Mode_Normal;
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->ChangeScene(battle->scene);
  // The loading screen lasts seconds; the map's music renders meanwhile.
  if (BGM_Manager* music = BGM_Manager::inst.Get())
    music->Ready_League_BGM(league->LeagueTimelab_SelectIdx);
}
