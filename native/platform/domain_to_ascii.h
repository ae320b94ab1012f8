#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vivi::platform {

// The ASCII form of a domain given as UTF-8, the way the engine's IDNA step
// turns it: ASCII letters lower-cased; full-width ASCII forms taken as ASCII;
// the ideographic and full-width full stops taken as "."; the invisible
// characters that IDNA ignores dropped; Latin-1 capitals lower-cased; every
// label still holding other characters written as "xn--" and its Punycode.
// None when the bytes are no UTF-8 or a label is too long to encode.
std::optional<std::string> domainToAscii(std::string_view utf8);

}  // namespace vivi::platform
