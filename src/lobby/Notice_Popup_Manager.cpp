/*
 * Runs an endless coroutine over three one-entry slots. The Add methods fill a slot with a popup
 * and its show action; the loop calls the action, waits frame by frame until the popup is no
 * longer active, then empties the slot. A slot filled while another popup is up waits until the
 * loop reaches it.
 */
#include "lobby/Notice_Popup_Manager.h"

engine::Handle<Notice_Popup_Manager> Notice_Popup_Manager::inst;

namespace {

void Register(Notice_Popup_Manager::Registered& slot, engine::Object& popup,
              std::function<void()> show) {
  slot.popup = &popup;
  slot.show = std::move(show);
}

}  // namespace

void Notice_Popup_Manager::AddPartClearPop(engine::Object& popup, std::function<void()> show) {
  Register(partClear_Pop, popup, std::move(show));
}
void Notice_Popup_Manager::AddLeagueOpenPop(engine::Object& popup, std::function<void()> show) {
  Register(LeagueOpen_Pop, popup, std::move(show));
}
void Notice_Popup_Manager::AddEmergencyPop(engine::Object& popup, std::function<void()> show) {
  Register(emergency_Pop, popup, std::move(show));
}

void Notice_Popup_Manager::OnCreated() {
  inst = this;
  StartRoutine(Cor_Queue());
}

void Notice_Popup_Manager::OnSettingPopups() {
  StartRoutine(Cor_Queue());
}

engine::Routine Notice_Popup_Manager::Cor_Queue() {
  co_await engine::Seconds(kFirstWait);
  for (;;) {
    for (Registered* slot : {&partClear_Pop, &LeagueOpen_Pop, &emergency_Pop}) {
      if (!slot->Set()) continue;
      // Taken out of the slot first, so the running action is not replaced under itself if it
      // registers the same slot again.
      const std::function<void()> show = slot->show;
      show();
      const engine::Handle<engine::Object> popup = slot->popup;
      const auto shown = [popup] { return popup && popup->ActiveInHierarchy(); };
      while (shown()) co_await engine::NextFrame();
      *slot = {};
    }
    co_await engine::Seconds(kBetweenChecks);
  }
}
