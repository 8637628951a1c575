/*
 * Shows the player's gold, dia and key totals in the top bar and runs the hamburger menu with its
 * red dots. An event from Data_Manager starts a routine that rolls the text to the new total,
 * while OnFrame catches totals that changed without an event. The two share rolls_, the number of
 * running rolls, which holds OnFrame back, and shown_, the totals last written by ShowTotals. The
 * events are subscribed in OnStart and given up on disabling or destruction.
 */
#include "lobby/Main_TopUI.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/Sound_1_Manager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"
#include "lobby/mail/Mail_Manager.h"
#include "lobby/notices/Notice_Manager.h"

// Groups the digits and shows no decimals: 1234567 becomes 1,234,567.
std::string Main_TopUI::FormatN0(long long value) {
  return engine::Format("{0:N0}", value);
}

// Moves by a share of the distance still left, not of the whole. From 0 to 100 over 1 second, a
// step at 0.5 gives 50, and the next at 0.75 gives 87.5. Once elapsed reaches duration the share
// is capped at 1, so the result is the end value. The duration must be above zero.
double Main_TopUI::RollStep(double shown, double end, float elapsed, float duration) {
  return shown + (end - shown) * std::min(elapsed / duration, 1.0f);
}

void Main_TopUI::OnStart() {
  if (Data_Manager* data = Data_Manager::inst.Get()) {
    data->AC_Gold.Subscribe(this, &Main_TopUI::Refreash_Gold);
    data->Ac_Dia.Subscribe(this, &Main_TopUI::Refreash_Dia);
    data->AC_Key.Subscribe(this, &Main_TopUI::Refreash_Key);
    subscribed_ = true;
  }
  ShowTotals();
}

// Both OnDisable and OnDestroyed come here; the flag makes the second call do nothing.
void Main_TopUI::Leave() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (Data_Manager* data = Data_Manager::inst.Get()) {
    data->AC_Gold.Unsubscribe(this);
    data->Ac_Dia.Unsubscribe(this);
    data->AC_Key.Unsubscribe(this);
  }
}

void Main_TopUI::OnDisable() {
  // A count left above zero would keep OnFrame from ever updating the texts again.
  rolls_ = 0;  // the routines end with the bar
  Leave();
}
void Main_TopUI::OnDestroyed() {
  Leave();
}

void Main_TopUI::OnFrame() {
  const Player_Manager* player = Player_Manager::inst.Get();
  // During a roll the text differs from the total on purpose; writing the total now would cut the
  // animation short.
  if (!player || rolls_ > 0) return;
  const std::array<long long, 3> totals{player->Gold, player->Dia, player->GetTotalBoxKey()};
  if (totals != shown_) ShowTotals();
}

void Main_TopUI::ShowTotals() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  shown_ = {player->Gold, player->Dia, player->GetTotalBoxKey()};
  if (Tx_Gold) Tx_Gold->SetPlainText(FormatN0(player->Gold));
  if (Tx_Dia) Tx_Dia->SetPlainText(FormatN0(player->Dia));
  if (Tx_Key) Tx_Key->SetPlainText(FormatN0(player->GetTotalBoxKey()));
}

// The value is the change, not the new total. The profile must already hold the new total, as the
// roll ends there: with 1500 gold and a value of 500 it runs from 1000 to 1500.
void Main_TopUI::Refreash_Gold(int value) {
  if (const Player_Manager* player = Player_Manager::inst.Get())
    StartRoutine(Text_RollingMoney(Tx_Gold, player->Gold, value));
}
void Main_TopUI::Refreash_Dia(int value) {
  if (const Player_Manager* player = Player_Manager::inst.Get())
    StartRoutine(Text_RollingMoney(Tx_Dia, player->Dia, value));
}
void Main_TopUI::Refreash_Key(int value) {
  if (const Player_Manager* player = Player_Manager::inst.Get())
    StartRoutine(Text_RollingMoney(Tx_Key, player->GetTotalBoxKey(), value));
}

engine::Routine Main_TopUI::Text_RollingMoney(engine::Handle<engine::Text> target, int end,
                                              int amount) {
  // Counted before the wait, so that OnFrame doesn't show the final total ahead of the roll.
  ++rolls_;
  co_await engine::Seconds(kRollWait);
  float elapsed = 0.0f;
  // Works back to the total before the change. For an end of 1500 and an amount of -200 the text
  // starts at 1700 and falls.
  double shown = static_cast<double>(end) - amount;
  while (elapsed < kRollSeconds) {
    elapsed += world().time().delta;
    shown = RollStep(shown, end, elapsed, kRollSeconds);
    // Looked up again in each frame, because the text may be destroyed while the routine waits.
    if (engine::Text* text = target.Get()) {
      if (amount < 0) text->SetColor(engine::theme::kDanger);
      if (amount > 0) text->SetColor(engine::theme::kGood);
      text->SetPlainText(FormatN0(static_cast<long long>(shown)));
    }
    co_await engine::NextFrame();
  }
  if (engine::Text* text = target.Get()) text->SetColor(engine::theme::kTextLight);
  // Lowered before the totals are written. ShowTotals reads the profile afresh, so a total that
  // changed during the roll is shown correctly.
  --rolls_;
  ShowTotals();
}

// The state flag makes a repeated call do nothing, and it changes at once, not when the animation
// ends.
void Main_TopUI::OnHamburger() {
  if (onoffState || !HamburgerPanel) return;
  onoffState = true;
  // Ends a closing animation that is still running; otherwise both would set the panel's scale.
  engine::tween::Kill(*HamburgerPanel);
  engine::tween::Scale(*HamburgerPanel, glm::vec3(1.0f), kMenuSeconds)
      .SetEase(engine::tween::Ease::kOutBack);
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_Btn();
}

void Main_TopUI::OffHamburger() {
  if (!onoffState || !HamburgerPanel) return;
  onoffState = false;
  engine::tween::Kill(*HamburgerPanel);
  engine::tween::Scale(*HamburgerPanel, glm::vec3(0.0f), kMenuSeconds)
      .SetEase(engine::tween::Ease::kInBack);
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_PopOff();
}

// A missing manager counts as nothing new. With 2 mails and no notices, the menu's dot and the
// mail dot are on, and the notice dot is off.
void Main_TopUI::RefreshRedDot() {
  const Mail_Manager* mail = Mail_Manager::inst.Get();
  const Notice_Manager* notices = Notice_Manager::inst.Get();
  const int mails = mail ? mail->NewMailCount : 0;
  const int news = notices ? notices->NewNoticeCount : 0;
  if (HamburgerRedDot) HamburgerRedDot->SetActive(mails > 0 || news > 0);
  if (Hamburger_MailRedDot) Hamburger_MailRedDot->SetActive(mails > 0);
  if (Hamburger_NoticeRedDot) Hamburger_NoticeRedDot->SetActive(news > 0);
  if (Tx_MailRedDot) Tx_MailRedDot->SetPlainText(std::to_string(mails));
  if (Tx_NoticeRedDot) Tx_NoticeRedDot->SetPlainText(std::to_string(news));
}
