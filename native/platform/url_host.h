#pragma once

#include <string_view>

namespace vivi::platform {

// Whether a web address's host is one the engine can have written: a
// bracketed IPv6 address of hexadecimal digits, colons and dots; or a domain
// of printable ASCII characters that a host may hold (no escapes among them),
// whose international labels are punycode the engine itself would write, and
// which, when its last label is a number, is a canonical dotted-decimal IPv4
// address.
bool isNormalisedHost(std::string_view host);

}  // namespace vivi::platform
