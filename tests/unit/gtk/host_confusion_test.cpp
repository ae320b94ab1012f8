// Addresses built to make the in-shell rule see another host than the one
// the engine loads. Each text is handed to the engine as a page would write
// it; the shell only ever reads what the engine makes of it. That reading must
// name the very host the engine loads (or none, for an address the engine
// refuses), and the row says whether the address may stay in the window; no
// row may let an outside host stay.

#include <gtest/gtest.h>

#include "native/main_frame_route.h"
#include "native/main_window.h"
#include "native/product_domain.h"
#include "tests/unit/gtk/engine_address.h"

namespace vivi {
namespace {

std::string utf8(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  if (c < 0x800) return {static_cast<char>(0xc0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3f))};
  if (c < 0x10000) {
    return {static_cast<char>(0xe0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3f)),
            static_cast<char>(0x80 | (c & 0x3f))};
  }
  return {static_cast<char>(0xf0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3f)),
          static_cast<char>(0x80 | ((c >> 6) & 0x3f)), static_cast<char>(0x80 | (c & 0x3f))};
}

// "{d}" is the product domain and "{D}" the same in capitals; "{F}" the
// product domain in full-width capitals with full-width full stops, "{I}"
// with ideographic full stops, "{P}" percent-encoded byte by byte, "{M}" with
// its first letter in mathematical bold, "{Z}" with an invisible plus sign
// after its first letter.
std::string confusable(std::string_view text) {
  const std::string domain(kProductDomain);
  std::string upper;
  std::string fullWidth;
  std::string ideographic;
  std::string encoded;
  for (const char c : domain) {
    const char capital = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    upper.push_back(capital);
    fullWidth += utf8(0xff00 + static_cast<char32_t>(capital - 0x20));
    ideographic += c == '.' ? utf8(0x3002) : std::string(1, c);
    char escape[4];
    std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
    encoded += escape;
  }
  const bool letterFirst = domain.front() >= 'a' && domain.front() <= 'z';
  const std::string mathematical =
      letterFirst ? utf8(0x1d41a + static_cast<char32_t>(domain.front() - 'a')) + domain.substr(1) : domain;
  const std::string invisible = domain.substr(0, 1) + utf8(0x2064) + domain.substr(1);
  std::string out(text);
  for (const auto& [placeholder, value] : {std::pair<std::string, std::string>{"{d}", domain},
                                           {"{D}", upper},
                                           {"{F}", fullWidth},
                                           {"{I}", ideographic},
                                           {"{P}", encoded},
                                           {"{M}", mathematical},
                                           {"{Z}", invisible}}) {
    for (auto at = out.find(placeholder); at != std::string::npos; at = out.find(placeholder)) {
      out.replace(at, placeholder.size(), value);
    }
  }
  return out;
}

struct HostCase {
  const char* text;
  bool stays;
};

void PrintTo(const HostCase& c, std::ostream* os) { *os << confusable(c.text); }

class HostConfusion : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostConfusion, TheShellReadsTheHostTheEngineLoads) {
  const gtk::testing::EngineReading engine = gtk::testing::engineReading(confusable(GetParam().text));
  const auto url = platform::Url::parse(engine.uri);
  ASSERT_TRUE(url) << engine.uri;
  EXPECT_EQ(url->host(), engine.host) << engine.uri;
  EXPECT_EQ(MainWindow::stays(*url), GetParam().stays) << engine.uri;
}

INSTANTIATE_TEST_SUITE_P(UserInformation, HostConfusion,
                         ::testing::Values(HostCase{"https://{d}@evil.test/", false},
                                           HostCase{"https://{d}:443@evil.test/", false},
                                           HostCase{"https://{d}:8443@evil.test:8443/", false},
                                           HostCase{"https://user:{d}@evil.test/", false},
                                           HostCase{"https://a@b@{d}@evil.test/", false},
                                           HostCase{"https://evil.test@{d}/", true},
                                           HostCase{"https://[::1]@{d}/", true},
                                           HostCase{"https://{d}@[::1]/", false}));

INSTANTIATE_TEST_SUITE_P(Backslashes, HostConfusion,
                         ::testing::Values(HostCase{"https://evil.test\\@{d}/", false},
                                           HostCase{"https://evil.test:443\\@{d}/", false},
                                           HostCase{"https://{d}\\.evil.test", true},
                                           HostCase{"https:\\\\evil.test\\{d}", false},
                                           HostCase{"https:/\\evil.test", false}));

INSTANTIATE_TEST_SUITE_P(NamesAroundTheDomain, HostConfusion,
                         ::testing::Values(HostCase{"https://{d}./", false},
                                           HostCase{"https://{D}./", false},
                                           HostCase{"https://not{d}/", false},
                                           HostCase{"https://{d}.evil.test/", false},
                                           HostCase{"https://{d}evil.test/", false},
                                           HostCase{"https://{d}#@evil.test", true},
                                           HostCase{"https://{d}?@evil.test", true},
                                           HostCase{"https:{d}", true}, HostCase{"https:///{d}", true}));

INSTANTIATE_TEST_SUITE_P(LetterCase, HostConfusion,
                         ::testing::Values(HostCase{"HTTPS://{D}/", true},
                                           HostCase{"https://API.{D}/", true},
                                           HostCase{"https://{D}.EVIL.TEST/", false}));

