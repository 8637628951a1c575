/*
 * Fills the stage popup from the selected part and stage, and answers its buttons. SetStageinfo
 * writes the texts and then calls the helpers for the map, banned cards, bosses and deck. What
 * they leave behind, the Open flag, the two banned unit types and the boss list, is what PlayGame,
 * ChangeDeck and BossInfoButton work from later. Those handlers therefore need SetStageinfo to
 * have run for the stage on show.
 */
#include "lobby/map/StageInfo_Pop.h"

#include <algorithm>

#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/render/TextureStore.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "lobby/map/Lobby_Catalog.h"
#include "lobby/map/Map_Art.h"
#include "lobby/map/Map_View_Parts.h"
#include "lobby/map/MonsterData_Manager.h"
#include "lobby/map/Stage_Progress.h"
#include "lobby/pages/Main_Layer.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"

namespace {

constexpr int kToastBottom = 2;

// A null handle is skipped, so a layout may leave a text out. Passing false for `font` leaves the
// text's font as it is, as the player statistics do.
void SetText(const engine::Handle<engine::Text>& target, std::string text, bool font = true) {
  engine::Text* t = target.Get();
  if (!t) return;
  t->SetPlainText(std::move(text));
  if (const LanguageManager* language = LanguageManager::Instance(); language && font)
    language->SetKessrinsFont(*t);
}

template <class T>
void ShowPart(const engine::Handle<T>& component, bool shown) {
  if (T* c = component.Get()) c->object().SetActive(shown);
}

// SelectedDeck returns a reference, so its empty answer has to be an object that outlives the
// call.
const std::vector<int> kNoDeck;

}  // namespace

const std::vector<int>& StageInfo_Pop::SelectedDeck() const {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return kNoDeck;
  const std::vector<int>* deck = player->SelectedDeck();
  // Falls back to the first deck when the player has no selected one.
  return deck ? *deck : player->Deck_1;
}

