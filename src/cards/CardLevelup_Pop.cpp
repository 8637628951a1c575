/*
 * Plays a level-up as a chain of timed steps: Action_1 stores the card and resets the parts,
 * delayed calls lead to the gauge routine, and each routine starts the next stage as it ends. Skip
 * lets SetResult jump to the final picture; Result then blocks a second jump and lets Pop_Off
 * close. Level stays the old level throughout, and the new one is written as Level + 1. By the
 * delays alone, Result comes about 4.2 seconds after Action_1 if nobody skips.
 */
#include "cards/CardLevelup_Pop.h"

#include <cmath>

#include "battle/flow/Sound_1_Manager.h"
#include "cards/CardDeck_Ctr.h"
#include "cards/Card_Art.h"
#include "cards/Card_Deck.h"
#include "cards/Card_Look.h"
#include "data/Data_Manager.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "lobby/Main_Manager.h"

// The delayed calls name their methods by string, so these entries have to match the names given
// to Invoke and CancelInvoke.
ENGINE_METHOD_TABLE(CardLevelup_Pop, Component, {"Action_2", &CardLevelup_Pop::Action_2},
                    {"Action_3", &CardLevelup_Pop::Action_3},
                    {"Action_4", &CardLevelup_Pop::Action_4})

namespace {

constexpr int kBaseHp = 100;
constexpr float kCardPopScale = 1.18f;
constexpr float kCardPopSeconds = 0.18f;

Sound_1_Manager* Sound() {
  return Sound_1_Manager::inst.Get();
}

void Show(engine::Object* object, bool on) {
  if (object) object->SetActive(on);
}
void Show(const engine::Handle<engine::Object>& object, bool on) {
  Show(object.Get(), on);
}

void Play(const engine::Handle<engine::ParticleSystem>& effect) {
  if (!effect) return;
  effect->object().SetActive(true);
  effect->Play();
}

void Set(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (label) label->SetPlainText(text);
}

engine::Object* ObjectOf(const engine::Handle<engine::Text>& label) {
  return label ? &label->object() : nullptr;
}

}  // namespace

void CardLevelup_Pop::OnCreated() {
  SetInit();
}

// The order is a contract with Cor_Action_7, which picks its sounds by position: 3 is the new
// attack and 7 the new health. A part that is not bound is null and Show passes over it.
std::array<engine::Object*, 8> CardLevelup_Pop::ValueParts() const {
  return {Icon_Att.Get(), ObjectOf(Tx_CurrentAtt), Arrow_Att.Get(), ObjectOf(Tx_NextAtt),
          Icon_Hp.Get(),  ObjectOf(Tx_CurrentHp),  Arrow_Hp.Get(),  ObjectOf(Tx_NextHp)};
}

// count is the number of copies used, so the gauge starts full at "10 / 10" for a count of 10.
// SetInit runs before the first delayed call, so the card starts hidden with Result cleared.
void CardLevelup_Pop::Action_1(Tower_Type type, int lv, int count, bool deck) {
  Type = type;
  Level = Current_Lv = lv;
  Deck = deck;
  if (Card_Image) Card_Image->SetSprite(CardPicture(type));
  if (Card_Frame) Card_Frame->SetColor(card_look::GradeFrame(Data_Manager::GetTowerGrade(type)));
  max = count;
  Current = static_cast<float>(count);
  Set(Tx_CardCount, std::to_string(static_cast<int>(Current)) + " / " + std::to_string(max));
  SetInit();
  Invoke("Action_2", kAppearDelay);
}

void CardLevelup_Pop::SetInit() {
  Result = false;
  if (Card_Frame) Show(&Card_Frame->object(), false);
  Show(ObjectOf(Tx_CurrentLv), false);
  Show(ObjectOf(Tx_NextLv), false);
  Show(Arrow, false);
  Show(BackLight, false);
  for (engine::Object* part : ValueParts()) Show(part, false);
  Show(Close_Btn, false);
  if (GageBar) GageBar->SetFillAmount(1.0f);
}

