/*
 * Checks the game's language sheet for gaps and mismatches between its four languages, and checks
 * that the fonts can draw it. The first test compares each translation with the English text of
 * its row by placeholders, colour tags and line breaks. The second strips the markup and looks up
 * each remaining character in the face its language is drawn with.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <utf8.h>
#include <algorithm>
#include <regex>
#include <set>

#include "lobby/LanguageFont.h"
#include "lobby/LoadingPop_View.h"
#include "lobby/TextManager.h"

namespace {

// Placeholders such as {0} or {1:n0}, in order of appearance and sorted.
std::multiset<std::string> Placeholders(const std::string& text) {
  // The text "{0} of {1:n0}" gives two entries. A multiset lets a translation reorder
  // placeholders, but not drop, repeat or reformat one.
  static const std::regex pattern(R"(\{\d+(:[^}]*)?\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// What a player sees of the text: markup removed, line-break escapes gone.
std::u32string Visible(const std::string& text) {
  // In the raw string, \\n matches a backslash followed by an n. Any other markup would stay in
  // and be checked as visible characters.
  static const std::regex markup(R"(<color=#[0-9A-Fa-f]{6,8}>|</color>|\\n)");
  const std::string plain = std::regex_replace(text, markup, "");
  // The conversion throws on malformed UTF-8.
  return utf8::utf8to32(plain);
}

TEST(LanguageSheetTest, EveryKeyHasFourMatchingTexts) {
  const auto sheet = TextManager::Load("Data/LanguageSheet");
  ASSERT_TRUE(sheet);
  ASSERT_FALSE(sheet->dataArray.empty());
  std::set<std::string> keys;
  for (const auto& row : sheet->dataArray) {
    EXPECT_TRUE(keys.insert(row.Key()).second) << "duplicate key " << row.Key();
    const std::string* texts[] = {&row.Eng(), &row.Kor(), &row.Jp(), &row.Tc()};
    for (const std::string* text : texts) {
      EXPECT_FALSE(text->empty()) << row.Key();
      EXPECT_TRUE(utf8::is_valid(text->begin(), text->end())) << row.Key();
      // English is the reference, so its own turn in this loop passes by itself; it still matters
      // for the empty, UTF-8 and closing-tag checks.
      EXPECT_EQ(Placeholders(*text), Placeholders(row.Eng())) << row.Key() << ": " << *text;
      EXPECT_EQ(Count(*text, "<color="), Count(row.Eng(), "<color=")) << row.Key();
      EXPECT_EQ(Count(*text, "</color>"), Count(*text, "<color=")) << row.Key();
      EXPECT_EQ(Count(*text, "\\n"), Count(row.Eng(), "\\n")) << row.Key();
    }
  }
  // The keys the overlay, the shared popups and the advert card show.
  for (const char* key :
       {"Loading_State_1", "Loading_State_2", "Loading_State_3", "Not_Ad", "Ad_Title",
        "Ad_Stand_In", "Ad_Countdown", "Ad_Skip_Note", "Server_unresponsive", "Update_Msg",
        "Maintenance_Msg", "DataExistence_Msg", "Overlap_Msg", "Internet_Msg", "Internet_Retry",
        "Quit_Button"})
    EXPECT_TRUE(keys.count(key)) << key;
  const int tips = LoadingOverlayData{}.tip_count;
  for (int i = 1; i <= tips; ++i) EXPECT_TRUE(keys.count("Tip_" + std::to_string(i))) << i;
  // The key after the last must be missing too: with a count of 24, Tip_24 has to exist and Tip_25
  // must not. A tip added to the sheet without raising the count fails here.
  EXPECT_FALSE(keys.count("Tip_" + std::to_string(tips + 1))) << "the tip count is out of date";
}

TEST(LanguageSheetTest, TheFacesHoldEveryGlyph) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  const char* file = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
  // The enum's value serves as the index of the face inside the font collection. The family names
  // checked below prove that both number the faces alike.
  TTF_Font* korean = TTF_OpenFontIndex(file, 32, static_cast<long>(LanguageFont::kKorean));
  TTF_Font* japanese = TTF_OpenFontIndex(file, 32, static_cast<long>(LanguageFont::kJapanese));
  ASSERT_TRUE(korean && japanese) << TTF_GetError();
  EXPECT_STREQ(TTF_FontFaceFamilyName(korean), "Noto Sans CJK KR");
  EXPECT_STREQ(TTF_FontFaceFamilyName(japanese), "Noto Sans CJK JP");

  const auto sheet = TextManager::Load("Data/LanguageSheet");
  ASSERT_TRUE(sheet);
  for (const auto& row : sheet->dataArray) {
    // English and Korean are drawn in the first face, Japanese and Chinese in the second.
    const std::pair<const std::string*, TTF_Font*> texts[] = {
        {&row.Eng(), korean}, {&row.Kor(), korean}, {&row.Jp(), japanese}, {&row.Tc(), japanese}};
    for (const auto& [text, face] : texts)
      for (char32_t c : Visible(*text))
        EXPECT_TRUE(TTF_GlyphIsProvided32(face, c))
            << row.Key() << ": U+" << std::hex << static_cast<uint32_t>(c);
  }
  // Fonts have to be closed before TTF_Quit shuts the library down.
  TTF_CloseFont(korean);
  TTF_CloseFont(japanese);
  TTF_Quit();
}

}  // namespace