// A locked stage is filled in like an open one; `open` just decides the cover and the play button.
// Without player or stage data, nothing but the flag changes.
void StageInfo_Pop::SetStageinfo(bool open) {
  Open = open;
  const Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!player || !data) return;
  const int p = player->SelectPart;
  const int s = data->Select_Stage;
  // Zero stars stands for a stage not yet cleared, and is also what a part outside the star table
  // gets.
  int k = 0;
  if (p >= 1 && p <= static_cast<int>(player->Stage_Star.size()))
    k = stage_progress::StarsOf(player->Stage_Star[p - 1].Stars, s);

  static constexpr const char* kConditions[] = {"Stage_Info_Normal",    "Stage_Info_Special_1",
                                                "Stage_Info_Special_2", "Stage_Info_Special_3",
                                                "Stage_Info_Special_4", "Stage_Info_Special_5"};
  // The mode's number is the position in kConditions, so the two orders must match. A mode outside
  // 0 to 5 shows an empty condition.
  const int mode = static_cast<int>(data->Game_Mode);
  SetText(Tx_Clearcondition,
          mode >= 0 && mode < 6 ? map_view::Word(kConditions[mode]) : std::string());
  SetText(Tx_Name, engine::Format("STAGE {0} - {1}", p, s));

  const core::Emergency_Data& call = player->Emergency_Call;
  // The badge shows while the call is still uncleared and aims at exactly this part and stage.
  const bool emergency = !call.Clear && call.Target_Part == p && call.Target_Stage == s;
  map_art::Show(Btn_Emergency, emergency);
  if (engine::Object* button = Btn_Emergency.Get(); button && emergency) {
    // Starting from zero makes the badge pop up at each opening. Kill drops a tween left from the
    // last one, which would otherwise write the same scale.
    button->SetLocalScale(glm::vec3(0.0f));
    engine::tween::Kill(*button);
    engine::tween::Scale(*button, 1.0f, 0.3f).SetEase(engine::tween::Ease::kOutBack);
  }

  // Wave and reward lookups take the part from 1 but the stage from 0, so stage 2 - 3 asks for (2,
  // 2). A count below 1 reads as infinite.
  const int waves = data->GetWaveCount(p, s - 1);
  SetText(Tx_Wave, waves < 1 ? std::string("TOTAL WAVE : INFINITE")
                             : engine::Format("TOTAL WAVE : {0}", waves));
  SetText(Tx_Reward_Dia, std::to_string(data->GetStageReward_Dia(p, s - 1, 0)));
  SetText(Tx_Reward_Gold, engine::Format("{0:N0}", data->GetStageFristReward_Gold(p, s - 1)));
  SetText(Tx_Reward_Normal,
          engine::Format("{0:N0}",
                         data->GetStageReward_Gold(p, s - 1, 1, 3, data->GetWaveCount(p, s - 1))));
  // One star is enough to switch from the first clear's rewards to the repeat gold, so exactly one
  // of the two groups is shown.
  map_art::Show(Gold_And_Dia, k < 1);
  map_art::Show(Gold_Normal, k >= 1);
  SetText(Tx_Reward_Title, map_view::Word(k < 1 ? "First_Reward" : "Repeat_Reward"));
  map_art::Show(Hide, !Open);
  if (engine::Button* play = Btn_Play.Get()) play->interactable = Open;

  Set_MapImage();
  // This must come before SetDeckCard, which marks the deck against the banned pair set here.
  SetBenCard();
  ActiveBossButton();
  SetDeckCard(false);

  const int deck = player->SelectDeck;
  if (deck >= 0 && deck < static_cast<int>(Deck_Select_Btns.size()))
    if (engine::RectTransform* selecter = Deck_Selecter.Get())
      if (const engine::RectTransform* tab = Deck_Select_Btns[deck].Get())
        selecter->anchored_position = tab->anchored_position;

  // The statistics count both part and stage from 0, unlike the rewards above: stage 2 - 3 is (1,
  // 2).
  const int plays = data->GetStageRankChallenge(p - 1, s - 1);
  const int clears = data->GetStageRankClear(p - 1, s - 1);
  // With 120 plays and 30 clears this gives 25.0. The test on plays avoids a division by zero, and
  // the cast keeps the fraction.
  const double rate = plays >= 1 && clears >= 1 ? static_cast<double>(clears) / plays * 100.0 : 0.0;
  const bool story = data->Game_Mode == GAMEMODE::Mode_Normal;
  SetText(Tx_RankClear_Label, map_view::Word(story ? "Stage_Clears_3Star" : "Stage_Clears"));
  SetText(Tx_RankClearPercent_Label,
          map_view::Word(story ? "Stage_Clear_Rate_3Star" : "Stage_Clear_Rate"));
  SetText(Tx_RankTotal, std::to_string(plays), false);
  SetText(Tx_RankClear, std::to_string(clears), false);
  SetText(Tx_RankClearPercent, engine::Format("{0:F1}%", rate), false);
}

void StageInfo_Pop::Set_MapImage() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!player || !data || player->SelectPart < 1 || player->SelectPart > 5) return;
  const auto& pictures = Sp_Part_Map[player->SelectPart - 1];
  const int s = data->Select_Stage;
  // A stage past the end of the part's list leaves the land picture as it was.
  if (s >= 1 && s <= static_cast<int>(pictures.size()))
    map_art::SetPicture(Map_Image.Get(), pictures[s - 1]);
  // Only the shown stage's picture is loaded.
  if (s >= 1 && s <= 15) map_art::SetPicture(Stage_Map.Get(), StagePicture(player->SelectPart, s));
}

std::string StageInfo_Pop::StagePicture(int part, int stage) {
  // Part 2, stage 7 gives "lobby/map/stages/Part_2_Stage7".
  return "lobby/map/stages/Part_" + std::to_string(part) + "_Stage" + std::to_string(stage);
}

