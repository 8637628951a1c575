#pragma once
// The checks that every address from outside passes before the game uses it: settings,
// links handed to the desktop's opener and the support mail.

#include <string_view>

namespace platform {

// An absolute http or https address with a host, as libcurl parses it.
bool IsWebAddress(std::string_view text);
// A plain mail address: one '@' between a local part and a dotted domain, no spaces and none of
// the characters that would change the meaning of a mail link built from it.
bool IsMailAddress(std::string_view text);

}  // namespace platform
