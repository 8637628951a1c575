/*
 * Draws one calendar day and switches it between open and taken. InitItem writes the icon, amount
 * and day number and leaves the cell open; OnState and OffState then set the same group of parts
 * in opposite ways, and OffAction adds the tick's animation to OffState. The taken state has no
 * field of its own: Taken reads it from whether the tick is active.
 */
#include "economy/rewards/DailyReward_Item.h"

#include "battle/flow/Sound_1_Manager.h"
#include "economy/rewards/Reward_Rules.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "lobby/LanguageManager.h"

namespace {

void Show(const engine::Handle<engine::Object>& o, bool on) {
  if (engine::Object* object = o.Get()) object->SetActive(on);
}

// The day's name: dark on the cream cell, light and outlined on the dark cover of a taken day.
void DayLabel(const engine::Handle<engine::Text>& day, bool taken) {
  engine::Text* t = day.Get();
  if (!t) return;
  namespace theme = engine::theme;
  t->SetColor(taken ? theme::kTextLight : theme::kTextDark);
  t->SetOutline(taken ? t->Style().size * theme::kOutlineShare : 0.0f, theme::kInk);
}

}  // namespace

void DailyReward_Item::InitItem(int type, int amount, int day) {
  if (engine::Image* icon = Icon.Get()) {
    icon->SetSprite(RewardSprite(type));
    icon->object().SetLocalScale(IconScale(type));
  }
  // The amount is grouped by thousands, so 1500 is written as x1,500.
  if (engine::Text* t = Tx_Amount.Get()) t->SetPlainText("x" + engine::Format("{0:N0}", amount));
  if (engine::Text* t = Tx_Day.Get()) {
    const LanguageManager* language = LanguageManager::Instance();
    // Without a language manager the bare day number is shown.
    const std::string format = language ? language->translate("DailyReward_Day") : "{0}";
    t->SetPlainText(engine::Format(format, day));
  }
  OnState();
}

void DailyReward_Item::OnState() {
  if (engine::Text* t = Tx_Amount.Get()) t->object().SetActive(true);
  Show(CheckIcon, false);
  Show(Black_Base, false);
  Show(Black_Label, false);
  DayLabel(Tx_Day, false);
}

void DailyReward_Item::OffState() {
  // The label of a taken day stands where its amount was.
  if (engine::Text* t = Tx_Amount.Get()) t->object().SetActive(false);
  Show(CheckIcon, true);
  Show(Black_Base, true);
  Show(Black_Label, true);
  DayLabel(Tx_Day, true);
}

bool DailyReward_Item::Taken() const {
  const engine::Object* tick = CheckIcon.Get();
  return tick && tick->ActiveSelf();
}

void DailyReward_Item::OffAction() {
  // Comes first because it makes the tick visible; the tween below then shrinks it from double
  // size to normal in 0.3 seconds.
  OffState();
  if (engine::Object* tick = CheckIcon.Get()) {
    engine::tween::Kill(*tick);
    tick->SetLocalScale(glm::vec3(kTickScale));
    engine::tween::Scale(*tick, 1.0f, kTickSeconds)
        .SetEase(engine::tween::Ease::kOutExpo)
        .SetIgnoreTimeScale();
  }
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_Button_Btn_On();
}