void CardLevelup_Pop::Action_2() {
  Skip = true;
  Play(Ps_AppearEffect);
  if (Sound_1_Manager* sound = Sound()) sound->S1_Deck_Appear();
  Invoke("Action_3", kShowDelay);
}

void CardLevelup_Pop::Action_3() {
  if (Card_Frame) Show(&Card_Frame->object(), true);
  Invoke("Action_4", kGaugeDelay);
}

void CardLevelup_Pop::Action_4() {
  StartRoutine(GageBar_Ani());
}

// At 0.8 of the gauge a second the drain takes 1.25 seconds. Rounding up keeps a started copy in
// the figure: with max 10, a value of 0.55 shows 6. The loop ends once value is below zero, and
// the clamp makes that last pass write exactly 0.
engine::Routine CardLevelup_Pop::GageBar_Ani() {
  if (Sound_1_Manager* sound = Sound()) sound->S1_Deck_Gage();
  float value = 1.0f;
  while (value >= 0.0f) {
    co_await engine::NextPhysicsStep();
    value -= kDrainPerSecond * engine::Time::kPhysicsStep;
    const float shown = std::clamp(value, 0.0f, 1.0f);
    if (GageBar) GageBar->SetFillAmount(shown);
    Current = std::ceil(shown * static_cast<float>(max));
    Set(Tx_CardCount, std::to_string(static_cast<int>(Current)) + " / " + std::to_string(max));
  }
  CardPops();
  Play(Ps_CardUp);
  if (Sound_1_Manager* sound = Sound()) sound->S1_Deck_Reault();
  Action_5();
}

// The scale is put back to 1 first because the tween starts from the scale it reads, and a pop cut
// short would otherwise begin swollen. Two yoyo loops go up to 1.18 and back, 0.36 seconds in all.
void CardLevelup_Pop::CardPops() {
  // The card's "Action": it swells and settles as its level rises.
  if (!Card_Frame) return;
  engine::Object* card = &Card_Frame->object();
  engine::tween::Kill(*card);
  card->SetLocalScale(glm::vec3(1.0f));
  engine::tween::To(
      *card, [card] { return card->LocalScale().x; },
      [card](float s) { card->SetLocalScale(glm::vec3(s)); }, kCardPopScale, kCardPopSeconds)
      .SetEase(engine::tween::Ease::kOutQuad)
      .SetLoops(2, engine::tween::LoopType::kYoyo);
}

void CardLevelup_Pop::SetLevelTexts() {
  Set(Tx_CurrentLv, "Lv." + std::to_string(Level));
  Set(Tx_NextLv, "Lv." + std::to_string(Level + 1));
}

void CardLevelup_Pop::Action_5() {
  SetLevelTexts();
  StartRoutine(StartText());
}

// ACtion_6 sets Result before the last wait, so from the moment the new level shows SetResult does
// nothing and the values always count out at their own pace.
engine::Routine CardLevelup_Pop::StartText() {
  co_await engine::Seconds(kTextStep);
  Show(ObjectOf(Tx_CurrentLv), true);
  if (Sound_1_Manager* sound = Sound()) sound->S1_Deck_Text_Current();
  co_await engine::Seconds(kTextStep);
  Show(Arrow, true);
  if (Sound_1_Manager* sound = Sound()) sound->S1_Deck_Text_Current();
  co_await engine::Seconds(kTextStep);
  Show(ObjectOf(Tx_NextLv), true);
  if (Sound_1_Manager* sound = Sound()) sound->S1_Deck_Text_Result();
  Play(Ps_TextEffect);
  ACtion_6();
  co_await engine::Seconds(kTextStep);
  Action_7();
}

void CardLevelup_Pop::ACtion_6() {
  Show(BackLight, true);
  Result = true;
}

