/*
 * Holds the game's text table and the chosen language, and turns word IDs into text.
 * BuildLanguageManager creates the object, sets its fonts and loads the words; OnCreated settles
 * the language from the saved choice or the device and picks the font to match. A lookup goes from
 * ID to position in the word list, from there to the text of the current language, and last
 * through the line break conversion. Both translations and fonts fall back to defaultLanguage.
 */
#include "lobby/LanguageManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "platform/Preferences.h"

namespace {

using platform::SystemLanguage;

// The position in this list is what gets saved as "LanguageType", so reordering it would change
// the meaning of choices already saved. New languages belong at the end.
constexpr std::array<SystemLanguage, 4> kByIndex{SystemLanguage::English, SystemLanguage::Korean,
                                                 SystemLanguage::Japanese,
                                                 SystemLanguage::ChineseTraditional};

// The sheet writes a line break as the two characters backslash and n; each such pair becomes one
// real newline. A backslash followed by something else, or at the very end, is kept.
std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

engine::Handle<LanguageManager> LanguageManager::instance_;

LanguageManager* LanguageManager::Instance() {
  return instance_.Get();
}

void LanguageManager::SetInstance(LanguageManager* manager) {
  instance_ = manager;
}

// Gives -1 for a language the game has no texts for, which OnCreated uses to fall back to English.
int LanguageIndexOf(SystemLanguage language) {
  for (size_t i = 0; i < kByIndex.size(); ++i)
    if (kByIndex[i] == language) return static_cast<int>(i);
  return -1;
}

void LanguageManager::OnCreated() {
  // A second manager that fails to claim the instance stops here, before it touches the language
  // or the preferences.
  if (!engine::ClaimPersistentSingleton(instance_, *this)) return;
  const int stored = platform::Preferences::Instance().GetInt("LanguageType", -1);
  // -1 means that no choice was saved. The device's language is used but not saved, so the game
  // keeps following the device until the player picks one.
  if (stored == -1) {
    const SystemLanguage system = platform::Device::Instance().GetSystemLanguage();
    language = LanguageIndexOf(system) >= 0 ? system : SystemLanguage::English;
  } else {
    ChangeLanguage(stored);
  }
  // Comes last because the font is looked up by the language settled above.
  setCurrentFont();
}

void LanguageManager::ChangeLanguage(int index) {
  if (index >= 0 && index < static_cast<int>(kByIndex.size()))
    language = kByIndex[static_cast<size_t>(index)];
  auto& preferences = platform::Preferences::Instance();
  preferences.SetInt("LanguageType", index);
  preferences.Save();
}

// The sheet is loaded once and kept, while the word list is rebuilt on each call. If loading fails
// the list stays empty, every lookup ends in "Invalid word ID", and the next call tries to load
// again.
void LanguageManager::GetSheetData() {
  if (!localizationSheetData) localizationSheetData = TextManager::Load("Data/LanguageSheet");
  words.clear();
  if (!localizationSheetData) return;
  for (const auto& row : localizationSheetData->dataArray)
    words.push_back({row.Key(),
                     {{{SystemLanguage::English, row.Eng()},
                       {SystemLanguage::Korean, row.Kor()},
                       {SystemLanguage::Japanese, row.Jp()},
                       {SystemLanguage::ChineseTraditional, row.Tc()}}}});
}

// Searches from the front, so of two rows with the same key the first one wins.
int LanguageManager::indexOf(std::string_view id) const {
  for (size_t i = 0; i < words.size(); ++i)
    if (words[i].id == id) return static_cast<int>(i);
  return -1;
}

// The default language steps in only when the word has no entry for the current one. An entry that
// exists but is empty is returned empty.
std::string LanguageManager::getTranslated(int index) const {
  if (index < 0 || index >= static_cast<int>(words.size())) return {};
  const Word& word = words[static_cast<size_t>(index)];
  for (const auto& entry : word.str)
    if (entry.lang == language) return entry.str;
  for (const auto& entry : word.str)
    if (entry.lang == defaultLanguage) return entry.str;
  engine::log::warn("There is no translated default words");
  return {};
}

// Slot 0 serves English and Korean, slot 1 every other language; Kessrins_Font must therefore hold
// both faces.
void LanguageManager::SetKessrinsFont(engine::Text& target) const {
  const bool second = language != SystemLanguage::English && language != SystemLanguage::Korean;
  const LanguageFont face = Kessrins_Font[second ? 1 : 0];
  if (target.GetStyle().face != face) target.Style().face = face;
}

// An unknown ID returns a readable notice instead of an empty text, so the gap shows on screen as
// well as in the log.
std::string LanguageManager::translate(std::string_view id) const {
  const int index = indexOf(id);
  if (index == -1) {
    engine::log::warn("Invalid word ID \"{}\"", id);
    return "Invalid word ID";
  }
  return WithLineBreaks(getTranslated(index));
}

// An exact match anywhere in the list beats the default, hence two passes. Nothing is returned
// only when the default language has no font either.
std::optional<LanguageFont> LanguageManager::getLanguageFont(SystemLanguage lan) const {
  for (const auto& entry : fonts)
    if (entry.lang == lan) return entry.font;
  for (const auto& entry : fonts)
    if (entry.lang == defaultLanguage) {
      engine::log::info("Set current font FAIL, Set Default font");
      return entry.font;
    }
  return std::nullopt;
}

void LanguageManager::setCurrentFont() {
  // When no font is found, the previous one stays in place.
  if (auto font = getLanguageFont(language)) currentFont = font;
}

// Joins the texts without separators, in sheet order, with repeated characters kept.
std::string LanguageManager::getAllText(SystemLanguage lang) const {
  std::string all;
  for (const auto& word : words)
    for (const auto& entry : word.str)
      if (entry.lang == lang) all += entry.str;
  return all;
}

void LanguageManager::logAllText(SystemLanguage lang) const {
  engine::log::info("All {} Text : {}", platform::LanguageName(lang), getAllText(lang));
}

void LanguageManager::logAllTextUnique(SystemLanguage lang) const {
  (void)getAllText(lang);
}

engine::Object& BuildLanguageManager(engine::World& world) {
  return world.Instantiate([](engine::World& w) -> engine::Object& {
    engine::Object& object = w.CreateObject("LanguageManager");
    auto& manager = object.AddComponent<LanguageManager>();
    manager.defaultLanguage = SystemLanguage::English;
    // English shares the Korean face. OnCreated's font lookup finds nothing until this list is
    // filled.
    manager.fonts = {{SystemLanguage::English, LanguageFont::kKorean},
                     {SystemLanguage::Korean, LanguageFont::kKorean},
                     {SystemLanguage::Japanese, LanguageFont::kJapanese},
                     {SystemLanguage::ChineseTraditional, LanguageFont::kTraditionalChinese}};
    // The order matters: SetKessrinsFont picks these by position.
    manager.Kessrins_Font = {LanguageFont::kKorean, LanguageFont::kJapanese};
    manager.GetSheetData();
    return object;
  });
}
