// Addresses built to make the in-shell rule see another host than the one
// the engine loads. Each row gives the host the engine (WHATWG URL parsing)
// loads for the text, or none when it refuses the address, and whether the
// address may stay in the window; no row may let an outside host stay.

#include <gtest/gtest.h>

#include "native/main_window.h"
#include "native/platform/percent_encoding.h"
#include "native/product_domain.h"
#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

// Besides "{d}" and "{D}": "{F}" is the product domain in full-width
// capitals with full-width full stops, "{I}" the product domain with
// ideographic full stops, "{P}" the product domain percent-encoded byte by
// byte.
std::string confusable(std::string_view text) {
  std::string fullWidth;
  std::string ideographic;
  std::string encoded;
  for (const char c : kProductDomain) {
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const auto wide = static_cast<unsigned>(0xff00 + (upper - 0x20));
    fullWidth += {static_cast<char>(0xe0 | (wide >> 12)), static_cast<char>(0x80 | ((wide >> 6) & 0x3f)),
                  static_cast<char>(0x80 | (wide & 0x3f))};
    ideographic += c == '.' ? std::string("\u3002") : std::string(1, c);
    encoded += platform::percentEncodedByte(static_cast<unsigned char>(c));
  }
  std::string out(text);
  for (const auto& [placeholder, value] :
       {std::pair<std::string, std::string>{"{F}", fullWidth}, {"{I}", ideographic}, {"{P}", encoded}}) {
    for (auto at = out.find(placeholder); at != std::string::npos; at = out.find(placeholder)) {
      out.replace(at, placeholder.size(), value);
    }
  }
  return testing::withDomain(out);
}

struct HostCase {
  const char* text;
  // The host the engine loads, written like the text; none when the engine
  // refuses the address.
  std::optional<const char*> host;
  bool stays;
};

void PrintTo(const HostCase& c, std::ostream* os) { *os << confusable(c.text); }

class HostConfusion : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostConfusion, SeesTheHostTheEngineLoads) {
  const HostCase& c = GetParam();
  const auto url = platform::Url::parse(confusable(c.text));
  if (!c.host) {
    EXPECT_FALSE(url && url->host()) << "host " << *url->host();
    if (url) {
      EXPECT_FALSE(MainWindow::stays(*url));
    }
    return;
  }
  ASSERT_TRUE(url);
  EXPECT_EQ(url->host(), confusable(*c.host));
  EXPECT_EQ(MainWindow::stays(*url), c.stays);
}

INSTANTIATE_TEST_SUITE_P(UserInformation, HostConfusion,
                         ::testing::Values(HostCase{"https://{d}@evil.test/", "evil.test", false},
                                           HostCase{"https://{d}:443@evil.test/", "evil.test", false},
                                           HostCase{"https://{d}:8443@evil.test:8443/", "evil.test", false},
                                           HostCase{"https://user:{d}@evil.test/", "evil.test", false},
                                           HostCase{"https://a@b@{d}@evil.test/", "evil.test", false},
                                           HostCase{"https://evil.test@{d}/", "{d}", true},
                                           HostCase{"https://[::1]@{d}/", "{d}", true},
                                           HostCase{"https://{d}@[::1]/", "[::1]", false}));

INSTANTIATE_TEST_SUITE_P(Backslashes, HostConfusion,
                         ::testing::Values(HostCase{"https://evil.test\\@{d}/", "evil.test", false},
                                           HostCase{"https://evil.test:443\\@{d}/", "evil.test", false},
                                           HostCase{"https://{d}\\.evil.test", "{d}", true},
                                           HostCase{"https:\\\\evil.test\\{d}", "evil.test", false},
                                           HostCase{"https:/\\evil.test", "evil.test", false}));

INSTANTIATE_TEST_SUITE_P(NamesAroundTheDomain, HostConfusion,
                         ::testing::Values(HostCase{"https://{d}./", "{d}.", false},
                                           HostCase{"https://{D}./", "{d}.", false},
                                           HostCase{"https://not{d}/", "not{d}", false},
                                           HostCase{"https://{d}.evil.test/", "{d}.evil.test", false},
                                           HostCase{"https://{d}evil.test/", "{d}evil.test", false},
                                           HostCase{"https://{d}#@evil.test", "{d}", true},
                                           HostCase{"https://{d}?@evil.test", "{d}", true},
                                           HostCase{"https:{d}", "{d}", true}, HostCase{"https:///{d}", "{d}", true}));

