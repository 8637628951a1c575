/*
 * Decides whether a text is acceptable as a web address, using libcurl's parser, or as a mail
 * address, using plain character tests.
 */
#include "platform/Addresses.h"

#include <curl/curl.h>

#include <string>

namespace platform {

bool IsWebAddress(std::string_view text) {
  CURLU* url = curl_url();
  if (!url) return false;
  const std::string owned(text);
  // With no flags set, libcurl does not supply a missing scheme, so "example.org" fails here.
  bool ok = curl_url_set(url, CURLUPART_URL, owned.c_str(), 0) == CURLUE_OK;
  char* scheme = nullptr;
  char* host = nullptr;
  ok = ok && curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
       curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK;
  ok = ok && (std::string_view(scheme) == "http" || std::string_view(scheme) == "https") &&
       host[0] != '\0';
  // Either may still be null after a failed step, which curl_free accepts.
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(url);
  return ok;
}

bool IsMailAddress(std::string_view text) {
  if (text.size() > 254) return false;
  // Unsigned, so that UTF-8 bytes above 0x7f do not compare as negative and get refused as control
  // characters.
  for (unsigned char c : text)
    if (c <= ' ' || c == 0x7f) return false;
  if (text.find_first_of("?&#%/\\:;,<>\"'") != std::string_view::npos) return false;
  const auto at = text.find('@');
  if (at == std::string_view::npos || at == 0 || text.find('@', at + 1) != std::string_view::npos)
    return false;
  const auto domain = text.substr(at + 1);
  return !domain.empty() && domain.find('.') != std::string_view::npos && domain.front() != '.' &&
         domain.back() != '.';
}

}  // namespace platform
