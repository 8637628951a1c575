#include "tutorial/TutorialUIPopup.h"

#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/LanguageManager.h"
#include "online/Analytics_Manager.h"
#include "tutorial/TutorialDataManager.h"
#include "tutorial/TutorialHighlight.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialQuast_Manager.h"
#include "tutorial/TutorialQuest.h"
#include "tutorial/TutorialWorldBack.h"

namespace {

TutorialManager* Director() {
  return TutorialManager::Instance.Get();
}

int CurrentStep() {
  const TutorialManager* director = Director();
  return director ? director->t_Step : -1;
}

bool StepIn(std::initializer_list<TutorialStep> steps) {
  const int step = CurrentStep();
  for (TutorialStep s : steps)
    if (StepOf(s) == step) return true;
  return false;
}

constexpr float kTextPunch = 0.04f;  // a nudge: the box stays clear of the window edges
constexpr float kTextPunchSeconds = 0.5f;
constexpr float kGuideSeconds = 1.5f;
constexpr float kGuideLift = 0.5f;  // the hand points from just above a unit's centre
constexpr float kFingerBob = 0.34f;
constexpr float kFingerBobSeconds = 0.6f;
constexpr int kSecondUnit = 2;
constexpr int kStartBuffCard = TutorialDataManager::kStartBuffSlot;

}  // namespace

void TutorialUIPopup::OnStart() {
  if (textBox)
    if (const auto* rect = textBox->GetComponent<engine::RectTransform>())
      textAt_ = rect->anchored_position;
  SetActiveBg(false);
  SetAcvieTutorialText(false);
  DisableTutorialUI();
  TutorialHide(false);
  if (skipTutorialBtn) skipTutorialBtn->SetActive(false);
  if (skipQuestion) skipQuestion->SetActive(false);
  if (tutorialGuardian) tutorialGuardian->SetActive(false);
  if (questUI) questUI->object().SetActive(false);
  HideMoveGuide();
}

void TutorialUIPopup::OnFrame() {
  // The summon step's "next" is live only once every soul is spent; from then on the hand no
  // longer points at a summon that cannot be paid, and the lit "next" is what is left to press.
  const TutorialManager* director = Director();
  if (engine::Button* next = createStepButton.Get(); next && director)
    next->interactable = director->Ingame_Gold == 0;
  if (engine::Object* guide = allTowerCreateGuide.Get(); guide && director)
    if (engine::Object* finger = guide->Find("Finger"))
      finger->SetActive(director->Ingame_Gold > 0);
}

void TutorialUIPopup::SetActiveBg(bool isActive) {
  if (bg) bg->SetActive(isActive);
}

void TutorialUIPopup::SetAcvieTutorialText(bool isActive) {
  if (textBox) textBox->SetActive(isActive);
}

void TutorialUIPopup::DisableTutorialUI() {
  for (auto& ui : tutorialUI)
    if (ui) ui->SetActive(false);
  if (allTowerCreateGuide) allTowerCreateGuide->SetActive(false);
}

void TutorialUIPopup::ShowUI(int index, bool on) {
  if (index >= 0 && index < static_cast<int>(tutorialUI.size()) && tutorialUI[index])
    tutorialUI[index]->SetActive(on);
}

void TutorialUIPopup::TutorialHide(bool isActive) {
  if (TutorialWorldBack* black = ingameBlack.Get()) {
    black->object().SetActive(isActive);
    black->isActive = isActive;
  }
  TopUIHide(isActive);
  BottomHide(isActive);
}

void TutorialUIPopup::TopUIHide(bool isActive) {
  for (auto& cover : topUIHideArr)
    if (cover) cover->SetActive(isActive);
}

