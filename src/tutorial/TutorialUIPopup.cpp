#include "tutorial/TutorialUIPopup.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>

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
constexpr float kGuideSeconds = 2.2f;
// The hand's fingertip (its picture's pivot) touches a unit at the lower edge of its face, so
// the hand hangs below and both faces stay in view.
constexpr float kGuideLift = -0.3f;
constexpr float kFingerBob = 0.34f;
constexpr float kFingerBobSeconds = 0.6f;
constexpr float kCueRoom = 36.0f;  // canvas pixels the tap line adds under the explanation
constexpr float kCueBob = 0.06f;
constexpr float kCueBobSeconds = 0.9f;
// The drag path: how far from a unit's centre it starts and ends, and the room between dots.
// The head's tip stops at the rim of the other unit's glow, off its face.
constexpr float kPathClear = 0.42f;
constexpr float kHeadClear = 0.6f;
constexpr float kPathDotStep = 0.55f;
// A unit's face reaches this far from its centre, and the head this far back from its tip. Two
// neighbours leave no room for the head between their faces, so their path runs beside them,
// on the side facing the nearer window edge, from the level of one to the level of the other.
constexpr float kFaceRadius = 0.55f;
constexpr float kHeadLength = 0.4f;
constexpr float kBesideClear = 0.72f;
// One round of the drag hand, as parts of kGuideSeconds: it presses the unit to pick up, carries
// it along the path, and lets go over the other unit before the round starts again.
constexpr float kGuidePress = 0.25f;
constexpr float kGuideDrop = 0.8f;
constexpr float kGuidePressScale = 0.88f;
constexpr float kGuideHandScale = 0.75f;  // small enough to leave the path and both units in view
constexpr int kSecondUnit = 2;
constexpr int kStartBuffCard = TutorialDataManager::kStartBuffSlot;

}  // namespace

void TutorialUIPopup::OnStart() {
  if (textBox)
    if (const auto* rect = textBox->GetComponent<engine::RectTransform>()) {
      textAt_ = rect->anchored_position;
      textSize_ = rect->size;
    }
  SetActiveBg(false);
  SetAcvieTutorialText(false);
  DisableTutorialUI();
  TutorialHide(false);
  if (skipTutorialBtn) skipTutorialBtn->SetActive(false);
  if (skipQuestion) skipQuestion->SetActive(false);
  if (tutorialGuardian) tutorialGuardian->SetActive(false);
  if (questUI) questUI->object().SetActive(false);
  HideMoveGuide();
  ShowTapCue(false);
  if (tapCue)
    engine::tween::Scale(*tapCue, glm::vec3(1.0f + kCueBob, 1.0f + kCueBob, 1.0f), kCueBobSeconds)
        .SetEase(engine::tween::Ease::kInOutSine)
        .SetLoops(-1, engine::tween::LoopType::kYoyo);
}

