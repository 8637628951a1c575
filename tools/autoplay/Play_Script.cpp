/*
 * Turns the text of a play script into a list of steps and stops at the first line it cannot
 * accept. A line is trimmed and cut into a verb and its words; the verb is looked up in a table
 * that bounds its word count, and only then is the form of the words checked. That order matters,
 * since the form check reads words by position and relies on the count being right. Steps that
 * pass can have their number words read again later without a failure.
 */
#include "Play_Script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// Both counts leave out the verb itself, and both ends are allowed: `until` with 1 to 2 takes a
// target and perhaps a time.
struct Verb {
  const char* name;
  size_t least;  // words it needs
  size_t most;   // words it takes
};

// `record` keeps the rest of its line as one JSON value, so its count is checked apart.
constexpr Verb kVerbs[] = {
    {"start", 1, 6},  {"record", 2, 2},      {"tap", 1, 1},          {"hold", 2, 2},
    {"drag", 2, 3},   {"key", 1, 1},         {"wait", 1, 1},         {"until", 1, 2},
    {"expect", 2, 2}, {"expect-text", 2, 2}, {"expect-count", 2, 2}, {"souls", 1, 1},
    {"speed", 1, 1},  {"shot", 1, 1},        {"readable", 0, 0},
};

// The pointer leads into the constant table, so it stays good; null means that no step has this
// name.
const Verb* FindVerb(const std::string& name) {
  for (const Verb& verb : kVerbs)
    if (name == verb.name) return &verb;
  return nullptr;
}

std::string Trimmed(const std::string& text) {
  // The carriage return counts as blank so that a script saved with Windows line ends reads the
  // same.
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The words of a line; a word in double quotes may hold blanks (`expect-text Title "Stage 1"`).
std::vector<std::string> Split(const std::string& text, std::string& error) {
  std::vector<std::string> words;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == ' ' || text[at] == '\t') {
      ++at;
      continue;
    }
    // A quote opens a quoted word only where a word begins; inside a bare word it is an ordinary
    // character. An empty pair of quotes gives an empty word, which still counts as one.
    if (text[at] == '"') {
      const size_t close = text.find('"', at + 1);
      if (close == std::string::npos) {
        error = "a quote is not closed";
        return {};
      }
      words.push_back(text.substr(at + 1, close - at - 1));
      at = close + 1;
      continue;
    }
    const size_t end = text.find_first_of(" \t", at);
    words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    // The blank itself is left for the next round to skip; a word that runs to the end of the text
    // ends the loop.
    at = end == std::string::npos ? text.size() : end;
  }
  return words;
}

// What is wrong with the words of a step whose count is right; empty when nothing is.
std::string CheckWords(const Play_Step& step) {
  const auto& w = step.words;
  // The bounds test lets a word that may be absent be asked for; an absent one is simply no
  // number.
  const auto number_at = [&](size_t i) { return i < w.size() && ScriptNumber(w[i]).has_value(); };
  if (step.verb == "start") {
    const std::string& where = w[0];
    if (where == "title" || where == "lobby") return w.size() == 1 ? "" : "takes no options";
    if (where == "league") return w.size() == 2 && number_at(1) ? "" : "needs a league part";
    if (where == "editor")
      return w.size() >= 2 && w.size() <= 3 ? "" : "needs P-S, tutorial or league M";
    if (where != "stage") return "starts at title, lobby, stage P-S, league M or editor P-S";
    if (w.size() < 2 || w[1].find('-') == std::string::npos) return "needs the stage as P-S";
    // Options come in pairs after the stage: in `stage 1-2 --level 5 --deck 3,4` the names stand
    // at 2 and 4, and a name without a value fails on i + 1.
    for (size_t i = 2; i < w.size(); i += 2)
      if ((w[i] != "--level" && w[i] != "--deck") || i + 1 >= w.size())
        return "takes --level L and --deck I,...";
    return {};
  }
  if (step.verb == "hold" && !number_at(1)) return "needs the seconds to hold";
  if (step.verb == "drag" && w.size() == 3 && !number_at(2)) return "takes the seconds to move";
  if (step.verb == "wait" && !number_at(0)) return "needs the seconds to wait";
  if (step.verb == "until" && w.size() == 2 && !number_at(1)) return "takes the longest wait";
  if (step.verb == "expect" && w[1] != "shown" && w[1] != "gone") return "expects shown or gone";
  if ((step.verb == "expect-count" && !number_at(1)) ||
      ((step.verb == "souls" || step.verb == "speed") && !number_at(0)))
    return "needs a number";
  if (step.verb == "key" && w[0] != "escape") return "knows only the key escape";
  return {};
}

}  // namespace

std::optional<double> ScriptNumber(const std::string& word) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "2s" is refused while "1e3" reads as 1000. Negative,
  // infinite and not-a-number values are refused too, so callers need not test for them.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0)
    return std::nullopt;
  return value;
}

Play_Script ReadPlayScript(const std::string& text) {
  Play_Script script;
  std::istringstream lines(text);
  std::string raw;
  // Blank and comment lines are counted as well, so the number matches the one an editor shows.
  for (int number = 1; std::getline(lines, raw); ++number) {
    const std::string line = Trimmed(raw);
    if (line.empty() || line[0] == '#') continue;
    Play_Step step;
    step.line = number;
    step.text = line;
    const size_t blank = line.find_first_of(" \t");
    step.verb = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : Trimmed(line.substr(blank));
    std::string error;
    if (step.verb == "record") {
      // The field's path, then a JSON value that may hold blanks.
      const size_t split = rest.find_first_of(" \t");
      // With no blank after the path the words stay empty, and the count check below refuses the
      // line.
      if (split != std::string::npos)
        step.words = {rest.substr(0, split), Trimmed(rest.substr(split))};
    } else {
      step.words = Split(rest, error);
    }
    const Verb* verb = FindVerb(step.verb);
    if (!verb) error = fmt::format("there is no step \"{}\"", step.verb);
    // An unknown verb has set the error already, which keeps the null `verb` from being read here.
    if (error.empty() && (step.words.size() < verb->least || step.words.size() > verb->most))
      error = fmt::format("\"{}\" takes {} to {} words", step.verb, verb->least, verb->most);
    if (error.empty()) error = CheckWords(step);
    if (!error.empty()) {
      script.error = fmt::format("{}: {}", step.verb, error);
      script.error_line = number;
      // The steps read before the bad line stay in the result, so a caller must look at the error
      // before it plays them.
      return script;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}
