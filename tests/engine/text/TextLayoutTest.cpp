#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::u32string LineText(const StyledText& text, const TextLayoutResult& r, size_t line) {
  std::u32string out;
  const auto& l = r.lines[line];
  for (uint32_t g = l.first_glyph; g < l.first_glyph + l.glyph_count; ++g)
    out += text.chars[r.glyphs[g].index];
  return out;
}

TEST(MarkupTest, ColourSpansAndPlainNames) {
  const Color white{1, 1, 1, 1};
  const StyledText t = ParseMarkup("a<color=#FF0000>bc</color>d", white, true);
  EXPECT_EQ(t.chars, U"abcd");
  EXPECT_EQ(t.colors[0], white);
  EXPECT_EQ(t.colors[1], Color(1, 0, 0, 1));
  EXPECT_EQ(t.colors[3], white);
  EXPECT_EQ(t.source_offsets[3], 26u);  // 'd' in the source text
  // A name that looks like markup shows as typed.
  EXPECT_EQ(ParseMarkup("<color=#FF0000>x", white, false).chars, U"<color=#FF0000>x");
  // Broken tags and stray closers stay text; bad bytes become replacement characters.
  EXPECT_EQ(ParseMarkup("<color=red>x</color>", white, true).chars, U"<color=red>x</color>");
  EXPECT_EQ(ParseMarkup("a\xFF", white, true).chars, U"a\uFFFD");
}

TEST(TextLayoutTest, WrapsAtSpacesAndBetweenIdeographs) {
  TextStyle style;
  style.size = 40;
  style.horizontal = TextAlign::kStart;
  const StyledText english = ParseMarkup("Summon a Kessrin now", {1, 1, 1, 1}, false);
  const TextLayoutResult r = LayoutText(english, style, {250, 1000});
  ASSERT_GE(r.lines.size(), 2u);
  for (size_t l = 0; l < r.lines.size(); ++l) {
    EXPECT_LE(r.lines[l].width, 250.0f);
    const std::u32string s = LineText(english, r, l);
    EXPECT_NE(s.front(), U' ') << "line " << l;  // the breaking space ends the line before
  }
  EXPECT_EQ(LineText(english, r, 0).substr(0, 6), U"Summon");

  style.face = FontFace::kJapanese;
  const StyledText japanese = ParseMarkup("ケスリンを召喚して合成しよう。", {1, 1, 1, 1}, false);
  const TextLayoutResult j = LayoutText(japanese, style, {200, 1000});
  ASSERT_GE(j.lines.size(), 2u);
  for (size_t l = 1; l < j.lines.size(); ++l)
    EXPECT_NE(LineText(japanese, j, l).front(), U'。');  // never starts a line
}

// A Japanese line that is too wide breaks where a new phrase starts, not inside a word: the box
// is one that the line overflows just inside 挑戦 (or 終了), so breaking as late as allowed
// would split the word or leave "か？" alone.
TEST(TextLayoutTest, JapaneseBreaksBetweenPhrasesNotInsideWords) {
  TextStyle style;
  style.size = 40;
  style.face = FontFace::kJapanese;
  style.horizontal = TextAlign::kStart;
  struct Case {
    const char* text;
    char32_t overflow_at;  // the box ends just before this character
    const char32_t* second_line;
  };
  for (const Case& c : {Case{"エネルギー10でこのリーグに挑戦しますか？", U'か', U"挑戦しますか？"},
                        Case{"できるだけ長く耐えよう：道にモンスターが50体になると終了です。",
                             U'了', U"終了です。"}}) {
    const StyledText text = ParseMarkup(c.text, {1, 1, 1, 1}, false);
    const TextLayoutResult one_line = LayoutText(text, style, {10000, 1000});
    ASSERT_EQ(one_line.lines.size(), 1u);
    float box = 0.0f;
    for (const auto& glyph : one_line.glyphs)
      if (glyph.code_point == c.overflow_at) box = glyph.pen.x + glyph.advance * 0.5f;
    const TextLayoutResult r = LayoutText(text, style, {box, 1000});
    ASSERT_EQ(r.lines.size(), 2u) << c.text;
    EXPECT_EQ(LineText(text, r, 1), c.second_line) << c.text;
  }
}

