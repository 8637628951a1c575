/*
 * Keeps an Ed25519 key pair for a device, signs short-lived tokens with it and checks such tokens.
 * LoadOrCreate must supply the identity before IssueToken can sign; IssueDeviceToken does both in
 * turn. A token is two base64 parts joined by a dot: a JSON payload with key, time and nonce, and
 * the signature over that payload. VerifyIdentityToken needs no stored key, since it takes the
 * public key from the payload, and it turns that key into the identity string.
 */
#include "server/DeviceIdentity.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "server/Accounts.h"

namespace server {
namespace {

constexpr const char* kKeyFile = "device_identity.key";
constexpr int64_t kTokenSlack = 300;  // seconds either side of the server's clock

std::string ToBase64(const unsigned char* data, size_t size) {
  // The encoded length counts the terminating zero that libsodium writes: 16 bytes need 23, of
  // which 22 are text. The resize by strlen below drops the rest.
  std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
  sodium_bin2base64(out.data(), out.size(), data, size, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
  out.resize(std::strlen(out.c_str()));
  return out;
}

// Empty text decodes to an empty string, not to a failure, so callers that need a fixed length
// must check the size themselves.
std::optional<std::string> FromBase64(std::string_view text) {
  // Decoded data is shorter than its base64 text, so a buffer of the text's size is enough.
  std::string out(text.size(), '\0');
  size_t size = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                        text.size(), nullptr, &size, nullptr,
                        sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0)
    return std::nullopt;
  out.resize(size);
  return out;
}

}  // namespace

bool WriteOwnerOnlyFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::path temp = file;
  // The temporary file sits beside the target because rename cannot cross file systems. The
  // process id keeps two processes from writing to the same one.
  temp += ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
  // The data is flushed before the rename, so a crash should not leave the final name on a
  // half-written file. The call stands before "&& ok" so that it runs even after a failed write;
  // close does the same and so frees the descriptor.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

std::optional<DeviceIdentity> DeviceIdentity::LoadOrCreate(const std::filesystem::path& dir,
                                                           std::string* error) {
  if (sodium_init() < 0) {
    if (error) *error = "libsodium failed to start";
    return std::nullopt;
  }
  DeviceIdentity identity;
  const auto file = dir / kKeyFile;
  std::ifstream in(file);
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    std::string stored = text.str();
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
    const auto key = FromBase64(stored);
    // The length must be checked before the copy into the fixed 64-byte array. A damaged file is
    // an error and is not replaced, since a new key would give the device a different identity.
    if (!key || key->size() != sizeof identity.secret_key_) {
      if (error) *error = "the device identity file is damaged: " + file.string();
      return std::nullopt;
    }
    std::memcpy(identity.secret_key_, key->data(), key->size());
    // The file holds just the secret key; the public half is derived from it.
    crypto_sign_ed25519_sk_to_pk(identity.public_key_, identity.secret_key_);
    return identity;
  }
  crypto_sign_keypair(identity.public_key_, identity.secret_key_);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // A failure to create the folder shows up here as a failed write. The new identity is returned
  // only once it is stored, or the next start would make another.
  if (!WriteOwnerOnlyFile(file, ToBase64(identity.secret_key_, sizeof identity.secret_key_))) {
    if (error) *error = "cannot store the device identity in " + dir.string();
    return std::nullopt;
  }
  return identity;
}

std::string DeviceIdentity::IssueToken(int64_t unix_now) const {
  unsigned char nonce[16];
  // The random nonce makes two tokens issued in the same second differ.
  randombytes_buf(nonce, sizeof nonce);
  const std::string payload = nlohmann::json{{"key", ToBase64(public_key_, sizeof public_key_)},
                                             {"time", unix_now},
                                             {"nonce", ToBase64(nonce, sizeof nonce)}}
                                  .dump();
  unsigned char signature[crypto_sign_BYTES];
  // The signature covers the JSON bytes, not their base64 form, so the verifier must check the
  // decoded bytes as they came and not a dump of the parsed fields.
  crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(payload.data()),
                       payload.size(), secret_key_);
  return ToBase64(reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) + "." +
         ToBase64(signature, sizeof signature);
}

std::optional<std::string> VerifyIdentityToken(std::string_view token, int64_t unix_now,
                                               std::string* nonce_out) {
  if (token.size() > 4096) return std::nullopt;
  // The dot is not in the base64 alphabet, so the first one ends the payload. A second dot would
  // fall in the signature part and fail to decode.
  const size_t dot = token.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const auto payload = FromBase64(token.substr(0, dot));
  const auto signature = FromBase64(token.substr(dot + 1));
  if (!payload || !signature || signature->size() != crypto_sign_BYTES) return std::nullopt;
  // With exceptions turned off, malformed JSON gives a discarded value, which the is_object test
  // below rejects.
  const auto fields = nlohmann::json::parse(*payload, nullptr, false);
  if (!fields.is_object() || !fields.contains("key") || !fields["key"].is_string() ||
      !fields.contains("time") || !fields["time"].is_number_integer() ||
      !fields.contains("nonce") || !fields["nonce"].is_string())
    return std::nullopt;
  const auto key = FromBase64(fields["key"].get<std::string>());
  if (!key || key->size() != crypto_sign_PUBLICKEYBYTES) return std::nullopt;
  if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature->data()),
                                  reinterpret_cast<const unsigned char*>(payload->data()),
                                  payload->size(),
                                  reinterpret_cast<const unsigned char*>(key->data())) != 0)
    return std::nullopt;
  const int64_t time = fields["time"].get<int64_t>();
  // Both ends are included: at 10000 on the server's clock, times from 9700 to 10300 pass.
  if (time < unix_now - kTokenSlack || time > unix_now + kTokenSlack) return std::nullopt;
  unsigned char digest[16];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(key->data()),
                     key->size(), nullptr, 0);
  // Sixteen digest bytes become 32 hex digits and a terminating zero.
  char hex[sizeof digest * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  // The nonce is written only when every check has passed. It is just handed back: this function
  // keeps no record of nonces it has seen.
  if (nonce_out) *nonce_out = fields["nonce"].get<std::string>();
  return std::string("device:") + hex;
}

std::optional<std::string> IssueDeviceToken(const std::filesystem::path& dir, std::string* error) {
  const auto identity = DeviceIdentity::LoadOrCreate(dir, error);
  if (!identity) return std::nullopt;
  return identity->IssueToken(UnixNow());
}

}  // namespace server
