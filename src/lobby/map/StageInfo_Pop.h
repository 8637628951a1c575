#pragma once
// The stage information popup (lobby popup 1), the last step before a battle: the stage's
// name, clear condition, waves, rewards, bosses, its two banned cards, the selected deck with
// banned cards marked, and how often players have played and cleared it. Play refuses a locked
// stage, a deck holding a banned card, and fewer than 5 energy; otherwise it spends the energy
// and loads the part's battle.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/map/BossInfo_Data.h"

class StageInfo_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_Clearcondition, Tx_Name, Tx_Wave, Tx_Reward_Dia, Tx_Reward_Gold,
      Tx_Reward_Normal, Tx_Reward_Title, Tx_Infinity, Tx_BossNull, Tx_EnergyCost;
  engine::Handle<engine::Object> Gold_And_Dia;          // first-clear rewards
  engine::Handle<engine::Object> Gold_Normal;           // repeat reward
  std::array<std::vector<std::string>, 5> Sp_Part_Map;  // each part's land, behind the map
  engine::Handle<engine::Image> Ben_Card_1, Ben_Card_2, Map_Image;
  engine::Handle<engine::Image> Stage_Map;       // the stage's own map, over its land
  int Ben_Card_1_Idx = -1, Ben_Card_2_Idx = -1;  // unit types of the two banned cards
  engine::Handle<engine::Object> Hide;           // lock cover
  bool Open = false;
  // The boss pictures in display order; each sits on its button, which is shown or hidden.
  std::vector<engine::Handle<engine::Image>> bossButtonArr;
  std::vector<BossInfo_Data> bossInfoDataList;
  engine::Handle<engine::Text> Tx_RankTotal, Tx_RankClear, Tx_RankClearPercent;
  // The words over the clear count and the clear rate: a story stage counts three-star wins.
  engine::Handle<engine::Text> Tx_RankClear_Label, Tx_RankClearPercent_Label;
  std::vector<engine::Handle<engine::Image>> Sp_DeckCardList, Sp_DeckCardBenIconList;
  std::vector<engine::Handle<engine::RectTransform>> Deck_Select_Btns;
  engine::Handle<engine::RectTransform> Deck_Selecter;
  engine::Handle<engine::Object> Btn_Emergency;
  engine::Handle<engine::Button> Btn_Play;  // looks switched off for a locked stage

  // The build index of a story part's battle scene, or -1 while the game has none.
  std::function<int(int part)> BattleScene;

  static constexpr int kEntryEnergy = 5;

  // The picture of a story stage's map (drawn from its layout by tools/map/stage_pictures.sh).
  static std::string StagePicture(int part, int stage);

  void SetStageinfo(bool open);
  void PlayGame();
  void Pop_Off();
  void ChangeDeck(int index);
  void ChangeDeckButton();
  void BossInfoButton(int index);

  void Set_MapImage();
  void SetBenCard();
  void ActiveBossButton();
  void SetDeckCard(bool animate);

 private:
  const std::vector<int>& SelectedDeck() const;
};
