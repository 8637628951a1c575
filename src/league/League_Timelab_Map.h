#pragma once
// The league page's map view of one league part: its emblem, title and description, the time
// of the entry's run, the deck the run will be played with, and the play button, which starts
// the paid run once. Each part dresses the view in its own colours. Leaving the view closes
// the entry.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
class Image;
}  // namespace engine
class Deck_Info;
class League_Tab;
class PartReward_Ctr;

class League_Timelab_Map final : public engine::Component {
 public:
  engine::Handle<engine::Image> Ig_PartSimbal;
  engine::Handle<engine::Text> Tx_Title, Tx_PartEx, Tx_Noti, Tx_CurrentRecord;
  engine::Handle<engine::Object> Hide_Play, Play_Btn, Btn_End;
  engine::Handle<engine::Object> Hide_Get;  // covers the claim-all while nothing is claimable
  engine::Handle<PartReward_Ctr> RewardCtr;
  engine::Handle<Deck_Info> Decks;  // the selected deck
  // Tinted per part: the header band, the emblem's halo, the record plaque, the deck's tray.
  std::array<engine::Handle<engine::Image>, 4> ChangeColors;
  engine::Handle<engine::Image> Pattern;  // the header's pattern
  engine::Handle<League_Tab> Tab;

  void SetLayer(int part);
  // The play button while the run is to be played, the end button after it; the claim-all
  // while a reward waits.
  void HideSet();
  // The colours of league part `idx` (1 to 3); any other value leaves them.
  void SetColor(int idx);
  // Back to the main view; the entry is closed. A played entry with rewards still waiting
  // asks first.
  void BackLayer();
  // The part's ranking board.
  void OpenRankBoard();
  // Starts the run of the open entry, which was paid when it was opened: no energy here.
  void ChangeScene_League();
  void SavePlayState();

 private:
  static constexpr float kSaveWait = 10.0f;  // seconds a silent save may hold the start
  engine::Routine Cor_StartWait();
  bool started_ = false;
};
