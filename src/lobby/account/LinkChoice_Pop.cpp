/*
 * Registers itself as the handler of a link conflict, shows the two records side by side and
 * passes the player's choice back to DBHelper. Listen has to run before a conflict can reach the
 * popup; from then on the handler calls Show, and Keep closes the popup and answers through
 * KeepOnLink.
 */
#include "lobby/account/LinkChoice_Pop.h"

#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_TopUI.h"
#include "online/DBHelper.h"

namespace {

// An absent record is drawn as a default Account_Summary, so the figures of an earlier conflict
// are overwritten and not left standing.
void Fill(const LinkChoice_Pop::Side& side, const std::optional<Account_Summary>& record) {
  const Account_Summary shown = record.value_or(Account_Summary{});
  if (engine::Text* name = side.Tx_Name.Get()) {
    const LanguageManager* language = LanguageManager::Instance();
    // A record without a name yet is still someone's progress.
    if (!shown.name.empty())
      name->SetPlainText(shown.name);
    else if (language)
      name->SetText(language->translate("Link_NoName"));
    if (language) language->SetKessrinsFont(*name);
  }
  const auto put = [](const engine::Handle<engine::Text>& text, int value) {
    if (engine::Text* t = text.Get()) t->SetPlainText(Main_TopUI::FormatN0(value));
  };
  put(side.Tx_Gold, shown.gold);
  put(side.Tx_Dia, shown.dia);
  put(side.Tx_Keys, shown.keys);
  put(side.Tx_Stars, shown.stars);
}

}  // namespace

void LinkChoice_Pop::Listen() {
  // The callback is stored outside the popup and can outlast it, so it holds a handle instead of a
  // bare pointer and looks the popup up on each call.
  DBHelper::screens.link_choice =
      [self = engine::Handle<LinkChoice_Pop>(this)](const Link_Conflict& conflict) {
        if (LinkChoice_Pop* pop = self.Get())
          pop->Show(conflict);
        else if (DBHelper* helper = DBHelper::inst.Get())
          helper->KeepOnLink(LinkKeep::kAsk);  // no lobby to ask in: nothing is linked
      };
}

void LinkChoice_Pop::Show(const Link_Conflict& conflict) {
  Fill(sides[0], conflict.device);
  Fill(sides[1], conflict.service);
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_PopOn();
  object().SetAsLastSibling();
  if (auto* popup = object().GetComponent<engine::Popup>())
    popup->Open();
  else
    object().SetActive(true);
}

void LinkChoice_Pop::Keep(LinkKeep keep) {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_PopOff();
  if (auto* popup = object().GetComponent<engine::Popup>())
    popup->Close();
  else
    object().SetActive(false);
  // Sent for kAsk as well: the close button is an answer too, and the sign-in chain hears of it.
  if (DBHelper* helper = DBHelper::inst.Get()) helper->KeepOnLink(keep);
}
