#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vivi::platform {

// The host of a web-scheme address as the engine loads it: an IPv6 literal
// between brackets in its shortest form, or a domain percent-decoded, taken
// to ASCII and lower-cased, read as an IPv4 address when it ends in a number.
// None when the engine would refuse the host: empty, holding a character no
// host may hold, or a malformed address.
std::optional<std::string> webHost(std::string_view raw);

}  // namespace vivi::platform
