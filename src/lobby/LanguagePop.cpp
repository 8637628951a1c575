/*
 * Passes the choice to LanguageManager before starting the lobby load, so the new scene finds it
 * set.
 */
#include "lobby/LanguagePop.h"

#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"

void LanguagePop::ChangeLanguage(int index) {
  if (LanguageManager* language = LanguageManager::Instance()) language->ChangeLanguage(index);
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->ChangeScene(kLobbyScene);
}