INSTANTIATE_TEST_SUITE_P(LetterCase, HostConfusion,
                         ::testing::Values(HostCase{"HTTPS://{D}/", "{d}", true},
                                           HostCase{"https://API.{D}/", "api.{d}", true},
                                           HostCase{"https://{D}.EVIL.TEST/", "{d}.evil.test", false}));

INSTANTIATE_TEST_SUITE_P(UnicodeAndPunycode, HostConfusion,
                         ::testing::Values(HostCase{"https://{F}/", "{d}", true}, HostCase{"https://{I}/", "{d}", true},
                                           HostCase{"https://{d}\u3002evil.test/", "{d}.evil.test", false},
                                           HostCase{"https://evil.test\u3002{d}/", "evil.test.{d}", true},
                                           HostCase{"https://{d}\u00ad/", "{d}", true},
                                           HostCase{"https://evil\u200b.test/", "evil.test", false},
                                           HostCase{"https://\u00efevil.{d}/", "xn--evil-4pa.{d}", true},
                                           HostCase{"https://\u0430\u0440\u0440\u04cf\u0435.com/", "xn--80ak6aa92e.com",
                                                    false},
                                           HostCase{"https://xn--80ak6aa92e.com/", "xn--80ak6aa92e.com", false},
                                           HostCase{"https://XN--80AK6AA92E.{D}/", "xn--80ak6aa92e.{d}", true},
                                           HostCase{"https://evil.test\uff0f{d}/", std::nullopt, false},
                                           HostCase{"https://evil.test\uff20{d}/", std::nullopt, false},
                                           HostCase{"https://evil.test%C3/", std::nullopt, false}));

INSTANTIATE_TEST_SUITE_P(PercentEncoding, HostConfusion,
                         ::testing::Values(HostCase{"https://{P}/", "{d}", true},
                                           HostCase{"https://%EF%BD%96{d}/", "v{d}", false},
                                           HostCase{"https://{d}%2eevil.test/", "{d}.evil.test", false},
                                           HostCase{"https://{d}%E3%80%82evil.test/", "{d}.evil.test", false},
                                           HostCase{"https://evil.test%2f{d}/", std::nullopt, false},
                                           HostCase{"https://evil.test%40{d}/", std::nullopt, false},
                                           HostCase{"https://{d}%00.evil.test/", std::nullopt, false},
                                           HostCase{"https://{d}%25/", std::nullopt, false}));

INSTANTIATE_TEST_SUITE_P(IpAddresses, HostConfusion,
                         ::testing::Values(HostCase{"https://[::1]/", "[::1]", false},
                                           HostCase{"https://[::FFFF:127.0.0.1]:8443/", "[::ffff:7f00:1]", false},
                                           HostCase{"https://[{d}]/", std::nullopt, false},
                                           HostCase{"https://[::1/", std::nullopt, false},
                                           HostCase{"https://0x7f.1/", "127.0.0.1", false},
                                           HostCase{"https://2130706433/", "127.0.0.1", false},
                                           HostCase{"https://{d}.0x1/", std::nullopt, false},
                                           HostCase{"https://{d}.1/", std::nullopt, false}));

INSTANTIATE_TEST_SUITE_P(Ports, HostConfusion,
                         ::testing::Values(HostCase{"https://{d}:8443/", "{d}", true},
                                           HostCase{"https://{d}:0008443/", "{d}", true},
                                           HostCase{"https://{d}:/", "{d}", true},
                                           HostCase{"https://evil.test:443/{d}", "evil.test", false},
                                           HostCase{"https://{d}:99999/", std::nullopt, false},
                                           HostCase{"https://{d}:8443x/", std::nullopt, false}));

INSTANTIATE_TEST_SUITE_P(Whitespace, HostConfusion,
                         ::testing::Values(HostCase{" https://{d}/ ", "{d}", true},
                                           HostCase{"\x01https://{d}/", "{d}", true},
                                           HostCase{"https://{d}\t.evil.test/", "{d}.evil.test", false},
                                           HostCase{"https://evil.te\nst@{d}/", "{d}", true},
                                           HostCase{"https://{d}\r\n/", "{d}", true},
                                           HostCase{"https://ev\til.test/", "evil.test", false},
                                           HostCase{"https://{d} .evil.test/", std::nullopt, false},
                                           HostCase{"https://evil.test /{d}", std::nullopt, false}));

}  // namespace
}  // namespace vivi
