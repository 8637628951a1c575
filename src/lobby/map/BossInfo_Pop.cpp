/*
 * Shows one boss, found either by part and list position or from a record passed in. Both
 * SetBossInfo overloads end in Draw, which writes the texts and picture into the handles set by
 * the view builder; closing goes through Main_Manager.
 */
#include "lobby/map/BossInfo_Pop.h"

#include "engine/text/Format.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "lobby/map/Map_Art.h"
#include "lobby/map/MonsterData_Manager.h"

void BossInfo_Pop::SetBossInfo(int partNum, int index) {
  const MonsterData_Manager* data = MonsterData_Manager::inst.Get();
  // When the lookup fails nothing is drawn, so the popup keeps what it showed before.
  if (const BossInfo_Data* boss = data ? data->GetBossInfo(partNum, index) : nullptr)
    Draw(*boss, partNum);
}

void BossInfo_Pop::SetBossInfo(const BossInfo_Data& info) {
  const MonsterData_Manager* data = MonsterData_Manager::inst.Get();
  // Without monster data the part falls back to 0, and the heading reads "PART 0".
  Draw(info, data ? data->GetPart(info) : 0);
}

void BossInfo_Pop::Draw(const BossInfo_Data& info, int part) {
  if (engine::Text* title = bossPartTitle.Get())
    title->SetPlainText(engine::Format("PART {0}", part));
  const LanguageManager* language = LanguageManager::Instance();
  // The three texts differ only in key prefix: boss 4 uses "Boss_Name_4", "Boss_Skill_4" and
  // "Boss_Ex_4". Handles are taken by pointer and resolved in the loop, so an unset one is
  // skipped.
  const std::pair<engine::Handle<engine::Text>*, const char*> texts[] = {
      {&bossNameText, "Boss_Name_"},
      {&bossSkillNameText, "Boss_Skill_"},
      {&bossSkillInfoText, "Boss_Ex_"}};
  for (const auto& [handle, prefix] : texts) {
    engine::Text* text = handle->Get();
    if (!text) continue;
    const std::string key = prefix + std::to_string(info.bossIndex);
    text->SetPlainText(language ? language->translate(key) : key);
    if (language) language->SetKessrinsFont(*text);
  }
  map_art::SetPicture(bossImage.Get(), info.bossInfoImage);
}

void BossInfo_Pop::CloseButton() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->BossInfo_Pop_Off();
}
