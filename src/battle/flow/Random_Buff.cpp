/*
 * Runs the start-buff card from face down to drawn. Enabling it clears the draw and hides the face
 * and the start button; opening it draws a buff, fills in icon and text, and swings the face in.
 * Buff carries the result between the steps, so Buff_Reslut has something to hand over only after
 * a draw.
 */
#include "battle/flow/Random_Buff.h"

#include <fmt/format.h>

#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

namespace tween = engine::tween;

void Random_Buff::OnEnable() {
  // Each opening of the popup (the battle's start, a restart) starts face down.
  Buff = Start_Buff::Buff_None;
  if (Card_Back) Card_Back->SetActive(true);
  if (Card_Face) Card_Face->SetActive(false);
  if (Btn_Start) Btn_Start->SetActive(false);
}

void Random_Buff::Open_Buff() {
  if (Sound_1_Manager::inst) Sound_1_Manager::inst->S1_StartBuff();
  Pick_RandomBuff();
  if (Card_Back) Card_Back->SetActive(false);
  if (Card_Face) {
    engine::Object& face = *Card_Face;
    face.SetActive(true);
    // A tween left from an earlier opening would go on writing the scale against the new one.
    tween::Kill(face);
    face.SetLocalScale({0.0f, 1.0f, 1.0f});  // the second half of a turn
    tween::Scale(face, 1.0f, kFlipSeconds * 2.0f).SetEase(tween::Ease::kOutBack);
  }
  if (Btn_Start) Btn_Start->SetActive(true);
}

void Random_Buff::Pick_RandomBuff() {
  // Values run from 0 to 12; the upper bound itself is not drawn.
  const int value = world().random().Range(0, kBuffCount);
  Buff = static_cast<Start_Buff>(value);
  if (Buff_Icon && value < static_cast<int>(Sp_Buff.size())) Buff_Icon->SetSprite(Sp_Buff[value]);
  Set_BuffExplan_Buff();
}

void Random_Buff::Set_BuffExplan_Buff() {
  const int value = static_cast<int>(Buff);
  if (!Tx_BuffEx || !LanguageManager::Instance() || value < 0 || value >= kBuffCount) return;
  // The text keys count from 1: value 0 reads Start_Buff_Ex_1, value 12 reads Start_Buff_Ex_13.
  Tx_BuffEx->SetText(
      LanguageManager::Instance()->translate(fmt::format("Start_Buff_Ex_{}", value + 1)));
}

void Random_Buff::Buff_Reslut() {
  if (Buff == Start_Buff::Buff_None) return;
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get()) hub->SetStartBuff(Buff);
}
