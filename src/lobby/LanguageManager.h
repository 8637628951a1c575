#pragma once
// The text table: every text the player sees is a key looked up here in the current language
// (English, Korean, Japanese or Traditional Chinese), and the face it is drawn in comes from
// here too. One persistent instance for the whole run; the chosen language is the preference
// "LanguageType" (0 English, 1 Korean, 2 Japanese, 3 Traditional Chinese; absent: follow the
// system language).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageFont.h"
#include "lobby/TextManager.h"
#include "lobby/Word.h"
#include "platform/Device.h"

enum class LanguageMode { AUTO = 0, MANUAL = 1 };

class LanguageManager final : public engine::Component {
 public:
  struct Fonts {
    platform::SystemLanguage lang;
    LanguageFont font;
  };

  static LanguageManager* Instance();
  static void SetInstance(LanguageManager* manager);

  // The text of `id` in the current language, with every backslash-n made a line break.
  // A key not in the table gives "Invalid word ID".
  std::string translate(std::string_view id) const;
  // Gives `target` the face of the current language: Kessrins_Font[1] for Japanese and
  // Traditional Chinese, Kessrins_Font[0] for the rest.
  template <class Text>
  void SetKessrinsFont(Text& target) const {
    if (language != platform::SystemLanguage::English &&
        language != platform::SystemLanguage::Korean) {
      target.SetFont(Kessrins_Font[1]);
    } else if (target.Font() != Kessrins_Font[0]) {
      target.SetFont(Kessrins_Font[0]);
    }
  }
  void SetKessrinsFont(engine::Text& target) const;
  // 0 to 3 choose English, Korean, Japanese, Traditional Chinese; any index is stored.
  void ChangeLanguage(int index);
  // Rebuilds `words` from the sheet asset "Data/LanguageSheet".
  void GetSheetData();

  int indexOf(std::string_view id) const;
  std::string getTranslated(int index) const;

  void setCurrentFont();
  std::optional<LanguageFont> getLanguageFont() const { return currentFont; }
  std::optional<LanguageFont> getLanguageFont(platform::SystemLanguage lan) const;
  LanguageFont GetDefaultFont() const { return Kessrins_Font[0]; }
  LanguageFont GetOtherFont() const { return Kessrins_Font[1]; }

  // Development aids: every text of one language run together, in table order.
  std::string getAllText(platform::SystemLanguage lang) const;
  void logAllText(platform::SystemLanguage lang) const;
  void logAllTextUnique(platform::SystemLanguage lang) const;

  void OnCreated() override;

  // Scene data.
  std::optional<TextManager> localizationSheetData;
  LanguageMode mode = LanguageMode::AUTO;
  std::vector<Word> words;
  platform::SystemLanguage language = platform::SystemLanguage::English;
  platform::SystemLanguage defaultLanguage = platform::SystemLanguage::English;
  std::vector<Fonts> fonts;
  std::optional<LanguageFont> currentFont;
  std::array<LanguageFont, 2> Kessrins_Font{LanguageFont::kKorean, LanguageFont::kJapanese};

 private:
  static engine::Handle<LanguageManager> instance_;
};

// The language index of the preference and the language buttons, or -1.
int LanguageIndexOf(platform::SystemLanguage language);

namespace engine {
class Object;
class World;
}  // namespace engine

// The manager's persistent object with its scene data: the word table from the language sheet,
// English as the fallback language, and the two faces of the type.
engine::Object& BuildLanguageManager(engine::World& world);
