#pragma once

#include <string>
#include <string_view>

namespace vivi::platform {

// The value of a hexadecimal digit of either case, or -1 for any other
// character.
int hexDigitValue(char c);

// "%41" becomes "A"; a "%" not followed by two hex digits stays as it is.
std::string percentDecoded(std::string_view text);

// "%" and two upper-case hex digits.
std::string percentEncodedByte(unsigned char byte);

// Every control byte, every byte beyond ASCII and every byte of the set
// percent-encoded; everything else, "%" included, as it stands.
std::string percentEncodedWhere(std::string_view text, std::string_view set);

// Every byte outside the unreserved set (letters, digits, "-", ".", "_", "~")
// percent-encoded.
std::string percentEncodedUnreserved(std::string_view text);

}  // namespace vivi::platform
