#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vivi::platform {

// The bytes a percent-encoded text stands for; none when it holds a "%" that
// is not followed by two hexadecimal digits.
std::optional<std::string> percentDecoded(std::string_view text);

// Every byte outside the unreserved set (letters, digits, "-", ".", "_", "~")
// percent-encoded, with upper-case hexadecimal digits.
std::string percentEncodedUnreserved(std::string_view bytes);

}  // namespace vivi::platform