void TutorialUIPopup::OnFrame() {
  // The summon step's "next" is live only once every soul is spent; from then on the hand no
  // longer points at a summon that cannot be paid, and the lit "next" is what is left to press.
  const TutorialManager* director = Director();
  if (engine::Button* next = createStepButton.Get(); next && director)
    next->interactable = director->Ingame_Gold == 0;
  if (engine::Object* guide = allTowerCreateGuide.Get(); guide && director) {
    const bool souls_left = director->Ingame_Gold > 0;
    if (engine::Object* finger = guide->Find("Finger")) finger->SetActive(souls_left);
    // Once the souls are spent, the arrow moves over to the "next" that is now lit.
    if (engine::Object* arrow = guide->Find("Point_Next")) arrow->SetActive(!souls_left);
  }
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

bool TutorialUIPopup::WaitsForTap(int step) {
  using S = TutorialStep;
  for (S s : {S::BuffInfo, S::GadianInfo, S::SoulInfo, S::TowerInfoUI, S::TowerSwitchInfoUI,
              S::TowerMargeInfoUI, S::TowerMargeEndInfo, S::TowerSkillInfo, S::TowerSkillFullInfo,
              S::BossInfo, S::StopGameQuestInfo, S::QuestInfo, S::PlayWave3Ready})
    if (StepOf(s) == step) return true;
  return false;
}

void TutorialUIPopup::ShowTapCue(bool on) {
  if (tapCue) tapCue->SetActive(on);
  // The box grows downwards by the line, so the explanation itself stays where it was.
  auto* rect = textBox ? textBox->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || textSize_.y <= 0.0f) return;
  const float room = on ? kCueRoom : 0.0f;
  rect->anchored_position = textAt_ - glm::vec2(0.0f, room * 0.5f);
  rect->size = textSize_ + glm::vec2(0.0f, room);
  if (tutorial_Text)
    if (auto* words = tutorial_Text->object().GetComponent<engine::RectTransform>())
      words->anchored_position.y = room * 0.5f;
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
  ShowTapCue(WaitsForTap(director->t_Step));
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
  const glm::vec3 start = a->object().Position();
  const glm::vec3 end = b->object().Position();
  LayGuideArrow(start, end);
  engine::tween::Kill(*hand);
  hand->SetActive(true);
  hand->SetPosition(start + lift);
  auto* art = hand->GetComponent<engine::SpriteRenderer>();
  // One number runs the whole round, so the hand and the dots keep step with each other.
  auto round = std::make_shared<float>(0.0f);
  const engine::Handle<engine::Object> path = guideArrow;
  engine::Object* hand_object = hand;
  engine::tween::To(
      *hand, [round] { return *round; },
      [round, hand_object, art, path, start, end, lift](float t) {
        *round = t;
        const float carry = glm::clamp((t - kGuidePress) / (kGuideDrop - kGuidePress), 0.0f, 1.0f);
        const float eased = carry * carry * (3.0f - 2.0f * carry);
        hand_object->SetPosition(glm::mix(start, end, eased) + lift);
        // Pressed while it carries, let go as it reaches the other unit, gone before it
        // starts over.
        const bool pressed = t > kGuidePress * 0.5f && t < kGuideDrop;
        hand_object->SetLocalScale(
            glm::vec3(kGuideHandScale * (pressed ? kGuidePressScale : 1.0f)));
        if (art) {
          engine::Color c = art->GetColor();
          c.a = t < 0.9f ? 1.0f : glm::clamp((1.0f - t) * 10.0f, 0.0f, 1.0f);
          art->SetColor(c);
        }
        // A light runs along the dots from the unit to the head.
        if (engine::Object* dots = path.Get()) {
          const auto& parts = dots->Children();
          const auto shown = static_cast<float>(std::count_if(
              parts.begin(), parts.end(), [](engine::Object* o) { return o->ActiveSelf(); }));
          float index = 0.0f;
          for (engine::Object* part : parts) {
            if (!part->ActiveSelf()) continue;
            const float at = index / std::max(1.0f, shown - 1.0f);
            index += 1.0f;
            const float near = 1.0f - glm::clamp(std::abs(at - eased) * 3.0f, 0.0f, 1.0f);
            part->SetLocalScale(glm::vec3(0.85f + 0.35f * near));
          }
        }
      },
      1.0f, kGuideSeconds)
      .SetLoops(-1, engine::tween::LoopType::kRestart);
}

void TutorialUIPopup::LayGuideArrow(glm::vec3 from, glm::vec3 to) {
  engine::Object* path = guideArrow.Get();
  if (!path) return;
  const auto& parts = path->Children();
  const glm::vec2 d(to.x - from.x, to.y - from.y);
  const float length = glm::length(d);
  if (parts.empty() || length <= 0.0f) {
    path->SetActive(false);
    return;
  }
  const glm::vec2 dir = d / length;
  const glm::vec3 dir3{dir, 0.0f};
  float start_clear = kPathClear;
  float tip_clear = kHeadClear;
  if (length < kFaceRadius + kHeadLength + kHeadClear) {
    glm::vec2 side{-dir.y, dir.x};
    const glm::vec2 middle = 0.5f * (glm::vec2(from) + glm::vec2(to));
    if (glm::dot(side, middle) < 0.0f) side = -side;
    const glm::vec3 shift{side * kBesideClear, 0.0f};
    from += shift;
    to += shift;
    start_clear = 0.0f;
    tip_clear = 0.0f;
  }
  path->SetActive(true);
  // The head points along the drag.
  engine::Object* head = parts.back();
  const glm::vec3 tip = to - dir3 * tip_clear;
  head->SetPosition(tip);
  head->SetLocalRotation(glm::degrees(std::atan2(dir.y, dir.x)) + 90.0f);
  // The dots, evenly spread from the picked-up unit to the head; those that do not fit wait.
  const float span = length - start_clear - tip_clear - kPathDotStep;
  const size_t dots = parts.size() - 1;
  const size_t shown =
      span <= 0.0f ? 0 : std::min(dots, static_cast<size_t>(span / kPathDotStep) + 1);
  for (size_t i = 0; i < dots; ++i) {
    parts[i]->SetActive(i < shown);
    if (i >= shown) continue;
    const float at = shown == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(shown - 1);
    parts[i]->SetPosition(from + dir3 * (start_clear + at * std::max(0.0f, span)));
  }
}

void TutorialUIPopup::HideMoveGuide() {
  if (guideArrow) guideArrow->SetActive(false);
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
