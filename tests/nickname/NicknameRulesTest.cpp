/*
 * Checks the nickname filter from its word table up to the refusal a player sees. The first tests
 * hold the table to its form and to its exact composition. The next run names through the rules,
 * as UTF-16 and as typed UTF-8, and compare the text key of the warning, or nullopt for a name
 * that passes. A long list of ordinary names then guards against words that refuse too much. The
 * last test covers the lower-casing and trimming helpers, the first of which the table test also
 * uses to compare words without regard to case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <utf8.h>

#include "core/records/Nickname_Rules.h"
#include "core/records/TextCase.h"
#include "nickname/Create_Sigin_Pop.h"

namespace {

// The checked conversion throws on malformed UTF-8, so this is for the literals in this file, not
// for arbitrary bytes.
std::u16string U16(const std::string& utf8) {
  return utf8::utf8to16(utf8);
}

TEST(FilterWordsTest, TableHoldsItsRowsOnceEachExceptTheTwoGm) {
  const auto& table = Create_Sigin_Pop::_filterWords;
  std::map<std::u16string, int> seen;
  // The table's size stands for "not found yet"; the assertion after the loop stops the test if it
  // is still that, before the next row is read.
  size_t first_gm = table.size();
  for (size_t i = 0; i < table.size(); ++i) {
    const std::u16string_view word = table[i];
    // Asserted rather than expected, because front() and back() on an empty view are undefined.
    ASSERT_FALSE(word.empty()) << i;
    EXPECT_LE(word.size(), 17u) << i;
    EXPECT_NE(word.front(), u' ') << i;
    EXPECT_NE(word.back(), u' ') << i;
    EXPECT_EQ(word.find(u"  "), std::u16string_view::npos) << i;
    for (char16_t c : word) EXPECT_GE(c, 0x20) << i;
    if (word == u"GM" && first_gm == table.size()) first_gm = i;
    // Counted in lower case, so two rows that differ only in capitals count as a repeat.
    ++seen[core::LowerCase(word)];
  }
  EXPECT_EQ(seen[u"gm"], 2);
  ASSERT_LT(first_gm + 1, table.size());
  EXPECT_EQ(table[first_gm + 1], u"GM");
  // The second GM is the one repeat allowed, so the distinct words number one fewer than the rows.
  // Any other repeat lowers the count further and fails here.
  EXPECT_EQ(seen.size(), table.size() - 1);
  // Sample rows that the name cases below lean on, among them the lone backslash. Case is ignored,
  // so a row written with other capitals is still found.
  for (const char16_t* row : {u"Knucklehead", u"Nincompoop", u"Shut up", u"Go to Hell", u"Ball",
                              u"mentor", u"Jesus", u"Heck", u"Scram", u"\\"})
    EXPECT_EQ(seen.count(core::LowerCase(row)), 1u) << utf8::utf16to8(std::u16string(row));
}

// What kinds of character an entry holds, in a fixed order: "Hangul syllables, digits".
std::string CharacterKinds(std::u16string_view word) {
  // The position of each name is the number the chain below inserts, so the two must change
  // together. It also fixes the order in the result, and the expected keys in the composition test
  // are spelled in that order.
  static const std::vector<std::string> kKinds = {"Hangul syllables",
                                                  "Hangul letters",
                                                  "circled Hangul letters",
                                                  "ASCII letters",
                                                  "accented letters",
                                                  "enclosed Latin letters",
                                                  "Chinese characters",
                                                  "digits",
                                                  "spaces",
                                                  "symbols"};
  // A set drops repeats and sorts: "a1b2" holds kinds 3 and 7 and gives "ASCII letters, digits"
  // however the characters are mixed.
  std::set<size_t> held;
  for (char16_t c : word) {
    const bool ascii_letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    // Works on single UTF-16 units, and the first range that fits wins. Whatever fits none is a
    // symbol, which includes kana and either half of a surrogate pair.
    held.insert(c >= 0xAC00 && c <= 0xD7A3   ? 0
                : c >= 0x3131 && c <= 0x318E ? 1
                : c >= 0x3260 && c <= 0x327F ? 2
                : ascii_letter               ? 3
                : c >= 0xC0 && c <= 0x17F    ? 4
                : c >= 0x249C && c <= 0x24E9 ? 5
                : c >= 0x4E00 && c <= 0x9FFF ? 6
                : c >= u'0' && c <= u'9'     ? 7
                : c == u' '                  ? 8
                                             : 9);
  }
  std::string out;
  for (size_t kind : held) out += (out.empty() ? "" : ", ") + kKinds[kind];
  return out;
}

// The table is written from the word lists by fixed rules; these are the figures the lists
// reach: mostly two- and three-syllable Korean, a Latin-script tenth, Korean curses read as
// digits, capitals in names and in Latin letters read as Korean. A change to a list or a rule
// that moves them should move them on purpose.
TEST(FilterWordsTest, TableKeepsItsComposition) {
  // Lengths are in UTF-16 units, the same measure the limit on names uses.
  std::map<size_t, int> lengths;
  std::map<std::string, int> kinds;
  int with_digits = 0, digit_first = 0, with_capitals = 0, with_symbols = 0;
  for (std::u16string_view word : Create_Sigin_Pop::_filterWords) {
    ++lengths[word.size()];
    const std::string held = CharacterKinds(word);
    ++kinds[held];
    with_digits += held.find("digits") != std::string::npos;
    // front() needs a word that is not empty, which the table test above requires of each row.
    digit_first += word.front() >= u'0' && word.front() <= u'9';
    with_capitals +=
        std::any_of(word.begin(), word.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
    with_symbols += held.find("symbols") != std::string::npos;
  }
  // Whole maps are compared, so a length that newly appears or vanishes fails as well as a changed
  // count. Both maps count each row once and so add up to the same 3645 rows; adding or removing a
  // word moves a figure in each.
  EXPECT_EQ(lengths, (std::map<size_t, int>{{1, 32},
                                            {2, 1437},
                                            {3, 1415},
                                            {4, 404},
                                            {5, 114},
                                            {6, 104},
                                            {7, 38},
                                            {8, 37},
                                            {9, 24},
                                            {10, 15},
                                            {11, 8},
                                            {12, 5},
                                            {13, 6},
                                            {14, 1},
                                            {15, 2},
                                            {16, 2},
                                            {17, 1}}));
  EXPECT_EQ(kinds, (std::map<std::string, int>{
                       {"Hangul syllables", 2941},
                       {"ASCII letters", 293},
                       {"Hangul syllables, digits", 96},
                       {"Hangul syllables, Hangul letters", 78},
                       {"Hangul letters", 62},
                       {"Hangul syllables, ASCII letters", 52},
                       {"ASCII letters, spaces", 33},
                       {"ASCII letters, accented letters", 18},
                       {"Chinese characters", 16},
                       {"Hangul syllables, symbols", 10},
                       {"Hangul syllables, Hangul letters, digits", 10},
                       {"Hangul syllables, Hangul letters, ASCII letters", 8},
                       {"ASCII letters, digits", 6},
                       {"Hangul letters, ASCII letters", 5},
                       {"ASCII letters, symbols", 4},
                       {"Hangul syllables, ASCII letters, digits", 4},
                       {"Hangul letters, digits", 3},
                       {"enclosed Latin letters", 3},
                       {"Hangul letters, circled Hangul letters", 2},
                       {"symbols", 1},
                   }));
  // Follows from the kinds above: 96 + 10 + 6 + 4 + 3 entries hold digits. The symbols below add
  // up the same way, 10 + 4 + 1. The digit-first and capitals counts are not visible in the kinds
  // and need their own figures.
  EXPECT_EQ(with_digits, 119);
  EXPECT_EQ(digit_first, 83);
  EXPECT_EQ(with_capitals, 207);
  EXPECT_EQ(with_symbols, 15);
}

// `refusal` is the text key of the warning, or nullopt for a name that is accepted.
struct NameCase {
  std::u16string name;
  std::optional<std::string> refusal;
};

// The order of the rules shows where a name breaks two of them: eleven spaces are reported as too
// long, three spaces as a bad name. Length therefore has to be tested before content.
TEST(NicknameRulesTest, FirstFailingRuleDecides) {
  const std::u16string nbsp(3, u'\u00A0');
  // Words are looked for anywhere in the name, without regard to case: "Sigma" holds "gm" and
  // "Football" holds "ball". Digits 0 to 8 and filler symbols are taken out before the search, so
  // "Ba3ll" and "B.a_l-l" both become "Ball", while the 9 in "Ba9ll" stays and splits the word.
  // "Ann\\Lee" is one backslash in the string, which is a row of the table. "Shutup" passes
  // because its row has a space, and a name typed with that space is refused for the space itself.
  const std::vector<NameCase> cases = {
      {u"", "Name_Warring"},
      {u"Abcdefabcd", std::nullopt},          // exactly ten units
      {u"Abcdefabcde", "Long_New_NickName"},  // eleven
      {std::u16string(11, u' '), "Long_New_NickName"},
      {u"   ", "Name_Warring"},
      {u"Ann Lee", "Name_Warring"},
      {u"Ann\u3000Lee", "Name_Warring"},
      {u"Ann\\Lee", "Name_Warring"},
      {nbsp, std::nullopt},         // trims to nothing, holds no word
      {u"Ann@Lee.", std::nullopt},  // filler symbols are allowed in a name
      {u"Sigma", "Name_Warring"},   // "GM" inside a longer word
      {u"DOGMA", "Name_Warring"},
      {u"Football", "Name_Warring"},
      {u"Dementor", "Name_Warring"},
      {u"Heckler", "Name_Warring"},
      {u"Scrambler", "Name_Warring"},
      {u"nInCoMpOoP", "Name_Warring"},
      {u"Shutup", std::nullopt},        // the phrase holds a space: never matches
      {u"Ba3ll", "Name_Warring"},       // digits 0 to 8 are looked through
      {u"Ba9ll", std::nullopt},         // nine is not
      {u"B.a_l-l", "Name_Warring"},     // so are the filler symbols
      {u"He\tck", std::nullopt},        // inner white space stays
      {u"\u00A0Heck", "Name_Warring"},  // outer white space is trimmed for the test
  };
  for (const NameCase& c : cases)
    EXPECT_EQ(NicknameRefusal(c.name), c.refusal) << utf8::utf16to8(c.name);
}

// Typed text reaches the rules as UTF-8; bytes that are not UTF-8 are refused, never converted.
TEST(NicknameRulesTest, TypedTextThatIsNotUtf8IsRefused) {
  // Three ways to be malformed: a byte UTF-8 never uses, a lead byte with nothing after it, and an
  // encoded surrogate, which the standard forbids although its bytes have the right shape.
  EXPECT_EQ(NicknameRefusalUtf8("\xff"), "Name_Warring");
  EXPECT_EQ(NicknameRefusalUtf8("Ann\xc3"), "Name_Warring");
  EXPECT_EQ(NicknameRefusalUtf8("\xed\xa0\x80"), "Name_Warring");  // a lone surrogate
  // Nine well-formed bytes make three characters, and the name passes. The line after it shows
  // that valid text goes on to the ordinary rules, length included.
  EXPECT_EQ(NicknameRefusalUtf8("\xeb\xaa\xa8\xeb\xa5\xb4\xeb\xb0\x98"), std::nullopt);
  EXPECT_EQ(NicknameRefusalUtf8("Abcdefabcde"), "Long_New_NickName");
}

// Players' ordinary names must get through; a word in the lists that refuses one of these is a
// word that does not belong there.
TEST(NicknameRulesTest, OrdinaryNamesInTheFourLanguagesPass) {
  // Because rows match inside longer text, a short row can refuse many names at once; a row of one
  // character refuses each name that contains it. Names added here must also keep to ten UTF-16
  // units, or they fail for their length instead.
  const std::vector<std::string> names = {
      // English
      "Oliver", "Emma", "Liam", "Olivia", "Noah", "Ava", "James", "Sophia", "William", "Isabella",
      "Benjamin", "Mia", "Lucas", "Charlotte", "Henry", "Amelia", "Alexander", "Harper", "Daniel",
      "Evelyn", "Michael", "Abigail", "Ethan", "Emily", "Jacob", "Ella", "Logan", "Elizabeth",
      "Jackson", "Sofia", "Sebastian", "Avery", "Jack", "Scarlett", "Aiden", "Grace", "Owen",
      "Chloe", "Samuel", "Victoria", "Matthew", "Riley", "Joseph", "Aria", "Levi", "Lily", "David",
      "Zoey", "John", "Hannah", "Wyatt", "Nora", "Luke", "Layla", "Anna", "Mason", "Ellie",
      "Gabriel", "Stella", "Julian", "Hazel", "Isaac", "Violet", "Nathan", "Aurora", "Ryan",
      "Claire", "Caleb", "Lucy", "Sarah", "Andrew", "Alice", "Thomas", "Ruby", "Chris", "Charles",
      "Eva", "Adrian", "Ivy", "Connor", "Jasmine", "Michelle", "Robert", "Nicole", "Patrick",
      "Rachel", "Kevin", "Jessica", "Brian", "Laura", "Justin", "Megan", "Tyler",
      // typed by the autoplayer and the popup tests
      "Morvan", "Mira", "Mina", "Rosa",
      // Korean
      "김민준", "이서연", "박지훈", "최서윤", "정하준", "강지우", "조도윤", "윤하은", "장예준",
      "임수아", "한지호", "오지아", "서주원", "신채원", "권시우", "황지유", "안은우", "송다은",
      "류건우", "전예린", "홍유준", "고윤서", "문현우", "양서현", "손민서", "배지민", "백하린",
      "허준서", "유수빈", "남태윤", "심예은", "노승민", "하소율", "곽민재", "성지안", "차현서",
      "주동현", "우나은", "구재윤", "민수민", "진가은", "나은서", "지민호", "엄유나", "채시윤",
      "원준혁", "천서아", "방지환", "공예나", "현승우", "함소윤", "변지성", "염하윤", "여지원",
      "추민성", "도채은", "소윤아", "석준호", "선우진", "설민지", "마서진", "길하늘", "연아름",
      "위보람", "표수현", "명지수", "기하람", "반다인", "라온", "왕혜원", "금별", "옥영희", "민철",
      "영수", "순자", "철수", "지영", "미경", "정훈", "상우", "혜진", "은정", "성호",
      // Japanese
      "さくら", "はると", "ゆい", "そうた", "ひなた", "みお", "ゆうと", "あおい", "りく", "めい",
      "サクラ", "ハルト", "ユイ", "佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村",
      "小林", "加藤", "吉田", "山田", "太郎", "花子", "翔太", "美咲", "健太", "愛子", "大輔",
      "陽菜", "蓮", "結衣", "悠真", "葵", "湊", "凛",
      // Traditional Chinese
      "陳怡君", "林志明", "王小明", "張家豪", "李淑芬", "黃俊傑", "吳雅婷", "劉建宏", "蔡佳穎",
      "楊宗翰", "許美玲", "鄭志偉", "謝欣怡", "郭冠宇", "洪詩涵", "曾柏翰", "邱婉婷", "廖家銘",
      "賴怡萱", "徐承恩", "周子軒", "葉庭瑄", "蘇品妤", "莊宇軒", "呂思妤", "江俊宏", "何雅雯",
      "小美", "阿明", "志豪", "淑惠"};
  for (const std::string& name : names) {
    const std::u16string text = U16(name);
    // An expectation, not an assertion, so one run lists each name that a new word blocks.
    EXPECT_EQ(NicknameRefusal(text), std::nullopt) << name;
  }
}

// Lower-casing has to reach past ASCII, to accented, Greek, Cyrillic, circled and full-width
// letters, or a listed word could be typed in capitals of those scripts and not be recognised.
TEST(TextCaseTest, LowerCasesTheScriptsPlayersType) {
  EXPECT_EQ(core::LowerCase(u"ÀÉÎÕÜ ĄĆĘŁŃŚŹŻ ÑÇ ΑΒΓ АБВ ⒶⓏ ＡＺ"),
            u"àéîõü ąćęłńśźż ñç αβγ абв ⓐⓩ ａｚ");
  // The dotted capital becomes a plain i, one unit for one, without the combining dot that full
  // Unicode case mapping adds. The plain capital also becomes i, not the Turkish dotless letter.
  EXPECT_EQ(core::LowerCase(u"İI"), u"ii");
  // Both ends lose mixed white space, including the no-break space, the ideographic space and the
  // line separator; the space between the words stays.
  EXPECT_EQ(core::Trim(u"\u00A0\t ab c\u3000\u2028"), u"ab c");
}

}  // namespace