void StageInfo_Pop::SetBenCard() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  const Main_Manager* hub = Main_Manager::inst.Get();
  if (!player || !data || !hub) return;
  // Outside the five parts the pair from the last call stays.
  if (player->SelectPart >= 1 && player->SelectPart <= 5) {
    const auto [first, second] = hub->Tables.BannedCards(player->SelectPart, data->Select_Stage);
    Ben_Card_1_Idx = first;
    Ben_Card_2_Idx = second;
  }
  // The banned pair holds unit types, while card pictures go by development index, so each type is
  // converted first.
  map_art::SetPicture(
      Ben_Card_1.Get(),
      lobby_catalog::CardImage(data->FindTowerDevelopIdx(static_cast<Tower_Type>(Ben_Card_1_Idx))));
  map_art::SetPicture(
      Ben_Card_2.Get(),
      lobby_catalog::CardImage(data->FindTowerDevelopIdx(static_cast<Tower_Type>(Ben_Card_2_Idx))));
}

// Boss i of the list belongs to button i, and BossInfoButton relies on that match. Bosses beyond
// the last button stay in the list without a picture.
void StageInfo_Pop::ActiveBossButton() {
  ShowPart(Tx_BossNull, false);
  ShowPart(Tx_Infinity, false);
  const Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  MonsterData_Manager* bosses = MonsterData_Manager::inst.Get();
  bossInfoDataList.clear();
  if (player && data && bosses)
    bossInfoDataList = bosses->LoadStageBossInfo(player->SelectPart, data->Select_Stage);
  for (size_t i = 0; i < bossButtonArr.size(); ++i) {
    engine::Image* icon = bossButtonArr[i].Get();
    if (!icon) continue;
    const bool shown = i < bossInfoDataList.size();
    // The icon's parent is the button itself, so hiding it takes the slot's frame away too. An
    // icon without a parent is hidden alone.
    engine::Object* button = icon->object().Parent();
    (button ? *button : icon->object()).SetActive(shown);
    if (shown) map_art::SetPicture(icon, bossInfoDataList[i].bossIconImage);
  }
  if (bossInfoDataList.empty()) {
    // The notes depend on an empty list: an endless stage that names bosses shows their buttons
    // and neither note.
    const bool endless =
        player && data && bosses && bosses->InfinityMode(player->SelectPart, data->Select_Stage);
    ShowPart(endless ? Tx_Infinity : Tx_BossNull, true);
  }
}

void StageInfo_Pop::SetDeckCard(bool animate) {
  const Data_Manager* data = Data_Manager::inst.Get();
  const std::vector<int>& deck = SelectedDeck();
  for (size_t i = 0; i < deck.size(); ++i) {
    // Deck entries are unit types like the banned pair, so they compare directly.
    const bool banned = deck[i] == Ben_Card_1_Idx || deck[i] == Ben_Card_2_Idx;
    if (i < Sp_DeckCardBenIconList.size())
      map_art::SetPicture(Sp_DeckCardBenIconList[i].Get(),
                          lobby_catalog::Sp_BenCardIcon[banned ? 0 : 1]);
    if (i < Sp_DeckCardList.size() && data)
      map_art::SetPicture(
          Sp_DeckCardList[i].Get(),
          lobby_catalog::CardImage(data->FindTowerDevelopIdx(static_cast<Tower_Type>(deck[i]))));
  }
  // The pictures are already changed here; what follows is the turning effect alone.
  if (!animate) return;
  for (const auto& handle : Sp_DeckCardList) {
    engine::Image* card = handle.Get();
    if (!card) continue;
    engine::Object& o = card->object();
    // The cards open sideways, with x growing from 0 to 1. The height is read and kept, so a turn
    // broken off by another deck change does not alter it.
    const float y = o.LocalScale().y;
    o.SetLocalScale({0.0f, y, 0.0f});
    engine::tween::Kill(o);
    engine::tween::Scale(o, glm::vec3(1.0f, y, 0.0f), 0.3f).SetEase(engine::tween::Ease::kOutBack);
  }
}

