/*
 * Builds the card texts from the language table, keyed by card number, with the card table
 * supplying the records. CardNameOf and CardNameAt find a record and hand it to CardName.
 * CardSkillText prepares a record whose growth is per card level and lets Info_Panel write the
 * sentence.
 */
#include "cards/Card_Text.h"

#include "battle/board/Info_Panel.h"
#include "data/Data_Manager.h"
#include "lobby/LanguageManager.h"

namespace {

// Keys count from 1: index 0 with "Name" gives "Tower_1_Name".
std::string Key(const core::Tower_Info& info, const char* what) {
  return "Tower_" + std::to_string(info.Develop_Idx + 1) + "_" + what;
}

}  // namespace

std::string CardName(const core::Tower_Info& info) {
  const LanguageManager* language = LanguageManager::Instance();
  const std::string key = Key(info, "Name");
  // The key is looked up first so that an absent entry falls back to the table's own name.
  if (language && language->indexOf(key) >= 0) return language->translate(key);
  return info.TowerName;
}

std::string CardNameOf(Tower_Type type) {
  const Data_Manager* data = Data_Manager::inst.Get();
  const core::Tower_Info* info = data ? data->GetTower_Info(type) : nullptr;
  return info ? CardName(*info) : std::string();
}

std::string CardNameAt(int index) {
  if (const Data_Manager* data = Data_Manager::inst.Get())
    for (const auto& info : data->TowerInfo_List)
      if (info && info->Develop_Idx == index) return CardName(*info);
  return {};
}

std::string CardSkillText(const core::Tower_Info& info, int level) {
  const LanguageManager* language = LanguageManager::Instance();
  if (!language || language->indexOf(Key(info, "Skill_Info")) < 0) return {};
  // The battle's skill text gives each value now and one step on; here the step is a card
  // level, so the card's per-level growth stands in for its per-power-up growth.
  core::Tower_Info by_level = info;
  // Changed on a copy, so the shared card record keeps its battle growth.
  by_level.Att_Power = info.Att_Level;
  by_level.Att_SkillPower = info.Att_SkillLevel;
  by_level.Ability_Power = info.Ability_Level;
  const float steps = static_cast<float>(std::max(level, 1) - 1);
  // Level 1 has the base value and lower levels count as 1: base 20 with growth 5 gives 30 at
  // level 3.
  const float att = static_cast<float>(info.Att_Base + info.Att_Level * (std::max(level, 1) - 1));
  const float skill = info.Att_SkillBase + info.Att_SkillLevel * steps;
  const float ability = info.Ability_Base + info.Ability_Level * steps;
  return Info_Panel::SkillText(by_level, att, skill, ability, 1.0f);
}

// These words are fixed and do not pass through the language table.
std::string GradeWord(Card_Grade grade) {
  switch (grade) {
    case Card_Grade::Card_Normal:
      return "NORMAL";
    case Card_Grade::Card_Magic:
      return "MAGIC";
    case Card_Grade::Card_Unique:
      return "UNIQUE";
    case Card_Grade::Card_Legend:
      return "LEGEND";
    default:
      return {};
  }
}

void SetCardFont(engine::Text& text) {
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(text);
}
