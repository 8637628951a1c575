/*
 * Reveals one card from a box. CardOpen sets the face under a cover and starts one of two timed
 * routines by grade; the routine turns the card, fires the effects and starts the count, whose end
 * reports to the box screen through AddCount. FastResult cuts a card below legend short and
 * reports in the count's place. Play owns the move routine and Cor_Text the count, so the two can
 * be stopped apart. Timings use real time and do not depend on the game's time scale.
 */
#include "cards/Get_Card.h"

#include <algorithm>

#include "battle/flow/Sound_2_Manager.h"
#include "cards/BoxOpen_Manager.h"
#include "cards/Card_Art.h"
#include "cards/Card_Look.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::tween::Ease;

constexpr float kCountRollSeconds = 0.5f;
constexpr float kFlipSeconds = 0.12f;
constexpr float kLightTurn = 30.0f;  // degrees a second

engine::Sprite Art(const char* name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(name) : engine::Sprite{};
}

// The object is switched on before Play, as the effect may sit in the scene inactive.
void Burst(const engine::Handle<engine::ParticleSystem>& effect) {
  if (!effect) return;
  effect->object().SetActive(true);
  effect->Play();
}

Sound_2_Manager* Sound2() {
  return Sound_2_Manager::inst.Get();
}

}  // namespace

// Reads Grade for the frame colour, so callers set Grade first. Grades past 3 share the colour of
// 3; an index that CardIndex does not accept leaves the picture unchanged.
void Get_Card::SetFace(int idx, const std::string& name) {
  idx_ = idx;
  if (Tx_Name) Tx_Name->SetPlainText(name);
  if (const auto card = CardIndex(idx); card && CardImage) CardImage->SetSprite(CardPicture(*card));
  if (Frame) Frame->SetColor(card_look::GradeFrame(static_cast<Card_Grade>(std::min(Grade, 3))));
}

void Get_Card::Texts(bool on) {
  if (Tx_Name) Tx_Name->object().SetActive(on);
  if (Tx_CardCount) Tx_CardCount->object().SetActive(on);
}

void Get_Card::Play(const char* state) {
  playing_ = state;
  // The old move goes first, tweens included, or two reveals would drive the same card. The
  // rotation is reset because a legend card may be stopped in mid-tremble; the scale is left for
  // the new state to set.
  StopRoutine(move_);
  if (Card) {
    engine::tween::Kill(*Card);
    Card->SetLocalRotation(0.0f);
  }
  if (playing_ == kNormalOpen)
    move_ = StartRoutine(Cor_NormalOpen());
  else if (playing_ == kLegendOpen)
    move_ = StartRoutine(Cor_LegendOpen());
  else if (Card) {
    // "Open": already face up, with a little pop.
    if (Hide) Hide->object().SetActive(false);
    Card->SetLocalScale(glm::vec3(1.0f));
    engine::tween::PunchScale(*Card, glm::vec3(0.12f, 0.12f, 0.0f), 0.25f, 6).SetIgnoreTimeScale();
  }
}

void Get_Card::CardOpen(int grade, int idx, int count, const std::string& name) {
  Grade = grade;
  CardCount = count;
  // Clears what the previous card left: its particles, its texts and its light. The texts stay
  // hidden until TextRolling shows them.
  ParticleOff();
  Texts(false);
  SetFace(idx, name);
  if (BackLight) BackLight->SetActive(false);
  const bool legend = grade > 2;
  if (Hide) {
    // The cover hides the face that SetFace has just put in place.
    Hide->object().SetActive(true);
    Hide->SetSprite(Art(legend ? "boxes/cover_legend" : "boxes/cover_normal"));
  }
  Play(legend ? kLegendOpen : kNormalOpen);
}

void Get_Card::FastResult(int grade, int idx, int count, const std::string& name) {
  Grade = grade;
  CardCount = count;
  Texts(true);
  SetFace(idx, name);
  if (grade <= 2) {
    // The stopped count does not reach its own AddCount; the call at the end of this function
    // reports the card instead.
    StopRoutine(Cor_Text);
    rolling_ = false;
    if (Tx_CardCount) Tx_CardCount->SetPlainText("x" + std::to_string(CardCount));
    Play(kOpen);
    Effect_Normal();
  }
  if (BoxOpen_Manager* screen = BoxOpen_Manager::inst.Get()) screen->AddCount();
}

engine::Routine Get_Card::Cor_NormalOpen() {
  Touch_Off();
  // Pops up face down, turns over, and shows its face with a flash of its grade.
  Card->SetLocalScale(glm::vec3(0.2f));
  engine::tween::Scale(*Card, 1.0f, 0.22f).SetEase(Ease::kOutBack).SetIgnoreTimeScale();
  co_await engine::RealSeconds(0.3f);
  // Taps count again once the card has popped up, 0.3 seconds in, so the turn itself can be
  // skipped.
  Touch_On();
  // The turn is a squeeze of the width to nothing. The cover is taken off at that moment, when the
  // card is edge-on and the swap cannot be seen.
  engine::tween::Scale(*Card, glm::vec3(0.0f, 1.08f, 1.0f), kFlipSeconds)
      .SetEase(Ease::kInSine)
      .SetIgnoreTimeScale();
  co_await engine::RealSeconds(kFlipSeconds);
  if (Hide) Hide->object().SetActive(false);
  Effect_Normal();
  engine::tween::Scale(*Card, 1.0f, kFlipSeconds * 1.5f)
      .SetEase(Ease::kOutBack)
      .SetIgnoreTimeScale();
  // Waits 0.12 seconds although the widening lasts 0.18, so the count starts while the card is
  // still settling.
  co_await engine::RealSeconds(kFlipSeconds);
  TextRolling();
}

