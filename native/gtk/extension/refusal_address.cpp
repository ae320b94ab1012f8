/*
 * Builds and reads refusal addresses. The target is percent-encoded after the scheme and a colon.
 * Reading back accepts only text the encoder could have written, so an address with stray
 * characters or broken escapes gives none.
 */
#include "native/gtk/extension/refusal_address.h"

#include <cctype>

#include "native/platform/percent_encoding.h"

namespace vivi::gtk {
namespace {

bool isUnreserved(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Only unreserved characters and complete percent escapes.
bool isStrictlyEncoded(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      // A '%' needs two more characters: for "ab%4", i is 2 and i + 2 is 4, which equals the size,
      // so the text is rejected.
      if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) return false;
      i += 2;
    } else if (!isUnreserved(text[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string refusalAddress(std::string_view target) {
  return std::string(kRefusalScheme) + ":" + platform::percentEncodedUnreserved(target);
}

std::optional<std::string> refusedTarget(std::string_view address) {
  const std::size_t prefix = kRefusalScheme.size() + 1;
  // An address that is only the scheme and its colon has nothing to decode and gives none.
  if (address.size() <= prefix || address.substr(0, kRefusalScheme.size()) != kRefusalScheme ||
      address[kRefusalScheme.size()] != ':') {
    return std::nullopt;
  }
  const std::string_view encoded = address.substr(prefix);
  if (!isStrictlyEncoded(encoded)) return std::nullopt;
  return platform::percentDecoded(encoded);
}

}  // namespace vivi::gtk