void TutorialUIPopup::BottomHide(bool isActive) {
  const TutorialManager* director = Director();
  const bool before_power_up = CurrentStep() < StepOf(TutorialStep::TowerPowerUpDeckInfo);
  const bool lesson_power_up = CurrentStep() == StepOf(TutorialStep::TowerPowerUpDeckInfo) ||
                               CurrentStep() == StepOf(TutorialStep::TowerPowerUpBella);
  for (int i = 0; i < static_cast<int>(bottomHideArr.size()); ++i) {
    engine::Object* cover = bottomHideArr[i].Get();
    if (!cover) continue;
    if (i < kPowerUpCovers && (before_power_up || (lesson_power_up && i != kStartBuffCard))) {
      // The power-up bar waits for its own steps, where only the start buff's card is free.
      cover->SetActive(true);
    } else if (i == kSummonCover && !before_power_up) {
      // From the power-up step on, the summon button is covered only while it cannot be paid.
      if (!isActive || !director) continue;
      const int price = 10 * (director->CreateCount + 1);
      cover->SetActive(price >= director->Ingame_Gold);
    } else {
      cover->SetActive(isActive);
    }
  }
}

void TutorialUIPopup::SetActiveUI(float delay) {
  DisableTutorialUI();
  StartRoutine(SetActiveUI_Col(delay));
}

void TutorialUIPopup::PlaceText(bool low) {
  if (!textBox) return;
  if (auto* rect = textBox->GetComponent<engine::RectTransform>())
    rect->anchored_position = low ? lowTextAt : textAt_;
}

void TutorialUIPopup::SetText(const char* key) {
  if (!tutorial_Text) return;
  const LanguageManager* words = LanguageManager::Instance();
  tutorial_Text->SetText(key && words ? words->translate(key) : std::string());
  if (words) words->SetKessrinsFont(*tutorial_Text);
  // An empty explanation shows no box.
  if (textBox) textBox->SetActive(key != nullptr);
}

engine::Routine TutorialUIPopup::SetActiveUI_Col(float delay) {
  co_await engine::Seconds(delay);
  TutorialManager* director = Director();
  if (!director) co_return;
  using S = TutorialStep;
  if (!StepIn({S::StartBuff, S::GadianInfo, S::AllTowerCreate, S::PlayWaveInfo, S::TowerClickUI,
               S::TowerSwitch, S::TowerMarge, S::TowerMargeEndInfo, S::TowerSkillFullInfo,
               S::PlayWave2, S::PlayWave3}))
    SetActiveBg(true);
  SetAcvieTutorialText(true);
  if (textBox) {
    engine::tween::Kill(*textBox);
    textBox->SetLocalScale(glm::vec3(1.0f));
    engine::tween::PunchScale(*textBox, glm::vec3(kTextPunch, kTextPunch, 0.0f), kTextPunchSeconds);
  }
  Analytics_Manager* analytics = Analytics_Manager::inst.Get();
  PlaceText(director->Step(S::TowerSwitchInfoUI));
  switch (static_cast<S>(director->t_Step)) {
    case S::BuffInfo:
      if (skipTutorialBtn) skipTutorialBtn->SetActive(true);
      ShowUI(0, true);
      SetText("Tutorial_2");
      break;
    case S::GadianInfo:
      TutorialHide(true);
      if (tutorialGuardian) tutorialGuardian->SetActive(true);
      SetText("Tutorial_3");
      break;
    case S::CreateTowerInfo:
      TutorialHide(false);
      if (tutorialGuardian) tutorialGuardian->SetActive(false);
      ShowUI(1, true);
      SetText("Tutorial_4");
      break;
    case S::SoulInfo:
      ShowUI(2, true);
      SetText("Tutorial_5");
      break;
    case S::AllTowerCreateUI:
      ShowUI(1, true);
      SetText("Tutorial_6");
      break;
    case S::AllTowerCreate:
      if (allTowerCreateGuide) allTowerCreateGuide->SetActive(true);
      SetText(nullptr);
      break;
    case S::PlayWaveInfo:
      SetText(nullptr);
      director->Countdown_On();
      break;
    case S::TowerInfoUI:
      SetText("Tutorial_8");
      break;
    case S::TowerClickUI:
      TutorialHide(true);
      ShowFinger(kSecondUnit, true);
      SetText("Tutorial_9");
      break;
    case S::TowerSwitchInfoUI:
      TutorialHide(false);
      ShowFinger(kSecondUnit, false);
      SetText("Tutorial_21");
      break;
    case S::TowerSwitch:
      TutorialHide(true);
      SetGuideActive(2, 3);
      SetText("Tutorial_22");
      break;
    case S::TowerMargeInfoUI:
      TutorialHide(false);
      HideMoveGuide();
      SetText("Tutorial_10");
      break;
    case S::TowerMarge:
      TutorialHide(true);
      if (analytics) analytics->Tut_3_merge();
      SetGuideActive(2, 1);
      SetText("Tutorial_11");
      break;
    case S::TowerMargeEndInfo:
      HideMoveGuide();
      SetText("Tutorial_12");
      break;
    case S::TowerSkillInfo:
      TutorialHide(false);
      SetText("Tutorial_13");
      break;
    case S::TowerSkillFullInfo:
      TutorialHide(true);
      SetText("Tutorial_14");
      break;
    case S::PlayWave2:
      TutorialHide(false);
      SetText(nullptr);
      break;
    case S::BossInfo:
      SetText("Tutorial_15");
      break;
    case S::TowerPowerUpDeckInfo:
      TutorialHide(false);
      ShowUI(3, true);
      SetText("Tutorial_16");
      break;
    case S::TowerPowerUpBella:
      TutorialHide(false);  // still only the start buff's card
      ShowUI(3, true);
      if (analytics) analytics->Tut_4_upgrade();
      SetText("Tutorial_17");
      break;
    case S::StopGameQuestInfo:
      TutorialHide(false);  // the lesson's power-ups are done: every card may be powered up
      ShowQuestCopy();
      SetText("Tutorial_18");
      break;
    case S::QuestInfo:
      SetText("Tutorial_19");
      break;
    case S::PlayWave3Ready:
      if (questUI) questUI->object().SetActive(false);
      SetText("Tutorial_20");
      break;
    case S::PlayWave3:
      SetText(nullptr);
      break;
    case S::CutScene:
    case S::StartBuff:
    case S::TutorialEnd:
      SetAcvieTutorialText(false);
      break;
  }
}

