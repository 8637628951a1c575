/*
 * Fills one mail row and reports a press on it. InitItem keeps the mail, its index and the owner's
 * callback, then writes the icon, amount, texts and time left; OnSelect plays the button sound and
 * hands the kept index and mail to that callback. The owner calls InitItem again to reuse the row
 * for another mail.
 */
#include "lobby/mail/MailUI_Item.h"

#include "battle/flow/Sound_1_Manager.h"
#include "core/ServerTime.h"
#include "economy/rewards/Reward_Rules.h"
#include "lobby/LanguageManager.h"

namespace {

constexpr long long kMinute = 60;
constexpr long long kHour = 60 * kMinute;
constexpr long long kDay = 24 * kHour;

std::string FormatKey(const char* key, long long value) {
  const LanguageManager* language = LanguageManager::Instance();
  // Without a text table the pattern is the placeholder alone, so the bare number is shown.
  const std::string pattern = language ? language->translate(key) : std::string("{0}");
  std::string out = pattern;
  const size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, std::to_string(value));
  return out;
}

}  // namespace

// Shows one unit, the largest that fits, rounded down: 90000 s is 1 day, 7300 s is 2 hours, 300 s
// is 5 minutes. Zero or less gives an empty text.
std::string MailUI_Item::TimeLeftText(long long seconds_left) {
  if (seconds_left <= 0) return {};
  if (seconds_left >= kDay) return FormatKey("Mail_Left_Day", seconds_left / kDay);
  if (seconds_left >= kHour) return FormatKey("Mail_Left_Hour", seconds_left / kHour);
  return FormatKey("Mail_Left_Minute", seconds_left / kMinute);
}

void MailUI_Item::InitItem(const Mail_Item& item, int idx, Event eventbtn) {
  baseData = item;
  EventBtn = std::move(eventbtn);
  index = idx;
  // A mail's reward is drawn as every other reward is.
  if (engine::Image* icon = Icon.Get()) {
    icon->SetSprite(RewardSprite(static_cast<int>(item.Type)));
    icon->object().SetLocalScale(IconScale(static_cast<int>(item.Type)));
  }
  if (Tx_Amount) Tx_Amount->SetPlainText("x" + std::to_string(item.Amount));
  if (Tx_Description) Tx_Description->SetPlainText(item.Message);
  if (Tx_From) Tx_From->SetPlainText(item.from);
  if (Tx_Time) {
    const std::optional<core::TimeSeconds> expire = ServerTime::Parse_ToDateTime(item.Expire_Time);
    const ServerTime* clock = ServerTime::inst.Get();
    // An expiry time that can't be parsed or a missing clock counts as 0, which leaves the label
    // empty.
    const long long left = expire && clock ? *expire - clock->Now() : 0;
    Tx_Time->SetPlainText(TimeLeftText(left));
  }
}

void MailUI_Item::OnSelect() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_Button_Btn();
  if (EventBtn) EventBtn(index, baseData);
}