INSTANTIATE_TEST_SUITE_P(UnicodeAndPunycode, HostConfusion,
                         ::testing::Values(HostCase{"https://{F}/", true}, HostCase{"https://{I}/", true},
                                           HostCase{"https://{M}/", true}, HostCase{"https://{Z}/", true},
                                           HostCase{"https://{d}\u3002evil.test/", false},
                                           HostCase{"https://evil.test\u3002{d}/", true},
                                           HostCase{"https://{d}\u00ad/", true},
                                           HostCase{"https://evil\u200b.test/", false},
                                           HostCase{"https://\u00efevil.{d}/", true},
                                           HostCase{"https://\u0430\u0440\u0440\u04cf\u0435.com/", false},
                                           HostCase{"https://xn--80ak6aa92e.com/", false},
                                           HostCase{"https://XN--80AK6AA92E.{D}/", true},
                                           HostCase{"https://evil.test\uff0f{d}/", false},
                                           HostCase{"https://evil.test\uff20{d}/", false},
                                           HostCase{"https://evil.test%C3/", false}));

INSTANTIATE_TEST_SUITE_P(PercentEncoding, HostConfusion,
                         ::testing::Values(HostCase{"https://{P}/", true},
                                           HostCase{"https://%EF%BD%96{d}/", false},
                                           HostCase{"https://{d}%2eevil.test/", false},
                                           HostCase{"https://{d}%E3%80%82evil.test/", false},
                                           HostCase{"https://evil.test%2f{d}/", false},
                                           HostCase{"https://evil.test%40{d}/", false},
                                           HostCase{"https://{d}%00.evil.test/", false},
                                           HostCase{"https://{d}%25/", false}));

INSTANTIATE_TEST_SUITE_P(IpAddresses, HostConfusion,
                         ::testing::Values(HostCase{"https://[::1]/", false},
                                           HostCase{"https://[::FFFF:127.0.0.1]:8443/", false},
                                           HostCase{"https://[{d}]/", false},
                                           HostCase{"https://[::1/", false},
                                           HostCase{"https://0x7f.1/", false},
                                           HostCase{"https://2130706433/", false},
                                           HostCase{"https://{d}.0x1/", false},
                                           HostCase{"https://{d}.1/", false}));

INSTANTIATE_TEST_SUITE_P(Ports, HostConfusion,
                         ::testing::Values(HostCase{"https://{d}:8443/", true},
                                           HostCase{"https://{d}:0008443/", true},
                                           HostCase{"https://{d}:/", true},
                                           HostCase{"https://evil.test:443/{d}", false},
                                           HostCase{"https://{d}:99999/", false},
                                           HostCase{"https://{d}:8443x/", false}));

INSTANTIATE_TEST_SUITE_P(Whitespace, HostConfusion,
                         ::testing::Values(HostCase{" https://{d}/ ", true},
                                           HostCase{"\x01https://{d}/", true},
                                           HostCase{"https://{d}\t.evil.test/", false},
                                           HostCase{"https://evil.te\nst@{d}/", true},
                                           HostCase{"https://{d}\r\n/", true},
                                           HostCase{"https://ev\til.test/", false},
                                           HostCase{"https://{d} .evil.test/", false},
                                           HostCase{"https://evil.test /{d}", false}));

// A blob: address carries the origin of the page that made it, in the
// engine's own form; the engine leaves the rest of a blob: address as it is
// written. A blob may show in the window only when the origin the shell reads
// in it stays, and that reading must name the host the engine reads there. An
// origin written in any other form is not read at all: no page's blob has one.
class BlobOriginConfusion : public ::testing::TestWithParam<HostCase> {};

TEST_P(BlobOriginConfusion, OnlyABlobOfAnOriginThatStaysShows) {
  const gtk::testing::EngineReading engine = gtk::testing::engineReading(confusable(GetParam().text));
  const auto url = platform::Url::parse(engine.uri);
  ASSERT_TRUE(url) << engine.uri;
  const bool shows = mainFrameRoute(*url) == MainFrameRoute::Window;
  EXPECT_EQ(shows, GetParam().stays) << engine.uri;
  if (shows) {
    const platform::Url origin = *blobOrigin(*url);
    EXPECT_EQ(origin.host(), gtk::testing::engineReading(origin.absoluteString()).host) << engine.uri;
  }
}

INSTANTIATE_TEST_SUITE_P(Blobs, BlobOriginConfusion,
                         ::testing::Values(HostCase{"blob:https://{d}/5c1d", true},
                                           HostCase{"BLOB:https://{d}:8443/5c1d", true},
                                           HostCase{"blob:HTTPS://{D}/5c1d", true},
                                           HostCase{"blob:https://{d}@evil.test/5c1d", false},
                                           HostCase{"blob:https://evil.test\\@{d}/5c1d", false},
                                           HostCase{"blob:https://{d}.evil.test/5c1d", false},
                                           HostCase{"blob:https://evil.test/{d}", false},
                                           HostCase{"blob:https://evil.test%2f{d}/5c1d", false},
                                           HostCase{"blob:https://{F}/5c1d", false},
                                           HostCase{"blob:https://{P}/5c1d", false},
                                           HostCase{"blob: https://{d}/5c1d", false},
                                           HostCase{"blob:null/5c1d", false},
                                           HostCase{"blob:blob:https://{d}/5c1d", false}));

}  // namespace
}  // namespace vivi