// A text longer than its fitted box can hold even at the smallest size (a 100 KB message, a
// name of 10,000 letters) is cut where the box ends and closed with an ellipsis, and what can
// never show is not laid out at all.
TEST(TextLayoutTest, WhatCannotFitEvenAtTheSmallestSizeEndsInAnEllipsis) {
  TextStyle style;
  style.size = 40;
  style.min_size = 26;
  style.fit = true;
  const glm::vec2 box{380, 100};
  std::vector<std::string> sources;
  sources.emplace_back(100'000, 'w');
  sources.emplace_back(20'000, 'i');
  sources.back().push_back('\n');
  sources.emplace_back();
  for (int i = 0; i < 5000; ++i) sources.back() += "gift ";
  for (const std::string& source : sources) {
    const StyledText text = ParseMarkup(source, {1, 1, 1, 1}, false);
    const TextLayoutResult r = LayoutText(text, style, box);
    EXPECT_TRUE(r.fits);
    EXPECT_TRUE(r.truncated);
    EXPECT_LE(r.extent.x, box.x + 0.01f);
    EXPECT_LE(r.extent.y, box.y + 0.01f);
    ASSERT_FALSE(r.glyphs.empty());
    EXPECT_EQ(r.glyphs.back().code_point, U'\u2026');
    EXPECT_LT(r.glyphs.size(), 200u);
  }
  // A text that fits is left whole.
  const StyledText fits = ParseMarkup("A gift waits", {1, 1, 1, 1}, false);
  const TextLayoutResult whole = LayoutText(fits, style, box);
  EXPECT_FALSE(whole.truncated);
  EXPECT_EQ(whole.glyphs.size(), fits.chars.size());
}

TEST(TextLayoutTest, KeepsLineBreaksAndBreaksLongWords) {
  TextStyle style;
  style.size = 40;
  const StyledText t = ParseMarkup("ab\ncd", {1, 1, 1, 1}, true);
  EXPECT_EQ(LayoutText(t, style, {1000, 1000}).lines.size(), 2u);
  const StyledText word = ParseMarkup("Supercalifragilistic", {1, 1, 1, 1}, true);
  const TextLayoutResult r = LayoutText(word, style, {150, 1000});
  EXPECT_GT(r.lines.size(), 2u);
  for (const auto& line : r.lines) EXPECT_LE(line.width, 150.0f);
}

TEST(TextLayoutTest, FittingShrinksToTheBoxButNeverBelowTheMinimum) {
  TextStyle style;
  style.size = 60;
  style.fit = true;
  style.wrap = false;
  for (FontFace face : {FontFace::kKorean, FontFace::kJapanese, FontFace::kTraditionalChinese}) {
    style.face = face;
    const StyledText t = ParseMarkup("전설 카드 상자 열기 伝説 傳說", {1, 1, 1, 1}, true);
    const TextLayoutResult loose = LayoutText(t, style, {2000, 200});
    EXPECT_EQ(loose.size, 60.0f);
    const TextLayoutResult tight = LayoutText(t, style, {loose.extent.x * 0.6f, 200});
    EXPECT_TRUE(tight.fits);
    EXPECT_LT(tight.size, 60.0f);
    EXPECT_GE(tight.size, 26.0f);
    EXPECT_GT(LayoutText(t, style, {tight.extent.x * 0.9f, 200}).size, 26.0f);
    // Too long even at the smallest size: cut there, with an ellipsis.
    const TextLayoutResult tiny = LayoutText(t, style, {50, 200});
    EXPECT_TRUE(tiny.truncated);
    EXPECT_EQ(tiny.size, 26.0f);
  }
}

TEST(TextLayoutTest, WrappedTextShrinksUntilItsLinesFitTheHeight) {
  TextStyle style;
  style.size = 50;
  style.fit = true;
  const StyledText t =
      ParseMarkup("A monster that reaches the goal takes away life; keep summoning and merging.",
                  {1, 1, 1, 1}, true);
  const TextLayoutResult r = LayoutText(t, style, {400, 200});
  EXPECT_TRUE(r.fits);
  EXPECT_LE(r.extent.y, 200.0f);
  EXPECT_LT(r.size, 50.0f);
}

// A balanced paragraph whose plain wrap would end on one lone word keeps its number of lines
// but moves words down, so that its last line holds more than that word; every line still fits.
TEST(TextLayoutTest, BalancedLinesLeaveNoLoneLastWord) {
  TextStyle style;
  style.size = 40;
  const StyledText t = ParseMarkup(
      "Well done! Press Next, then spend all of your souls on summons.", {1, 1, 1, 1}, false);
  float width = 0.0f;
  for (float w = 300.0f; w < 1400.0f && width == 0.0f; w += 5.0f) {
    const TextLayoutResult plain = LayoutText(t, style, {w, 1000});
    if (plain.lines.size() == 2 && LineText(t, plain, 1).find(U' ') == std::u32string::npos)
      width = w;
  }
  ASSERT_GT(width, 0.0f) << "no width leaves a lone last word";
  style.balance = true;
  const TextLayoutResult even = LayoutText(t, style, {width, 1000});
  ASSERT_EQ(even.lines.size(), 2u);
  EXPECT_NE(LineText(t, even, 1).find(U' '), std::u32string::npos);
  for (const auto& line : even.lines) EXPECT_LE(line.width, width);
  // Centred in the whole box, not in the narrower wrap.
  const float left = even.glyphs[even.lines[0].first_glyph].pen.x;
  EXPECT_NEAR(left, (width - even.lines[0].width) * 0.5f, 1.0f);
}

}  // namespace
}  // namespace engine
