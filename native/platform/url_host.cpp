#include "native/platform/url_host.h"

#include <unicode/uidna.h>

#include <algorithm>
#include <array>

#include "native/platform/ascii.h"

namespace vivi::platform {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Printable ASCII but for escapes and what separates the parts of an
// address.
bool isDomainCharacter(char c) {
  static constexpr std::string_view kForbidden = "#%/:<>?@[\\]^|";
  return c > 0x20 && c < 0x7f && kForbidden.find(c) == std::string_view::npos;
}

// The engine reads a host whose last label (a trailing dot aside) is a
// decimal or "0x" number as an IPv4 address.
bool endsInNumber(std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);
  const std::string_view last = host.substr(host.rfind('.') == std::string_view::npos ? 0 : host.rfind('.') + 1);
  if (last.empty()) return false;
  if (std::all_of(last.begin(), last.end(), isDigit)) return true;
  return (last.starts_with("0x") || last.starts_with("0X")) &&
         std::all_of(last.begin() + 2, last.end(), isHexDigit);
}

// Four decimal parts of 0 to 255 without leading zeros.
bool isCanonicalIpv4(std::string_view host) {
  int parts = 0;
  while (true) {
    const std::string_view part = host.substr(0, host.find('.'));
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), isDigit)) return false;
    if (part.size() > 1 && part.front() == '0') return false;
    if (std::stoi(std::string(part)) > 255) return false;
    ++parts;
    if (part.size() == host.size()) break;
    host.remove_prefix(part.size() + 1);
  }
  return parts == 4;
}

bool hasInternationalLabel(std::string_view host) {
  const std::string lower = asciiLowercased(host);
  return lower.starts_with("xn--") || lower.find(".xn--") != std::string::npos;
}

// The engine's IDNA processing (ICU's UTS #46 with the engine's options), and
// the errors the engine lets pass.
const UIDNA* engineIdna() {
  static const UIDNA* idna = [] {
    UErrorCode status = U_ZERO_ERROR;
    const UIDNA* opened = uidna_openUTS46(
        UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_UNICODE | UIDNA_NONTRANSITIONAL_TO_ASCII,
        &status);
    return U_SUCCESS(status) ? opened : nullptr;
  }();
  return idna;
}
constexpr uint32_t kToleratedIdnaErrors = UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG |
                                          UIDNA_ERROR_DOMAIN_NAME_TOO_LONG | UIDNA_ERROR_LEADING_HYPHEN |
                                          UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;

// Whether the engine, taking the host to ASCII, would write it as it is.
bool isEnginesAsciiForm(std::string_view host) {
  const UIDNA* idna = engineIdna();
  if (idna == nullptr || host.size() > 253) return false;
  std::array<char, 256> ascii{};
  UIDNAInfo info = UIDNA_INFO_INITIALIZER;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = uidna_nameToASCII_UTF8(idna, host.data(), static_cast<int32_t>(host.size()), ascii.data(),
                                                static_cast<int32_t>(ascii.size()), &info, &status);
  if (U_FAILURE(status) || (info.errors & ~kToleratedIdnaErrors) != 0) return false;
  return std::string_view(ascii.data(), static_cast<std::size_t>(length)) == asciiLowercased(host);
}

}  // namespace

bool isNormalisedHost(std::string_view host) {
  if (host.empty()) return false;
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return false;
    const std::string_view address = host.substr(1, host.size() - 2);
    return std::all_of(address.begin(), address.end(), [](char c) { return isHexDigit(c) || c == ':' || c == '.'; });
  }
  if (!std::all_of(host.begin(), host.end(), isDomainCharacter)) return false;
  if (endsInNumber(host)) return isCanonicalIpv4(host);
  return !hasInternationalLabel(host) || isEnginesAsciiForm(host);
}

}  // namespace vivi::platform
