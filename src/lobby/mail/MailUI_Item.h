#pragma once
// One row of the mail popup: the reward's icon and amount, the message, the sender, the time
// left and a claim button.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/mail/Mail_Item.h"

class MailUI_Item final : public engine::Component {
 public:
  using Event = std::function<void(int index, const Mail_Item& item)>;

  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Text> Tx_Amount, Tx_Description, Tx_From, Tx_Time;
  Mail_Item baseData;
  Event EventBtn;
  int index = 0;

  void InitItem(const Mail_Item& item, int idx, Event eventbtn);
  void SetIndex(int i) { index = i; }
  void OnSelect();

  // The time-left text for `seconds_left`: whole days, else hours, else minutes (0 under a
  // minute); empty when nothing is left.
  static std::string TimeLeftText(long long seconds_left);
};
