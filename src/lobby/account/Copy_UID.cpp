/*
 * Fills the label with the profile's user id at start and, on a press, copies that id and confirms
 * with a toast.
 */
#include "lobby/account/Copy_UID.h"

#include "data/Player_Manager.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "platform/Device.h"

void Copy_UID::OnStart() {
  if (const Player_Manager* player = Player_Manager::inst.Get(); player && Tx_Uid)
    Tx_Uid->SetPlainText(player->UserID.Uid);
}

// The id comes from the profile, not the label, so copying works without a label; a missing
// LoadingPop or text table costs only the toast.
void Copy_UID::CopyClipBoard() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  platform::Device::Instance().SetClipboardText(player->UserID.Uid);
  LoadingPop* loading = LoadingPop::inst.Get();
  const LanguageManager* language = LanguageManager::Instance();
  if (loading && language) loading->SystemMsg_On(language->translate("Copy_ID"), 0);
}
