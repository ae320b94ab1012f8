#pragma once

#include <string>
#include <string_view>

namespace vivi::platform {

// "%41" becomes "A"; a "%" not followed by two hex digits stays as it is.
std::string percentDecoded(std::string_view text);

// "%" and two upper-case hex digits.
std::string percentEncodedByte(unsigned char byte);

// Every byte outside the unreserved set (letters, digits, "-", ".", "_", "~")
// percent-encoded.
std::string percentEncodedUnreserved(std::string_view text);

}  // namespace vivi::platform
