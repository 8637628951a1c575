/*
 * Turns a JSON text resource into rows of keys and translations. Load fetches the text by name and
 * logs what failed; Parse does the conversion and reports a failure only by returning nothing.
 */
#include "lobby/TextManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

std::optional<TextManager> TextManager::Load(std::string_view name) {
  const auto text = engine::Assets::LoadTextResource(name);
  if (!text) {
    engine::log::error("language sheet {} not found", name);
    return std::nullopt;
  }
  auto sheet = Parse(*text);
  if (!sheet) engine::log::error("language sheet {} is not a sheet of rows", name);
  return sheet;
}

std::optional<TextManager> TextManager::Parse(std::string_view json_text) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so fails the next check.
  const auto json = nlohmann::json::parse(json_text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  auto text_of = [](const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    // A missing or non-string field becomes an empty string, so a row lacking "jp" is kept with an
    // empty Japanese text.
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  TextManager sheet;
  sheet.SheetName = text_of(json, "SheetName");
  sheet.WorksheetName = text_of(json, "WorksheetName");
  const auto rows = json.find("dataArray");
  if (rows == json.end()) return sheet;
  if (!rows->is_array()) return std::nullopt;
  for (const auto& row : *rows) {
    // One row that is not an object rejects the whole sheet instead of leaving a gap in it.
    if (!row.is_object()) return std::nullopt;
    TextManagerData data;
    data.SetKey(text_of(row, "key"));
    data.SetKor(text_of(row, "kor"));
    data.SetEng(text_of(row, "eng"));
    data.SetJp(text_of(row, "jp"));
    data.SetTc(text_of(row, "tc"));
    sheet.dataArray.push_back(std::move(data));
  }
  return sheet;
}