void TutorialUIPopup::ShowQuestCopy() {
  TutorialQuest* card = questUI.Get();
  const auto* quests = dynamic_cast<const TutorialQuast_Manager*>(Quast_Manager::inst.Get());
  if (!card || !quests) return;
  const auto text_of = [](const engine::Handle<engine::Text>& text) {
    return text ? text->GetText() : std::string();
  };
  const float fill = quests->Ig_QuastBar ? quests->Ig_QuastBar->LocalScale().x : 1.0f;
  card->SetTutorialQuestTempUI(text_of(quests->Tx_QuEst), text_of(quests->Tx_Reward),
                               text_of(quests->Tx_QuestCount), fill);
  // The reward the running quest pays.
  const int reward = quests->Select_Reward;
  if (reward >= 0 && reward < static_cast<int>(quests->Sp_Reward.size()))
    card->SetTutorialQuestRewardUI(quests->Sp_Reward[static_cast<size_t>(reward)]);
  card->object().SetActive(true);
}

void TutorialUIPopup::NextStepButton() {
  SetActiveBg(false);
  SetAcvieTutorialText(false);
  DisableTutorialUI();
  TutorialManager* director = Director();
  if (!director || StepIn({TutorialStep::AllTowerCreate, TutorialStep::PlayWaveInfo})) return;
  director->ChangeTutorialStep();
}

void TutorialUIPopup::BgNextStep() {
  using S = TutorialStep;
  if (StepIn({S::BuffInfo, S::GadianInfo, S::SoulInfo, S::TowerInfoUI, S::TowerSwitchInfoUI,
              S::TowerMargeInfoUI, S::TowerSkillInfo, S::BossInfo, S::StopGameQuestInfo,
              S::QuestInfo, S::PlayWave3Ready})) {
    NextStepButton();
  } else if (StepIn({S::PlayWaveInfo})) {
    // "Tap to start the wave": the lesson's play press, reported once since the dim goes.
    if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->Tut_2_play();
    DisableTutorialUI();
    SetActiveBg(false);
    SetText(nullptr);
    if (TutorialManager* director = Director()) director->SetGameSpeed(1);
  }
}

