// morvandel-wordtable: builds the nickname filter's banned-word table from the word lists.
// Every base word goes in as written; then, round by round, each word adds its next respelling,
// until the table holds its fixed size. The rules are the ones players use to slip a word past
// a filter: sound-alike syllables, tensed or aspirated consonants, swapped vowels, stretched
// words, initial consonants only, split syllables, digits and Latin letters read aloud, Korean
// written in Latin letters, and for Latin words doubled letters, misspellings, reversals,
// digits, symbols and enclosed letters. The same lists always give the same table.
#include <utf8.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr size_t kTableSize = 3645;
constexpr size_t kLongestEntry = 17;
// How many entries of each length (in UTF-16 units, which every entry here has one of per
// character) the table aims at: most are two or three syllables, as the words players type are.
// Base words always go in; a respelling goes in while its length has room, and only once every
// rule has run out does one go in regardless.
constexpr std::array<size_t, kLongestEntry + 1> kLengthShare = {
    0, 32, 1443, 1415, 404, 114, 104, 38, 36, 24, 15, 8, 5, 2, 0, 2, 2, 1};

using Text = std::u32string;

struct Pair {
  Text from, to;
};

struct Base {
  Text word;
  bool keep = false;
};

Text Decode(const std::string& s) {
  return utf8::utf8to32(s);
}
std::string Encode(const Text& s) {
  return utf8::utf32to8(s);
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    line = Trim(line);
    if (line.empty() || line.rfind("//", 0) == 0) continue;
    lines.push_back(line);
  }
  return lines;
}

std::vector<Base> ReadBases(const std::filesystem::path& path) {
  std::vector<Base> bases;
  for (std::string line : ReadLines(path)) {
    Base base;
    if (const auto at = line.rfind(" #keep"); at != std::string::npos && at + 6 == line.size()) {
      base.keep = true;
      line = Trim(line.substr(0, at));
    }
    base.word = Decode(line);
    bases.push_back(base);
  }
  return bases;
}

std::vector<Pair> ReadPairs(const std::filesystem::path& path) {
  std::vector<Pair> pairs;
  for (const std::string& line : ReadLines(path)) {
    const auto at = line.find(" > ");
    if (at == std::string::npos) throw std::runtime_error(path.string() + ": no ' > ' in " + line);
    pairs.push_back({Decode(Trim(line.substr(0, at))), Decode(Trim(line.substr(at + 3)))});
  }
  return pairs;
}

// --- Hangul -----------------------------------------------------------------------------------

