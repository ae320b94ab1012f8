#pragma once

// Addresses built to make an in-shell rule see another host than the one the
// engine loads. Each row gives the host the engine (WHATWG URL parsing) loads
// for the text, or none when it refuses the address, and whether the address
// may stay in the shell; no row may let an outside host stay.
//
// "{d}" is the product domain, "{D}" it in capitals, "{F}" it in full-width
// capitals with full-width full stops, "{I}" it with ideographic full stops,
// "{P}" it percent-encoded byte by byte.

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace vivi::testing {

// text with the placeholders filled in for domain (lower case ASCII).
inline std::string confusable(std::string_view text, std::string_view domain) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string upper;
  std::string fullWidth;
  std::string ideographic;
  std::string encoded;
  for (const char c : domain) {
    const char capital =
        c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    upper += capital;
    const auto wide = static_cast<unsigned>(0xff00 + (capital - 0x20));
    fullWidth += {static_cast<char>(0xe0 | (wide >> 12)),
                  static_cast<char>(0x80 | ((wide >> 6) & 0x3f)),
                  static_cast<char>(0x80 | (wide & 0x3f))};
    ideographic += c == '.' ? std::string("\u3002") : std::string(1, c);
    const auto byte = static_cast<unsigned char>(c);
    encoded += {'%', kHex[byte >> 4], kHex[byte & 0xf]};
  }
  std::string out(text);
  for (const auto &[placeholder, value] :
       {std::pair<std::string_view, std::string>{"{d}", std::string(domain)},
        {"{D}", upper},
        {"{F}", fullWidth},
        {"{I}", ideographic},
        {"{P}", encoded}}) {
    for (auto at = out.find(placeholder); at != std::string::npos;
         at = out.find(placeholder)) {
      out.replace(at, placeholder.size(), value);
    }
  }
  return out;
}

struct HostCase {
  const char *text;
  // The host the engine loads, written like the text; none when the engine
  // refuses the address.
  std::optional<const char *> host;
  bool stays;
};

inline void PrintTo(const HostCase& c, std::ostream* os) { *os << c.text; }

inline const std::array<HostCase, 8> kHostConfusionUserInformation = {
    {HostCase{"https://{d}@evil.test/", "evil.test", false},
     HostCase{"https://{d}:443@evil.test/", "evil.test", false},
     HostCase{"https://{d}:8443@evil.test:8443/", "evil.test", false},
     HostCase{"https://user:{d}@evil.test/", "evil.test", false},
     HostCase{"https://a@b@{d}@evil.test/", "evil.test", false},
     HostCase{"https://evil.test@{d}/", "{d}", true},
     HostCase{"https://[::1]@{d}/", "{d}", true},
     HostCase{"https://{d}@[::1]/", "[::1]", false}}};

inline const std::array<HostCase, 5> kHostConfusionBackslashes = {
    {HostCase{"https://evil.test\\@{d}/", "evil.test", false},
     HostCase{"https://evil.test:443\\@{d}/", "evil.test", false},
     HostCase{"https://{d}\\.evil.test", "{d}", true},
     HostCase{"https:\\\\evil.test\\{d}", "evil.test", false},
     HostCase{"https:/\\evil.test", "evil.test", false}}};

inline const std::array<HostCase, 9> kHostConfusionNamesAroundTheDomain = {
    {HostCase{"https://{d}./", "{d}.", false},
     HostCase{"https://{D}./", "{d}.", false},
     HostCase{"https://not{d}/", "not{d}", false},
     HostCase{"https://{d}.evil.test/", "{d}.evil.test", false},
     HostCase{"https://{d}evil.test/", "{d}evil.test", false},
     HostCase{"https://{d}#@evil.test", "{d}", true},
     HostCase{"https://{d}?@evil.test", "{d}", true},
     HostCase{"https:{d}", "{d}", true},
     HostCase{"https:///{d}", "{d}", true}}};