// Both health figures start from Goal_AddHp + 100; the new one adds the difference between the
// values at Level and Level - 1. With 40, 12 and 8 they read 140 and 144.
void CardLevelup_Pop::SetValueTexts() {
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!data) return;
  const int att = data->GetTowerAtt(Type, Level);
  const int score = data->Goal_AddHp;
  const int hp = score + kBaseHp;
  Set(Tx_CurrentAtt, std::to_string(att));
  Set(Tx_NextAtt, std::to_string(att + data->GetTowerAttLevel(Type)));
  const int next_hp =
      hp + data->Get_AddHp_Value(Type, Level) - data->Get_AddHp_Value(Type, Level - 1);
  Set(Tx_CurrentHp, std::to_string(hp));
  Set(Tx_NextHp, std::to_string(next_hp));
  // A level that leaves the guardian's health as it was shows it plainly, not as a gain.
  const bool gain = next_hp > hp;
  if (Tx_NextHp && Tx_CurrentHp)
    Tx_NextHp->SetColor(gain ? card_look::kGainText : Tx_CurrentHp->GetColor());
  if (auto* arrow = Arrow_Hp ? Arrow_Hp->GetComponent<engine::Image>() : nullptr)
    arrow->SetColor(gain ? card_look::kFullArrow : card_look::kEmptyArrow);
}

void CardLevelup_Pop::Action_7() {
  SetValueTexts();
  StartRoutine(Cor_Action_7());
}

// The first part shows at once and the others 0.15 seconds apart, so the close button follows
// after 1.2 seconds.
engine::Routine CardLevelup_Pop::Cor_Action_7() {
  const auto parts = ValueParts();
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) co_await engine::Seconds(kValueStep);
    Show(parts[i], true);
    if (Sound_1_Manager* sound = Sound()) {
      if (i == 3)
        sound->S1_Deck_Text_Result();
      else if (i == 7)
        sound->S1_DeckFinal();
      else
        sound->S1_Deck_Text_Current();
    }
  }
  co_await engine::Seconds(kValueStep);
  Action_8();
}

void CardLevelup_Pop::Action_8() {
  Show(Close_Btn, true);
  if (Sound_1_Manager* sound = Sound()) sound->S1_Deck_Reault();
}

// Pending calls and routines are stopped before anything is written, or a drain still running
// would refill the gauge and the count. A skip can come before Action_3 or the text stages, so the
// card is shown and the texts are filled here too.
void CardLevelup_Pop::SetResult() {
  if (!Skip || Result) return;
  CancelInvoke("Action_2");
  CancelInvoke("Action_3");
  CancelInvoke("Action_4");
  StopAllRoutines();
  SetValueTexts();
  Result = true;
  if (Card_Frame) Show(&Card_Frame->object(), true);
  if (GageBar) GageBar->SetFillAmount(0.0f);
  Set(Tx_CardCount, "0");
  SetLevelTexts();
  Show(ObjectOf(Tx_CurrentLv), true);
  Show(Arrow, true);
  Show(ObjectOf(Tx_NextLv), true);
  Show(BackLight, true);
  for (engine::Object* part : ValueParts()) Show(part, true);
  Show(Close_Btn, true);
  Play(Ps_TextEffect);
  if (Sound_1_Manager* sound = Sound()) sound->S1_Deck_Reault();
}

// The test is on Result and not on Close_Btn, which appears later. The information opens after
// this popup is off, with the Deck flag Action_1 received.
void CardLevelup_Pop::Pop_Off() {
  if (!Result) return;
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub) return;
  hub->CardLevelUp_Pop_Off();
  CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  const int idx = data ? data->FindTowerDevelopIdx(Type) : -1;
  if (grid)
    if (Card_Deck* cell = grid->Cell(idx)) {
      cell->Select = false;
      cell->Select_Card();
    }
  if (const core::Tower_Info* info = data ? data->GetTower_Info(Type) : nullptr)
    hub->CardInfo_Pop_On(*info, Deck);
}

// At 40 degrees a second the light takes 9 seconds for a full turn; unscaled time keeps that pace
// whatever the game's time scale.
void CardLevelup_Pop::OnFrame() {
  if (!Result || !BackLight) return;
  engine::Object& light = *BackLight;
  light.SetLocalRotation(light.LocalRotation() +
                         kLightDegreesPerSecond * world().time().unscaled_delta);
}
