#pragma once
// The lobby's top bar: gold, dia and the total of box keys, each rolling to its new value when
// it changes, and the menu panel with the red dots of new mail and new notices.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class Main_TopUI final : public engine::Component {
 public:
  static constexpr float kRollWait = 0.8f;
  static constexpr float kRollSeconds = 0.7f;
  static constexpr float kMenuSeconds = 0.3f;

  engine::Handle<engine::Text> Tx_Gold, Tx_Dia, Tx_Key;
  engine::Handle<engine::Object> HamburgerPanel;  // scale 0 while closed
  bool onoffState = false;
  engine::Handle<engine::Object> HamburgerRedDot, Hamburger_MailRedDot, Hamburger_NoticeRedDot;
  engine::Handle<engine::Text> Tx_MailRedDot, Tx_NoticeRedDot;

  // Handlers of the profile's change events; `value` is the amount added.
  void Refreash_Gold(int value);
  void Refreash_Dia(int value);
  void Refreash_Key(int value);
  void OnHamburger();
  void OffHamburger();
  void RefreshRedDot();

  // 1234567 → "1,234,567"; negative numbers keep their sign.
  static std::string FormatN0(long long value);
  // One frame of the roll: the shown value closes the share elapsed / duration of the gap.
  static double RollStep(double shown, double end, float elapsed, float duration);

  void OnStart() override;
  // Totals that changed without an event (a profile read after the lobby opened) are shown
  // as they are, unless a roll is under way.
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroyed() override;

 private:
  engine::Routine Text_RollingMoney(engine::Handle<engine::Text> target, int end, int amount);
  void ShowTotals();
  void Leave();
  bool subscribed_ = false;
  int rolls_ = 0;                               // rolls under way
  std::array<long long, 3> shown_{-1, -1, -1};  // gold, dia and keys as last shown in full
};
