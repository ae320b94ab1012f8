#include "native/platform/url_host.h"

#include "native/platform/domain_to_ascii.h"
#include "native/platform/ip_address.h"
#include "native/platform/percent_encoding.h"

namespace vivi::platform {
namespace {

bool isForbiddenDomainByte(unsigned char c) {
  static constexpr std::string_view kForbidden = " #%/:<>?@[\\]^|";
  return c < 0x21 || c == 0x7f || kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> webHost(std::string_view raw) {
  if (raw.empty()) return std::nullopt;
  if (raw.front() == '[') {
    if (raw.size() < 2 || raw.back() != ']') return std::nullopt;
    const auto address = ipv6Serialised(raw.substr(1, raw.size() - 2));
    if (!address) return std::nullopt;
    return "[" + *address + "]";
  }
  const auto domain = domainToAscii(percentDecoded(raw));
  if (!domain || domain->empty()) return std::nullopt;
  for (const char c : *domain) {
    if (isForbiddenDomainByte(static_cast<unsigned char>(c))) return std::nullopt;
  }
  if (endsInNumber(*domain)) return ipv4Serialised(*domain);
  return domain;
}

}  // namespace vivi::platform