inline const std::array<HostCase, 3> kHostConfusionLetterCase = {
    {HostCase{"HTTPS://{D}/", "{d}", true},
     HostCase{"https://API.{D}/", "api.{d}", true},
     HostCase{"https://{D}.EVIL.TEST/", "{d}.evil.test", false}}};

inline const std::array<HostCase, 13> kHostConfusionUnicodeAndPunycode = {
    {HostCase{"https://{F}/", "{d}", true},
     HostCase{"https://{I}/", "{d}", true},
     HostCase{"https://{d}\u3002evil.test/", "{d}.evil.test", false},
     HostCase{"https://evil.test\u3002{d}/", "evil.test.{d}", true},
     HostCase{"https://{d}\u00ad/", "{d}", true},
     HostCase{"https://evil\u200b.test/", "evil.test", false},
     HostCase{"https://\u00efevil.{d}/", "xn--evil-4pa.{d}", true},
     HostCase{"https://\u0430\u0440\u0440\u04cf\u0435.com/",
              "xn--80ak6aa92e.com", false},
     HostCase{"https://xn--80ak6aa92e.com/", "xn--80ak6aa92e.com", false},
     HostCase{"https://XN--80AK6AA92E.{D}/", "xn--80ak6aa92e.{d}", true},
     HostCase{"https://evil.test\uff0f{d}/", std::nullopt, false},
     HostCase{"https://evil.test\uff20{d}/", std::nullopt, false},
     HostCase{"https://evil.test%C3/", std::nullopt, false}}};

inline const std::array<HostCase, 8> kHostConfusionPercentEncoding = {
    {HostCase{"https://{P}/", "{d}", true},
     HostCase{"https://%EF%BD%96{d}/", "v{d}", false},
     HostCase{"https://{d}%2eevil.test/", "{d}.evil.test", false},
     HostCase{"https://{d}%E3%80%82evil.test/", "{d}.evil.test", false},
     HostCase{"https://evil.test%2f{d}/", std::nullopt, false},
     HostCase{"https://evil.test%40{d}/", std::nullopt, false},
     HostCase{"https://{d}%00.evil.test/", std::nullopt, false},
     HostCase{"https://{d}%25/", std::nullopt, false}}};

inline const std::array<HostCase, 8> kHostConfusionIpAddresses = {
    {HostCase{"https://[::1]/", "[::1]", false},
     HostCase{"https://[::FFFF:127.0.0.1]:8443/", "[::ffff:7f00:1]", false},
     HostCase{"https://[{d}]/", std::nullopt, false},
     HostCase{"https://[::1/", std::nullopt, false},
     HostCase{"https://0x7f.1/", "127.0.0.1", false},
     HostCase{"https://2130706433/", "127.0.0.1", false},
     HostCase{"https://{d}.0x1/", std::nullopt, false},
     HostCase{"https://{d}.1/", std::nullopt, false}}};

inline const std::array<HostCase, 6> kHostConfusionPorts = {
    {HostCase{"https://{d}:8443/", "{d}", true},
     HostCase{"https://{d}:0008443/", "{d}", true},
     HostCase{"https://{d}:/", "{d}", true},
     HostCase{"https://evil.test:443/{d}", "evil.test", false},
     HostCase{"https://{d}:99999/", std::nullopt, false},
     HostCase{"https://{d}:8443x/", std::nullopt, false}}};

inline const std::array<HostCase, 8> kHostConfusionWhitespace = {
    {HostCase{" https://{d}/ ", "{d}", true},
     HostCase{"\x01https://{d}/", "{d}", true},
     HostCase{"https://{d}\t.evil.test/", "{d}.evil.test", false},
     HostCase{"https://evil.te\nst@{d}/", "{d}", true},
     HostCase{"https://{d}\r\n/", "{d}", true},
     HostCase{"https://ev\til.test/", "evil.test", false},
     HostCase{"https://{d} .evil.test/", std::nullopt, false},
     HostCase{"https://evil.test /{d}", std::nullopt, false}}};

} // namespace vivi::testing