void TutorialUIPopup::CreateTowerStepButton() {
  TutorialManager* director = Director();
  if (!director || !director->Step(TutorialStep::AllTowerCreate) || director->Ingame_Gold != 0)
    return;
  DisableTutorialUI();
  director->ChangeTutorialStep();
}

void TutorialUIPopup::SkipPopupEnableButton() {
  if (engine::Object* question = skipQuestion.Get()) {
    if (auto* popup = question->GetComponent<engine::Popup>())
      popup->Open();
    else
      question->SetActive(true);
  }
  if (TutorialManager* director = Director()) director->SetGameSpeed(0);
}

void TutorialUIPopup::SkipPopupDisableButton() {
  if (engine::Object* question = skipQuestion.Get()) {
    if (auto* popup = question->GetComponent<engine::Popup>())
      popup->Close();
    else
      question->SetActive(false);
  }
  TutorialManager* director = Director();
  // The quest explanation holds the game itself.
  if (director && !director->Step(TutorialStep::StopGameQuestInfo)) director->SetGameSpeed(1);
}

void TutorialUIPopup::PlayWave_UI() {
  SetActiveBg(true);
  if (TutorialManager* director = Director()) director->SetGameSpeed(0);
  SetText("Tutorial_7");
  ShowUI(4, true);
  if (allTowerCreateGuide) allTowerCreateGuide->SetActive(false);
}

// ---- Marks in the field ---------------------------------------------------------------------

engine::Object& TutorialUIPopup::MakeHighlight(Tower& unit) {
  engine::Object& mark = world().CreateObject("Tutorial_Highlight", &unit.object());
  auto& glow = mark.AddComponent<engine::SpriteRenderer>();
  glow.SetSprite("tutorial/highlight");
  glow.SetSortingLayer(TutorialHighlight::kLayer);
  glow.SetOrder(TutorialHighlight::kGlowOrder);
  mark.AddComponent<TutorialHighlight>().Lift(unit.object());
  engine::tween::Scale(mark, glm::vec3(1.08f), kFingerBobSeconds)
      .SetLoops(-1, engine::tween::LoopType::kYoyo);
  return mark;
}

void TutorialUIPopup::SetGuideActive(int from, int to) {
  const TutorialManager* director = Director();
  const Tower* a = director ? director->UnitAt(from) : nullptr;
  const Tower* b = director ? director->UnitAt(to) : nullptr;
  engine::Object* hand = guideMove.Get();
  if (!a || !b || !hand) return;
  const glm::vec3 lift{0.0f, kGuideLift, 0.0f};
  engine::tween::Kill(*hand);
  hand->SetActive(true);
  hand->SetPosition(a->object().Position() + lift);
  engine::tween::Move(*hand, b->object().Position() + lift, kGuideSeconds)
      .SetEase(engine::tween::Ease::kInOutSine)
      .SetLoops(-1, engine::tween::LoopType::kRestart);
}

void TutorialUIPopup::HideMoveGuide() {
  if (!guideMove) return;
  engine::tween::Kill(*guideMove);
  guideMove->SetActive(false);
}

void TutorialUIPopup::ShowFinger(int position, bool on) {
  if (finger_) {
    world().Destroy(*finger_);
    finger_.Reset();
  }
  const TutorialManager* director = Director();
  Tower* unit = director ? director->UnitAt(position) : nullptr;
  if (!on || !unit) return;
  engine::Object& finger = world().CreateObject("Finger", &unit->object());
  auto& art = finger.AddComponent<engine::SpriteRenderer>();
  art.SetSprite("tutorial/finger");
  art.SetSortingLayer(TutorialHighlight::kLayer);
  art.SetOrder(TutorialHighlight::kGlowOrder + 1);
  finger.SetLocalPosition({0.55f, -0.75f, 0.0f});
  engine::tween::LocalMove(finger, {0.55f, -0.75f + kFingerBob, 0.0f}, kFingerBobSeconds)
      .SetLoops(-1, engine::tween::LoopType::kYoyo);
  finger_ = &finger;
}
