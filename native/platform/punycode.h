#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vivi::platform {

// The Punycode form of one label of code points (RFC 3492), without the
// "xn--" prefix: its ASCII code points, a "-" when there are any, then the
// others as a base-36 number sequence. None when the label is too long for
// the sequence's 32-bit arithmetic.
std::optional<std::string> punycodeEncoded(std::u32string_view label);

}  // namespace vivi::platform
