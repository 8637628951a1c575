#pragma once
// A play script as `morvandel-autoplay script` reads it: one step a line, a verb and its words,
// `#` starting a comment line. Reading checks the verbs and the number and form of their words
// only; whether the targets exist is found when the step is made. docs/CONTENT.md tells how to
// write one.

#include <optional>
#include <string>
#include <vector>

struct Play_Step {
  int line = 0;                    // in the file, from 1
  std::string text;                // the line as written, for the report
  std::string verb;                // "tap", "drag", "expect", ...
  std::vector<std::string> words;  // what follows the verb, split at blanks
};

struct Play_Script {
  std::vector<Play_Step> steps;
  std::string error;  // the first line that cannot be read, with its number; empty when read
  int error_line = 0;
};

// Reads a whole script.
Play_Script ReadPlayScript(const std::string& text);

// A number of the script ("2", "0.5"); empty when the word is not one.
std::optional<double> ScriptNumber(const std::string& word);
