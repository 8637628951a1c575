/*
 * Fills one boss slot from MonsterData_Manager and remembers which part and position it shows, so
 * that a tap can ask Main_Manager for that same boss. SetItem has to run before the button means
 * anything.
 */
#include "lobby/map/BossCollection_Item.h"

#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "lobby/map/Map_Art.h"
#include "lobby/map/MonsterData_Manager.h"

void BossCollection_Item::SetItem(int partNum, int index) {
  item_Index = index;
  item_partNum = partNum;
  const MonsterData_Manager* data = MonsterData_Manager::inst.Get();
  const BossInfo_Data* boss = data ? data->GetBossInfo(partNum, index) : nullptr;
  // A slot without a boss is hidden, and a later call that finds one shows it again.
  object().SetActive(boss != nullptr);
  if (!boss) return;
  map_art::SetPicture(icon.Get(), boss->bossIconImage);
  if (engine::Text* name = Tx_Name.Get()) {
    const LanguageManager* language = LanguageManager::Instance();
    // Boss 7 looks up "Boss_Name_7"; without a LanguageManager the key itself is shown.
    const std::string key = "Boss_Name_" + std::to_string(boss->bossIndex);
    name->SetPlainText(language ? language->translate(key) : key);
    if (language) language->SetKessrinsFont(*name);
  }
}

void BossCollection_Item::BossInfoButton() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->BossInfo_Pop_On(item_partNum, item_Index);
}
