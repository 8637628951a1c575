/*
 * Rolls the lobby gauge up to the player's soul pieces. Each SetBox starts two routines side by
 * side, one for the bar and one for the text; both wait, ease towards the value taken at the
 * start, then finish on the count as it stands by then. The component listens for changes only
 * between OnEnable and OnDisable.
 */
#include "cards/SoulPiece_UI.h"

#include <algorithm>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace {

int Pieces() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player ? player->SoulPiece : 0;
}

// The fallback also covers a price of zero or less, so the division in SetBox has a positive
// divisor.
int Full() {
  const Data_Manager* data = Data_Manager::inst.Get();
  return data && data->SoulPice_Price > 0 ? data->SoulPice_Price : 30;
}

}  // namespace

void SoulPiece_UI::OnCreated() {
  Col_Normal = engine::theme::Hex(0x0073FF);
  Col_Max = engine::theme::Hex(0xF98D00);
}

void SoulPiece_UI::OnEnable() {
  if (Tx_Gage) Tx_Gage->SetPlainText("0 / 30");
  if (Data_Manager* data = Data_Manager::inst.Get())
    data->AC_SoulPiece.Subscribe(this, &SoulPiece_UI::SetBox);
  // The subscription reports later changes only, so the present count needs a call of its own.
  SetBox();
}

void SoulPiece_UI::OnDisable() {
  if (Data_Manager* data = Data_Manager::inst.Get()) data->AC_SoulPiece.Unsubscribe(this);
}

void SoulPiece_UI::SetBox() {
  StartRoutine(Rolling(float(Pieces()) / float(Full())));
  StartRoutine(Text_Rolling(Pieces()));
}

engine::Routine SoulPiece_UI::Rolling(float end) {
  co_await engine::RealSeconds(kRollDelay);
  float value = 0.0f, t = 0.0f;
  while (t < kRollSeconds) {
    t += world().time().unscaled_delta;
    // Each frame closes a growing share of the remaining gap. For an end of 1 and frames of 0.1 s
    // the value runs 0.2, 0.52, 0.81, 0.96, 1.
    value += (end - value) * std::min(1.0f, t / kRollSeconds);
    if (GageBar) GageBar->SetFillAmount(std::min(1.0f, value));
    co_await engine::NextFrame();
  }
  // Read afresh, because the count may have changed since `end` was taken.
  if (GageBar) GageBar->SetFillAmount(std::min(1.0f, float(Pieces()) / float(Full())));
  if (Pieces() > 29)
    Action_Max();
  else
    Action_Normal();
}

engine::Routine SoulPiece_UI::Text_Rolling(int end) {
  co_await engine::RealSeconds(kRollDelay);
  float value = 0.0f, t = 0.0f;
  while (t < kRollSeconds) {
    t += world().time().unscaled_delta;
    value += (float(end) - value) * std::min(1.0f, t / kRollSeconds);
    // The full mark reads 30 while the count rolls.
    if (Tx_Gage) Tx_Gage->SetPlainText(std::to_string(int(value)) + " / 30");
    co_await engine::NextFrame();
  }
  if (Tx_Gage) Tx_Gage->SetPlainText(std::to_string(Pieces()) + " / " + std::to_string(Full()));
}

void SoulPiece_UI::Action_Max() {
  if (BackLight) BackLight->SetActive(true);
  if (GageBar) GageBar->SetColor(Col_Max);
  if (BarEffect) BarEffect->SetActive(true);
}

void SoulPiece_UI::Action_Normal() {
  if (BackLight) BackLight->SetActive(false);
  if (GageBar) GageBar->SetColor(Col_Normal);
  if (BarEffect) BarEffect->SetActive(false);
}