engine::Routine Get_Card::Cor_LegendOpen() {
  // Touch stays off for the whole legend reveal, about 1.77 seconds (0.3 + 1.0 + 0.12 + 0.35), and
  // comes back when the count starts.
  Touch_Off();
  Card->SetLocalScale(glm::vec3(0.2f));
  engine::tween::Scale(*Card, 1.1f, 0.3f).SetEase(Ease::kOutBack).SetIgnoreTimeScale();
  co_await engine::RealSeconds(0.3f);
  // It trembles ever harder in a rising golden light before it turns.
  if (BackLight) {
    BackLight->SetActive(true);
    BackLight->SetLocalScale(glm::vec3(0.2f));
    engine::tween::Scale(*BackLight, 1.0f, 1.0f).SetEase(Ease::kOutQuad).SetIgnoreTimeScale();
  }
  Effect_Legend_Idle();
  // The tremble and the swelling light both last as long as the wait below; change the three
  // together.
  engine::tween::ShakeRotation(*Card, 1.0f, 7.0f, 30).SetIgnoreTimeScale();
  co_await engine::RealSeconds(1.0f);
  LegendSoune();
  engine::tween::Scale(*Card, glm::vec3(0.0f, 1.2f, 1.0f), kFlipSeconds)
      .SetEase(Ease::kInSine)
      .SetIgnoreTimeScale();
  co_await engine::RealSeconds(kFlipSeconds);
  if (Hide) Hide->object().SetActive(false);
  Effect_Legend();
  engine::tween::Scale(*Card, 1.0f, 0.35f).SetEase(Ease::kOutElastic).SetIgnoreTimeScale();
  co_await engine::RealSeconds(0.35f);
  TextRolling();
  Touch_On();
}

void Get_Card::Touch_On() {
  if (BoxOpen_Manager* screen = BoxOpen_Manager::inst.Get()) screen->isTouch = true;
}

void Get_Card::Touch_Off() {
  if (BoxOpen_Manager* screen = BoxOpen_Manager::inst.Get()) screen->isTouch = false;
}

void Get_Card::Effect_Normal() {
  Burst(Ps_Effect_N);
}

void Get_Card::Effect_Legend() {
  Burst(Ps_Effect_L);
}

void Get_Card::Effect_Legend_Idle() {
  Burst(Ps_LegendIdle);
}

void Get_Card::ParticleOff() {
  for (const auto* effect : {&Ps_Effect_N, &Ps_Effect_L, &Ps_LegendIdle})
    if (*effect) (*effect)->Stop(engine::ParticleSystem::StopMode::kClear);
}

void Get_Card::LegendSoune() {
  if (Sound_2_Manager* sound = Sound2()) sound->S2_BoxOpen_LegendEffect();
}

void Get_Card::TextRolling() {
  if (Sound_2_Manager* sound = Sound2()) {
    if (Grade > 2)
      sound->S2_BoxOpen_GetCard_L();
    else
      sound->S2_BoxOpen_GetCard();
  }
  Texts(true);
  // A count still running is stopped first, or two would write the same text and both report.
  StopRoutine(Cor_Text);
  rolling_ = true;
  Cor_Text = StartRoutine(Cor_Count());
}

engine::Routine Get_Card::Cor_Count() {
  float value = 0.0f, t = 0.0f;
  while (t < kCountRollSeconds) {
    t += world().time().unscaled_delta;
    // Closes a growing share of the remaining gap. For 10 copies at 0.1 seconds a frame the shares
    // are 0.2, 0.4 and 0.6, giving 2, 5.2 and 8.08, shown as x2, x5 and x8. The last step has a
    // share of 1 and lands on the count.
    value += (float(CardCount) - value) * std::min(1.0f, t / kCountRollSeconds);
    if (Tx_CardCount) Tx_CardCount->SetPlainText("x" + std::to_string(int(value)));
    co_await engine::NextFrame();
  }
  if (Tx_CardCount) Tx_CardCount->SetPlainText("x" + std::to_string(CardCount));
  // Cleared before the report, so the screen finds the card at rest when AddCount runs.
  rolling_ = false;
  if (BoxOpen_Manager* screen = BoxOpen_Manager::inst.Get()) screen->AddCount();
}

void Get_Card::OnFrame() {
  // The legend light keeps turning while the card is shown.
  if (BackLight && BackLight->ActiveSelf())
    BackLight->SetLocalRotation(BackLight->LocalRotation() +
                                kLightTurn * world().time().unscaled_delta);
}