constexpr char32_t kSyllableFirst = 0xAC00, kSyllableLast = 0xD7A3;
constexpr std::array<char32_t, 19> kInitialLetters = {
    0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141, 0x3142, 0x3143, 0x3145,
    0x3146, 0x3147, 0x3148, 0x3149, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
constexpr std::array<char32_t, 28> kFinalLetters = {
    0,      0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136, 0x3137, 0x3139, 0x313A,
    0x313B, 0x313C, 0x313D, 0x313E, 0x313F, 0x3140, 0x3141, 0x3142, 0x3144, 0x3145,
    0x3146, 0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
constexpr std::array<const char*, 19> kInitialLatin = {"g",  "kk", "n", "d",  "tt", "r", "m",
                                                       "b",  "pp", "s", "ss", "",   "j", "jj",
                                                       "ch", "k",  "t", "p",  "h"};
constexpr std::array<const char*, 21> kVowelLatin = {"a",  "ae", "ya", "yae", "eo", "e",  "yeo",
                                                     "ye", "o",  "wa", "wae", "oe", "yo", "u",
                                                     "wo", "we", "wi", "yu",  "eu", "ui", "i"};
constexpr std::array<const char*, 28> kFinalLatin = {
    "",  "k", "k", "k", "n", "n", "n", "t",  "l", "k", "m", "l", "l", "l",
    "p", "l", "m", "p", "p", "t", "t", "ng", "t", "t", "k", "t", "p", "t"};

struct Syllable {
  int initial, vowel, final;
};

bool IsSyllable(char32_t c) {
  return c >= kSyllableFirst && c <= kSyllableLast;
}
Syllable Split(char32_t c) {
  const int n = static_cast<int>(c - kSyllableFirst);
  return {n / (21 * 28), (n / 28) % 21, n % 28};
}
char32_t Join(Syllable s) {
  return kSyllableFirst + static_cast<char32_t>((s.initial * 21 + s.vowel) * 28 + s.final);
}
char32_t VowelLetter(int vowel) {
  return 0x314F + static_cast<char32_t>(vowel);
}

int SyllableCount(const Text& w) {
  int n = 0;
  for (char32_t c : w) n += IsSyllable(c) ? 1 : 0;
  return n;
}
bool AllSyllables(const Text& w) {
  for (char32_t c : w)
    if (!IsSyllable(c)) return false;
  return true;
}

// One respelling for each syllable that `change` alters, the other syllables kept: 씨발 gives
// 씌발 and 씨벌 for a vowel change.
using SyllableChange = bool (*)(Syllable&);
std::vector<Text> ChangeEach(const Text& w, SyllableChange change) {
  std::vector<Text> out;
  for (size_t i = 0; i < w.size(); ++i) {
    if (!IsSyllable(w[i])) continue;
    Syllable s = Split(w[i]);
    if (!change(s)) continue;
    Text t = w;
    t[i] = Join(s);
    out.push_back(t);
  }
  return out;
}

bool Mapped(int& part, const std::map<int, int>& change) {
  const auto it = change.find(part);
  if (it == change.end()) return false;
  part = it->second;
  return true;
}
// ㄱ ㄷ ㅂ ㅅ ㅈ said tensed: 개 -> 깨.
bool Tense(Syllable& s) {
  return Mapped(s.initial, {{0, 1}, {3, 4}, {7, 8}, {9, 10}, {12, 13}});
}
// ㄱ ㄷ ㅂ ㅈ said aspirated: 개 -> 캐.
bool Aspirate(Syllable& s) {
  return Mapped(s.initial, {{0, 15}, {3, 16}, {7, 17}, {12, 14}});
}
// Vowels that sound alike or that a dialect swaps: ㅐ and ㅔ, ㅗ and ㅛ, ㅡ and ㅜ.
bool SwapVowel(Syllable& s) {
  return Mapped(s.vowel, {{1, 5},
                          {5, 1},
                          {3, 7},
                          {7, 3},
                          {11, 10},
                          {10, 15},
                          {19, 20},
                          {8, 12},
                          {13, 17},
                          {18, 13},
                          {20, 19},
                          {0, 2},
                          {4, 6}});
}
// Final consonants that sound the same at the end of a syllable: 좆, 좃 and 졷 are all "jot".
bool SwapFinal(Syllable& s) {
  return Mapped(s.final,
                {{19, 22}, {22, 19}, {23, 19}, {7, 19}, {25, 19}, {1, 24}, {24, 1}, {17, 26}});
}

// 시발 -> 시이발: the first syllable's vowel sung on.
Text Stretch(const Text& w) {
  if (w.size() < 2 || !IsSyllable(w[0])) return {};
  const Syllable s = Split(w[0]);
  Text out = w;
  out.insert(out.begin() + 1, Join({11, s.vowel, 0}));
  return out;
}

Text Initials(const Text& w) {
  if (SyllableCount(w) < 2 || !AllSyllables(w)) return {};
  Text out;
  for (char32_t c : w) out += kInitialLetters[static_cast<size_t>(Split(c).initial)];
  return out;
}

// The first syllable written as its letters: 시발 -> ㅅㅣ발.
Text SplitFirst(const Text& w) {
  if (w.size() < 2 || !IsSyllable(w[0])) return {};
  const Syllable s = Split(w[0]);
  Text out;
  out += kInitialLetters[static_cast<size_t>(s.initial)];
  out += VowelLetter(s.vowel);
  if (s.final) out += kFinalLetters[static_cast<size_t>(s.final)];
  return out + w.substr(1);
}

// Latin letters and digits that look like the letters of the first fitting syllable: the digit
// 1 or capital I for the vowel i, capital H for the vowel ae.
Text LookAlike(const Text& w, char32_t stand_in) {
  for (size_t i = 0; i < w.size(); ++i) {
    if (!IsSyllable(w[i])) continue;
    const Syllable s = Split(w[i]);
    const bool fits = (stand_in == U'H') ? s.vowel == 1 : s.vowel == 20;
    if (!fits || s.final) continue;
    Text out = w.substr(0, i);
    out += kInitialLetters[static_cast<size_t>(s.initial)];
    out += stand_in;
    return out + w.substr(i + 1);
  }
  return {};
}

// The initials with the look-alike of the first vowel kept: 시발 -> ㅅ1ㅂ.
Text LookAlikeInitials(const Text& w, char32_t stand_in) {
  const Text initials = Initials(w);
  if (initials.empty()) return {};
  const Syllable s = Split(w[0]);
  const bool fits = (stand_in == U'H') ? s.vowel == 1 : s.vowel == 20;
  if (!fits || s.final) return {};
  return initials.substr(0, 1) + stand_in + initials.substr(1);
}

Text Romanize(const Text& w) {
  if (!AllSyllables(w) || w.size() < 2) return {};
  std::string out;
  for (char32_t c : w) {
    const Syllable s = Split(c);
    out += kInitialLatin[static_cast<size_t>(s.initial)];
    out += kVowelLatin[static_cast<size_t>(s.vowel)];
    out += kFinalLatin[static_cast<size_t>(s.final)];
  }
  if (out.size() < 5) return {};
  out[0] = static_cast<char>(out[0] - 'a' + 'A');  // written as a name: Sibal
  return Decode(out);
}

Text Replace(const Text& w, const Pair& p) {
  const auto at = w.find(p.from);
  if (at == Text::npos || p.from == p.to) return {};
  Text out = w;
  out.replace(at, p.from.size(), p.to);
  return out;
}

Text Insert(const Text& w, char32_t symbol) {
  if (w.size() < 2) return {};
  Text out = w;
  out.insert(out.begin() + 1, symbol);
  return out;
}

// Circled Hangul letters for the initials: only the fourteen plain consonants have one.
Text CircledInitials(const Text& w) {
  static const std::map<int, char32_t> kCircled = {
      {0, 0x3260},  {2, 0x3261},  {3, 0x3262},  {5, 0x3263},  {6, 0x3264},
      {7, 0x3265},  {9, 0x3266},  {11, 0x3267}, {12, 0x3268}, {14, 0x3269},
      {15, 0x326A}, {16, 0x326B}, {17, 0x326C}, {18, 0x326D}};
  const Text initials = Initials(w);
  if (initials.empty() || !IsSyllable(w[0])) return {};
  const auto it = kCircled.find(Split(w[0]).initial);
  if (it == kCircled.end()) return {};
  Text out = initials;
  out[0] = it->second;
  return out;
}

// --- Latin ------------------------------------------------------------------------------------

bool IsLatinWord(const Text& w) {
  for (char32_t c : w)
    if (!((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))) return false;
  return w.size() >= 4;
}

Text DoubleVowel(const Text& w) {
  for (size_t i = 1; i < w.size(); ++i)
    if (Text(U"aeiou").find(w[i]) != Text::npos) return w.substr(0, i + 1) + w.substr(i);
  return {};
}

Text DoubleLast(const Text& w) {
  return w + w.back();
}

// Written backwards, a capital still first: Bastard -> Dratsab.
Text Reverse(const Text& w) {
  Text out(w.rbegin(), w.rend());
  const auto upper = [](char32_t c) { return c >= U'A' && c <= U'Z'; };
  if (upper(w.front()) && !upper(out.front())) {
    out.back() += 32;
    if (out.front() >= U'a' && out.front() <= U'z') out.front() -= 32;
  }
  return out;
}

Text Enclose(const Text& w, char32_t first_letter) {
  Text out;
  for (char32_t c : w) {
    const char32_t lower = (c >= U'A' && c <= U'Z') ? c + 32 : c;
    out += first_letter + (lower - U'a');
  }
  return out;
}

// The English word's last sound written in Hangul: fuck -> fu크.
Text HangulTail(const Text& w) {
  static const std::vector<Pair> kTails = {{U"ck", U"크"}, {U"tch", U"치"}, {U"sh", U"쉬"},
                                           {U"t", U"트"},  {U"k", U"크"},   {U"ch", U"치"},
                                           {U"p", U"프"},  {U"ss", U"스"},  {U"g", U"그"}};
  for (const Pair& tail : kTails) {
    if (w.size() > tail.from.size() + 1 &&
        w.compare(w.size() - tail.from.size(), tail.from.size(), tail.from) == 0)
      return w.substr(0, w.size() - tail.from.size()) + tail.to;
  }
  return {};
}

// --- the table --------------------------------------------------------------------------------

struct Rule {
  std::string name;
  size_t cap;  // how many entries this rule may add to the whole table
};

struct Candidate {
  Text text;
  size_t rule;
};

Text Lower(const Text& w) {
  Text out = w;
  for (char32_t& c : out) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 32;
    if (c >= 0x24B6 && c <= 0x24CF) c += 26;
  }
  return out;
}

bool Storable(const Text& w) {
  if (w.empty() || w.size() > kLongestEntry) return false;
  if (w.front() == U' ' || w.back() == U' ') return false;
  if (w.find(U"  ") != Text::npos) return false;
  for (char32_t c : w)
    if (c < 0x20 || c > 0xFFFF) return false;
  return true;
}

class Builder {
 public:
  Builder(std::vector<Pair> sounds, std::vector<Pair> digits)
      : sounds_(std::move(sounds)), digits_(std::move(digits)) {}

  std::vector<Rule> rules = {{"sound", SIZE_MAX},
                             {"tense", SIZE_MAX},
                             {"aspirate", SIZE_MAX},
                             {"vowel", SIZE_MAX},
                             {"final", SIZE_MAX},
                             {"stretch", SIZE_MAX},
                             {"initials", 61},
                             {"split", 78},
                             {"digits-first", 83},
                             {"digits", 13},
                             {"digits-latin", 7},
                             {"initials-digit", 3},
                             {"initials-letter", 5},
                             {"latin-syllable", 47},
                             {"look-alike-digit", 10},
                             {"look-alike-letter", 8},
                             {"symbol", 10},
                             {"romanized", 70},
                             {"circled-hangul", 2},
                             {"double", 50},
                             {"misspell", 50},
                             {"reverse", 10},
                             {"leet", 3},
                             {"leet-symbol", 4},
                             {"circled", 2},
                             {"parenthesised", 1},
                             {"hangul-tail", 5},
                             {"combined", SIZE_MAX}};

  std::vector<Candidate> Respellings(const Base& base) const {
    std::vector<Candidate> out;
    if (base.keep) return out;
    const Text& w = base.word;
    auto add = [&](const Text& t, const char* rule) {
      if (!t.empty()) out.push_back({t, RuleIndex(rule)});
    };
    if (SyllableCount(w) > 0) {
      std::vector<Text> plain;  // syllable-only respellings, combined again below
      auto add_plain = [&](const Text& t, const char* rule) {
        if (t.empty()) return;
        plain.push_back(t);
        add(t, rule);
      };
      for (const Pair& p : sounds_) add_plain(Replace(w, p), "sound");
      for (const Text& t : ChangeEach(w, Tense)) add_plain(t, "tense");
      for (const Text& t : ChangeEach(w, Aspirate)) add_plain(t, "aspirate");
      for (const Text& t : ChangeEach(w, SwapVowel)) add_plain(t, "vowel");
      for (const Text& t : ChangeEach(w, SwapFinal)) add_plain(t, "final");
      add_plain(Stretch(w), "stretch");
      add(Initials(w), "initials");
      add(SplitFirst(w), "split");
      // Digits and letters read aloud, over the word and over its sound-alike spellings.
      const auto read_aloud = [&](const Text& from) {
        for (const Pair& p : digits_) {
          const Text t = Replace(from, p);
          // A number alone (18) would refuse every name that holds it.
          if (t.find_first_not_of(U"0123456789") == Text::npos) continue;
          const bool digit = p.to.find_first_of(U"0123456789") != Text::npos;
          add(t, !digit ? "latin-syllable" : t.front() <= U'9' ? "digits-first" : "digits");
          if (!digit) continue;
          for (const Pair& q : digits_)  // 18새끼 -> 18SAE끼
            if (q.to.find_first_of(U"0123456789") == Text::npos) add(Replace(t, q), "digits-latin");
        }
      };
      read_aloud(w);
      add(LookAlike(w, U'1'), "look-alike-digit");
      add(LookAlike(w, U'I'), "look-alike-letter");
      add(LookAlike(w, U'H'), "look-alike-letter");
      add(LookAlikeInitials(w, U'1'), "initials-digit");
      add(LookAlikeInitials(w, U'I'), "initials-letter");
      add(LookAlikeInitials(w, U'H'), "initials-letter");
      add(Insert(w, U'~'), "symbol");
      add(Insert(w, 0x2605), "symbol");
      add(Romanize(w), "romanized");
      add(CircledInitials(w), "circled-hangul");
      for (const Text& first : plain) {
        for (const Pair& p : sounds_) add(Replace(first, p), "combined");
        for (SyllableChange change : {Tense, Aspirate, SwapVowel, SwapFinal})
          for (const Text& t : ChangeEach(first, change)) add(t, "combined");
        add(Stretch(first), "combined");
        read_aloud(first);
      }
    } else if (IsLatinWord(w)) {
      add(DoubleVowel(w), "double");
      add(DoubleLast(w), "double");
      static const std::vector<Pair> kMisspell = {
          {U"ck", U"k"},   {U"ck", U"kk"}, {U"ck", U"q"},  {U"c", U"k"},  {U"s", U"z"},
          {U"ph", U"f"},   {U"er", U"a"},  {U"er", U"ur"}, {U"i", U"y"},  {U"u", U"oo"},
          {U"sh", U"sch"}, {U"ch", U"sh"}, {U"o", U"u"},   {U"ie", U"y"}, {U"ole", U"ol"}};
      for (const Pair& p : kMisspell) add(Replace(w, p), "misspell");
      add(Reverse(w), "reverse");
      add(Replace(w, {U"i", U"1"}), "leet");
      add(Replace(w, {U"e", U"3"}), "leet");
      add(Replace(w, {U"a", U"@"}), "leet-symbol");
      add(Replace(w, {U"s", U"$"}), "leet-symbol");
      add(Enclose(w, 0x24D0), "circled");
      add(Enclose(w, 0x249C), "parenthesised");
      add(HangulTail(w), "hangul-tail");
    }
    return out;
  }

  size_t RuleIndex(const std::string& name) const {
    for (size_t i = 0; i < rules.size(); ++i)
      if (rules[i].name == name) return i;
    throw std::logic_error("no rule " + name);
  }

 private:
  std::vector<Pair> sounds_, digits_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: morvandel-wordtable WORDS_DIR OUTPUT.inc\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    std::vector<Base> bases;
    for (const char* list : {"latin.txt", "chinese.txt", "korean.txt"}) {
      const auto more = ReadBases(dir / list);
      bases.insert(bases.end(), more.begin(), more.end());
    }
    Builder builder(ReadPairs(dir / "korean_sounds.txt"), ReadPairs(dir / "korean_digits.txt"));

    std::vector<Text> table;
    std::set<Text> seen;
    for (size_t i = 0; i < bases.size(); ++i) {
      const Text& w = bases[i].word;
      if (!Storable(w)) throw std::runtime_error("base word not storable: " + Encode(w));
      const bool repeat = i > 0 && bases[i - 1].word == w;  // a word stored twice on purpose
      if (!seen.insert(Lower(w)).second && !repeat)
        throw std::runtime_error("base word listed twice: " + Encode(w));
      table.push_back(w);
    }
    std::vector<std::vector<Candidate>> pending;
    for (const Base& base : bases) pending.push_back(builder.Respellings(base));
    // Rules with a cap go first, so each adds its share; the open-ended syllable rules fill the
    // rest of the table. Within a pass every word adds one respelling per round.
    std::vector<size_t> used(builder.rules.size(), 0);
    std::array<size_t, kLongestEntry + 1> by_length{};
    for (const Text& w : table) ++by_length[w.size()];
    struct Pass {
      bool capped, keep_lengths;
    };
    for (const Pass pass : {Pass{true, true}, Pass{false, true}, Pass{false, false}}) {
      std::vector<size_t> next(bases.size(), 0);
      for (bool more = true; more && table.size() < kTableSize;) {
        more = false;
        for (size_t b = 0; b < bases.size() && table.size() < kTableSize; ++b) {
          const auto& list = pending[b];
          while (next[b] < list.size()) {
            const Candidate& c = list[next[b]++];
            const Rule& rule = builder.rules[c.rule];
            if ((rule.cap != SIZE_MAX) != pass.capped) continue;
            more = true;
            if (!Storable(c.text) || used[c.rule] >= rule.cap) continue;
            if (pass.keep_lengths && by_length[c.text.size()] >= kLengthShare[c.text.size()])
              continue;
            if (!seen.insert(Lower(c.text)).second) continue;
            table.push_back(c.text);
            ++used[c.rule];
            ++by_length[c.text.size()];
            break;
          }
        }
      }
    }
    if (table.size() != kTableSize) {
      std::cerr << "the lists give " << table.size() << " entries, not " << kTableSize << "\n";
      return 1;
    }
    std::ofstream out(argv[2]);
    out << "// Written by morvandel-wordtable from src/nickname/words; do not edit.\n";
    for (const Text& w : table) {
      std::string literal;
      for (char c : Encode(w)) {
        if (c == '\\' || c == '"') literal += '\\';
        literal += c;
      }
      out << "u\"" << literal << "\",\n";
    }
    std::cerr << "morvandel-wordtable: " << bases.size() << " words, " << table.size()
              << " entries;";
    for (size_t i = 0; i < used.size(); ++i)
      if (used[i]) std::cerr << ' ' << builder.rules[i].name << '=' << used[i];
    std::cerr << '\n';
    return out ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "morvandel-wordtable: " << e.what() << "\n";
    return 1;
  }
}
