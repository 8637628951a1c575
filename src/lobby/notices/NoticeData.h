#pragma once
// A notice of the operators: as stored, with its title and body in the four languages
// (English, Korean, Japanese, Traditional Chinese), and in the language shown.

#include <array>
#include <string>

struct NoticeDataOrigin {
  std::array<std::string, 4> titles;
  std::array<std::string, 4> descriptions;
};

struct NoticeData {
  std::string title;
  std::string description;
};
