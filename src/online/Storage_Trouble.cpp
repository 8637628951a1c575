/*
 * Sorts a failed database answer, or the text of a failed start, into the kind of storage trouble
 * to show, and keeps the server's words beside it.
 */
#include "online/Storage_Trouble.h"

#include <nlohmann/json.hpp>

#include "core/records/Storage_Reasons.h"
#include "platform/HttpRequest.h"

namespace {

constexpr int kInsufficientStorage = 507;
constexpr int kServerError = 500;

Storage_Trouble::Kind KindOf(std::string_view reason) {
  using core::kDamagedReason, core::kDiskFullReason;
  // The prefixes are the game's own reasons; the phrases searched for anywhere are SQLite's.
  // "database disk image is malformed" misses this test and is caught by the next as kDamaged.
  if (reason.starts_with(kDiskFullReason) || reason.find("database or disk is full") != reason.npos)
    return Storage_Trouble::Kind::kDiskFull;
  if (reason.starts_with(kDamagedReason) || reason.find("malformed") != reason.npos ||
      reason.find("not a database") != reason.npos)
    return Storage_Trouble::Kind::kDamaged;
  return Storage_Trouble::Kind::kFailed;
}

}  // namespace

std::optional<Storage_Trouble> Storage_Trouble::Of(const platform::HttpResponse& response) {
  if (response.NetworkError() ||
      (response.status != kInsufficientStorage && response.status != kServerError))
    return std::nullopt;
  // A body that does not parse gives a discarded value, not an exception, so the reason stays
  // empty and a 500 becomes kFailed.
  const auto body = nlohmann::json::parse(response.body, nullptr, false);
  std::string reason = body.is_object() && body.value("error", nlohmann::json()).is_string()
                           ? body["error"].get<std::string>()
                           : std::string();
  const Kind kind = response.status == kInsufficientStorage ? Kind::kDiskFull : KindOf(reason);
  return Storage_Trouble{kind, std::move(reason)};
}

Storage_Trouble Storage_Trouble::AtStart(std::string reason) {
  // Judged before the move below empties the string.
  const Kind kind = KindOf(reason);
  return Storage_Trouble{kind, std::move(reason)};
}
