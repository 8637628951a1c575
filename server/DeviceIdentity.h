#pragma once
// The stand-in for the platform's game service: a signing key kept in the player's data
// folder names the device, and the identity tokens it signs let the server find the account
// that belongs to it. The server checks a token with the public key it carries.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class DeviceIdentity {
 public:
  // Reads the key from `dir`, or makes one and stores it readable by the owner only.
  static std::optional<DeviceIdentity> LoadOrCreate(const std::filesystem::path& dir,
                                                    std::string* error);
  // A token for a sign-in now, valid for a few minutes and only once.
  std::string IssueToken(int64_t unix_now) const;

 private:
  DeviceIdentity() = default;
  unsigned char secret_key_[64] = {};
  unsigned char public_key_[32] = {};
};

// The identity a token proves, "device:" and a digest of its key; empty when the signature
// does not hold, the token is malformed, or its time is more than five minutes off.
std::optional<std::string> VerifyIdentityToken(std::string_view token, int64_t unix_now,
                                               std::string* nonce_out);

// A fresh token of the device identity kept in `dir` (made there on first use), signed for
// now: how this build's game service answers each sign-in. None, with the reason in `error`,
// when the key cannot be read or made.
std::optional<std::string> IssueDeviceToken(const std::filesystem::path& dir, std::string* error);

// Writes `text` to `file` through a temporary file and a rename, readable by the owner only.
bool WriteOwnerOnlyFile(const std::filesystem::path& file, std::string_view text);

}  // namespace server
