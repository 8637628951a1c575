/*
 * Reads an account summary leniently: a missing or mistyped field keeps its empty or zero default.
 */
#include "online/Account_Link.h"

#include <nlohmann/json.hpp>

std::optional<Account_Summary> ReadAccountSummary(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto number = [&](const char* key) {
    const auto it = value.find(key);
    // Only JSON integers count: 12 is read as 12, but 12.0 and "12" both give 0.
    return it != value.end() && it->is_number_integer() ? it->get<int>() : 0;
  };
  Account_Summary summary;
  if (const auto name = value.find("name"); name != value.end() && name->is_string())
    summary.name = name->get<std::string>();
  summary.gold = number("gold");
  summary.dia = number("dia");
  summary.keys = number("keys");
  summary.stars = number("stars");
  return summary;
}
