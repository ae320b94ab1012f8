#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vivi::platform {

// Whether a host's last label (a single trailing dot aside) is a number in
// decimal or "0x" hexadecimal, which makes the whole host an IPv4 address.
bool endsInNumber(std::string_view host);

// An IPv4 host in dotted decimal: one to four parts, each decimal, "0x"
// hexadecimal or "0"-led octal, the last one filling the remaining bytes.
// None when the parts make no address.
std::optional<std::string> ipv4Serialised(std::string_view host);

// An IPv6 address, written between brackets, in its shortest form: lower-case
// hexadecimal pieces without leading zeros, the longest run of two or more
// zero pieces as "::". None when the text is no IPv6 address.
std::optional<std::string> ipv6Serialised(std::string_view address);

}  // namespace vivi::platform