// Every refusal comes before the energy is taken, so a press that starts no battle costs nothing.
// The order also decides the message: a banned card is reported before missing energy.
void StageInfo_Pop::PlayGame() {
  Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!Open || !player || !data) return;
  // The check uses the pair SetBenCard stored, the same two cards the popup shows.
  if (player->CheckDeck(static_cast<Tower_Type>(Ben_Card_1_Idx)) ||
      player->CheckDeck(static_cast<Tower_Type>(Ben_Card_2_Idx))) {
    if (LoadingPop* loading = LoadingPop::inst.Get())
      loading->SystemMsg_On(map_view::Word("Ban_Kessrin_Ex"), kToastBottom);
    return;
  }
  const int p = player->SelectPart;
  const int s = data->Select_Stage;
  // Only the five story parts have a battle; any other part number enters nothing.
  const int scene = BattleScene ? BattleScene(p) : -1;
  if (scene < 0) return;
  // Exactly 5 energy is enough; with 4 the energy popup opens instead.
  if (player->Energy < kEntryEnergy) {
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->Energy_Pop_On();
    return;
  }
  player->AddEnergy_Nolimit(-kEntryEnergy);
  const core::Emergency_Data& call = player->Emergency_Call;
  // The same test that shows the emergency badge, so the start is reported for the stages that
  // carry it.
  if (!call.Clear && call.Target_Part == p && call.Target_Stage == s)
    if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->Ec_start();
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->ChangeScene(scene);
  // The loading screen lasts seconds; the battle's music renders meanwhile.
  if (BGM_Manager* music = BGM_Manager::inst.Get()) music->Ready_Part_BGM(p);
  // Both numbers count from 0 here, matching how SetStageinfo reads the play count.
  if (DBHelper* db = DBHelper::inst.Get()) db->SaveStageRankChallengeCount(p - 1, s - 1);
}

void StageInfo_Pop::Pop_Off() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->StageInfo_Pop_Off(false);
}

// Handles the three deck tabs, numbered from 0.
void StageInfo_Pop::ChangeDeck(int index) {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player || index < 0 || index > 2) return;
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Deck_Change();
  // Set before the calls below, because the save, the hub and the card redraw are given no index
  // of their own.
  player->SelectDeck = index;
  if (DBHelper* db = DBHelper::inst.Get()) db->SaveSelectDeck();
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->ChangeDeck_Action();
  SetDeckCard(true);
  engine::RectTransform* selecter = Deck_Selecter.Get();
  // The deck has already changed by this point; a missing marker or tab just skips the slide.
  if (!selecter || index >= static_cast<int>(Deck_Select_Btns.size())) return;
  const engine::RectTransform* tab = Deck_Select_Btns[index].Get();
  if (!tab) return;
  // With quick presses the earlier slide stops where it is, and the next one starts from there
  // because the getter reads the live position.
  engine::tween::Kill(selecter->object());
  engine::tween::To(
      selecter->object(), [selecter] { return selecter->anchored_position; },
      [selecter](glm::vec2 at) { selecter->anchored_position = at; }, tab->anchored_position, 0.5f)
      .SetEase(engine::tween::Ease::kOutExpo);
}

void StageInfo_Pop::ChangeDeckButton() {
  if (Main_Manager* hub = Main_Manager::inst.Get())
    if (::Main_Layer* layer = hub->Main_Layer.Get()) layer->Select_Deck_Layer(true);
  // Closes the popup even when the hub has no layer to open for deck editing.
  Pop_Off();
}

void StageInfo_Pop::BossInfoButton(int index) {
  // A press on a slot without a boss in the list does nothing.
  if (index < 0 || index >= static_cast<int>(bossInfoDataList.size())) return;
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->BossInfo_Pop_On(bossInfoDataList[index]);
}
