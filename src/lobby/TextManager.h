#pragma once
// The language sheet, a data asset ("Data/LanguageSheet", assets/text/Data/LanguageSheet.json):
// the rows from which the word table of LanguageManager is built, with the names of the
// spreadsheet and worksheet it was made from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/TextManagerData.h"

class TextManager {
 public:
  // Reads a sheet asset by resource name; nothing, with the reason logged, when it is missing or
  // not a sheet. A sheet without rows has an empty dataArray.
  static std::optional<TextManager> Load(std::string_view name);
  static std::optional<TextManager> Parse(std::string_view json_text);

  std::string SheetName;
  std::string WorksheetName;
  std::vector<TextManagerData> dataArray;
};
