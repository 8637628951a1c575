// The hub's card operations: the card information popup, the card level-up request and its
// presentation, and the refresh of the Deck page.

#include "battle/flow/Sound_1_Manager.h"
#include "cards/CardDeck_Ctr.h"
#include "cards/CardInfo_Pop.h"
#include "cards/CardLevelup_Pop.h"
#include "cards/Card_Rules.h"
#include "cards/Deck.h"
#include "cards/RewardBoxManager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"

namespace {

// The component may sit on a child of the popup, hence the search through the children. The result
// is null when the slot holds no popup or the popup has no such component, so callers must test
// it.
CardInfo_Pop* InfoPop(const Main_Manager& hub) {
  engine::Object* popup = hub.Popup(lobby_popup::kCardInfo);
  return popup ? popup->GetComponentInChildren<CardInfo_Pop>(true) : nullptr;
}

// The connectivity check with the spinner; without the online layer (galleries) the lobby
// counts as connected.
void WhenConnected(Main_Manager& hub, std::function<void()> connected,
                   std::source_location raiser = std::source_location::current()) {
  // The answer may come after the lobby has been destroyed. The handle then gives null, where a
  // raw pointer would dangle.
  const engine::Handle<Main_Manager> self(&hub);
  DBHelper* db = DBHelper::inst.Get();
  // In this case the callback runs at once, before WhenConnected returns, so callers must not
  // count on it being delayed.
  if (!db) return connected();
  // One of the two callbacks continues the work. The raiser default is evaluated at the call site,
  // so it names the line that called WhenConnected and not this one.
  db->CheckInternetState(
      std::move(connected),
      [self] {
        if (Main_Manager* h = self.Get()) h->InternetPop_On();
      },
      true, raiser);
}

void SpinnerOn(std::source_location raiser = std::source_location::current()) {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On(raiser);
}
void SpinnerOff() {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
}

}  // namespace

// All three ways to open the card information share one slot and differ only in the view they
// fill. Here Deck picks between Deck_Info and Stand_Info.
void Main_Manager::CardInfo_Pop_On(const core::Tower_Info& info, bool Deck) {
  OpenPopup(lobby_popup::kCardInfo);
  if (CardInfo_Pop* pop = InfoPop(*this)) Deck ? pop->Deck_Info(info) : pop->Stand_Info(info);
}

void Main_Manager::CardInfo_InactivePop_On(const core::Tower_Info& info) {
  OpenPopup(lobby_popup::kCardInfo);
  if (CardInfo_Pop* pop = InfoPop(*this)) pop->Inactivos_Info(info);
}

void Main_Manager::CardInfo_DataPop_On(const core::Tower_Info& info) {
  OpenPopup(lobby_popup::kCardInfo);
  if (CardInfo_Pop* pop = InfoPop(*this)) pop->Data_Info(info);
}

// Besides closing the popup, this clears the Info flag of the card deck, so closing the slot by
// other means would leave that flag as it was.
void Main_Manager::CardInfo_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kCardInfo);
  if (CardDeck_Ctr) CardDeck_Ctr->Info = false;
}

void Main_Manager::RefreshCardDeck() {
  if (CardDeck_Ctr) CardDeck_Ctr->Refresh_Deck();
}

// Runs in three stages: the connectivity check, the request to the service, then
// CardLevelUp_Success or CardLevelUp_Failed. Nothing is charged here; the profile changes only
// once the service has accepted the level-up.
void Main_Manager::CardLevelUp_Pop_On(Tower_Type type, int lv, int count, int price, bool deck) {
  const engine::Handle<Main_Manager> self(this);
  // The arguments are captured by value because the callback can run long after this call has
  // returned.
  WhenConnected(*this, [self, type, lv, count, price, deck] {
    Main_Manager* hub = self.Get();
    RewardBoxManager* requests = RewardBoxManager::inst.Get();
    const Data_Manager* data = Data_Manager::inst.Get();
    // A missing piece ends the attempt before any request is sent, and the spinner is taken down
    // so that it can't keep covering the screen.
    if (!hub || !requests || !data) return SpinnerOff();
    SpinnerOn();
    if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_PopOn();
    // The lobby may be gone when the answer comes (a battle began meanwhile): the spinner still
    // goes, and the profile still takes the level that the service has stored.
    requests->UpgreadeCard(
        type, lv, count, data->FindTowerDevelopIdx(type), price, deck,
        [self](Tower_Type t, int l, int c, int p, bool d) {
          if (Main_Manager* h = self.Get()) return h->CardLevelUp_Success(t, l, c, p, d);
          SpinnerOff();
          Player_Manager* player = Player_Manager::inst.Get();
          if (const auto card = CardOfType(t); player && card) ApplyLevelUp(*player, *card, c, p);
        },
        [self](const std::string& error) {
          if (Main_Manager* h = self.Get()) return h->CardLevelUp_Failed(error);
          SpinnerOff();
        });
  });
}

// Runs after the service has stored the level. The profile is updated before Levelup_Pop starts
// its presentation, and it is updated even when there is no Levelup_Pop to show it.
void Main_Manager::CardLevelUp_Success(Tower_Type type, int lv, int count, int price, bool deck) {
  SpinnerOff();
  OpenPopup(lobby_popup::kCardLevelUp, false);
  Player_Manager* player = Player_Manager::inst.Get();
  const auto card = CardOfType(type);
  if (player && card) ApplyLevelUp(*player, *card, count, price);
  if (Levelup_Pop) Levelup_Pop->Action_1(type, lv, count, deck);
}

// HTTP 400 opens the gold shortage popup and HTTP 404 shows a translated warning. Any other error
// only takes the spinner down.
void Main_Manager::CardLevelUp_Failed(const std::string& error) {
  SpinnerOff();
  // Only the status of an answer counts: a connection error's text may hold any number.
  if (error.find("HTTP 400") != std::string::npos) return Shortage_Gold_PopOn();
  if (error.find("HTTP 404") != std::string::npos)
    if (const LanguageManager* language = LanguageManager::Instance())
      Warring_Pop_On(language->translate("League_Server_Failed"));
}

// The deck is refreshed both through its controller and through the Deck page, so that each shows
// the card as it is after the level-up.
void Main_Manager::CardLevelUp_Pop_Off() {
  if (CardDeck_Ctr) CardDeck_Ctr->Refresh_Deck();
  HidePopup(lobby_popup::kCardLevelUp);
  if (Deck_Panel) Deck_Panel->Refresh_CardData();
}
