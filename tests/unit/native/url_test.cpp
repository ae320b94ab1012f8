/*
 * Tests how Url::parse splits texts into parts, which web-looking texts it reads only as outside
 * addresses, and how absoluteString writes an address back. Each input and each expected host and
 * path goes through withDomain first. Addresses in the engine's form yield every part, while
 * refused shapes keep a scheme and their exact text but no host, and MainWindow's checks reject
 * them. Serialised text must parse back to an equal Url.
 */
#include "native/platform/url.h"

#include "native/main_window.h"

#include <gtest/gtest.h>

#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

using testing::withDomain;

// nullopt means a part is absent, unlike an empty string, while path has no absent state.
struct PartsCase {
  const char* text;
  std::optional<std::string> scheme;
  std::optional<std::string> user;
  std::optional<std::string> password;
  std::optional<std::string> host;
  std::optional<int> port;
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;
};

void PrintTo(const PartsCase& c, std::ostream* os) { *os << withDomain(c.text); }

// Applies withDomain only when a host is expected, keeping nullopt for addresses without one.
std::optional<std::string> domainIn(std::optional<std::string> text) {
  if (text) return withDomain(*text);
  return std::nullopt;
}

class UrlParts : public ::testing::TestWithParam<PartsCase> {};

// Among the web cases, an explicit port is kept when it is not the scheme's default (443 on http),
// and user info stays percent-encoded. An empty '?' or '#' gives an empty part rather than an
// absent one, and only the first '#' starts the fragment.
TEST_P(UrlParts, AreThoseTheEngineSees) {
  const PartsCase& c = GetParam();
  const auto url = platform::Url::parse(withDomain(c.text));
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme(), c.scheme);
  EXPECT_EQ(url->user(), c.user);
  EXPECT_EQ(url->password(), c.password);
  EXPECT_EQ(url->host(), domainIn(c.host));
  EXPECT_EQ(url->port(), c.port);
  EXPECT_EQ(url->path(), withDomain(c.path));
  EXPECT_EQ(url->query(), c.query);
  EXPECT_EQ(url->fragment(), c.fragment);
}

// Addresses as the engine writes them.
INSTANTIATE_TEST_SUITE_P(
    WebAddresses, UrlParts,
    ::testing::Values(
        PartsCase{"https://user:pa%20ss@{d}:8443/a/b?x=1#f", "https", "user", "pa%20ss", "{d}", 8443, "/a/b", "x=1",
                  "f"},
        PartsCase{"HTTPS://{D}/", "HTTPS", {}, {}, "{d}", {}, "/", {}, {}},
        PartsCase{"http://{d}:443/", "http", {}, {}, "{d}", 443, "/", {}, {}},
        PartsCase{"https://:p@{d}/", "https", "", "p", "{d}", {}, "/", {}, {}},
        PartsCase{"https://{d}/%41%zz/a%20b", "https", {}, {}, "{d}", {}, "/%41%zz/a%20b", {}, {}},
        PartsCase{"https://{d}/?#", "https", {}, {}, "{d}", {}, "/", "", ""},
        PartsCase{"https://{d}/?a#b?c#d", "https", {}, {}, "{d}", {}, "/", "a", "b?c#d"},
        PartsCase{"https://{d}/?a\\b#c\\d", "https", {}, {}, "{d}", {}, "/", "a\\b", "c\\d"},
        PartsCase{"https://127.0.0.1:8443/", "https", {}, {}, "127.0.0.1", 8443, "/", {}, {}},
        PartsCase{"https://[::ffff:7f00:1]/", "https", {}, {}, "[::ffff:7f00:1]", {}, "/", {}, {}},
        PartsCase{"https://xn--80ak6aa92e.com/", "https", {}, {}, "xn--80ak6aa92e.com", {}, "/", {}, {}},
        PartsCase{"file:///etc/hosts", "file", {}, {}, {}, {}, "/etc/hosts", {}, {}}));

INSTANTIATE_TEST_SUITE_P(
    OtherAddresses, UrlParts,
    ::testing::Values(PartsCase{"about:blank", "about", {}, {}, {}, {}, "blank", {}, {}},
                      PartsCase{"data:text/html,<b>?x#y", "data", {}, {}, {}, {}, "text/html,<b>", "x", "y"},
                      PartsCase{"blob:https://{d}/id", "blob", {}, {}, {}, {}, "https://{d}/id", {}, {}},
                      PartsCase{"rovorovivuz://done?code=1", "rovorovivuz", {}, {}, "done", {}, "", "code=1", {}},
                      PartsCase{"rovorovivuz:done?code=1", "rovorovivuz", {}, {}, {}, {}, "done", "code=1", {}},
                      PartsCase{"mailto:a@{d}", "mailto", {}, {}, {}, {}, "a@{d}", {}, {}},
                      PartsCase{"/relative/path?q", {}, {}, {}, {}, {}, "/relative/path", "q", {}},
                      PartsCase{"{d}/desktop", {}, {}, {}, {}, {}, "{d}/desktop", {}, {}}));

// Empty text gives no Url at all, unlike the refused shapes below, which still parse.
TEST(UrlParse, TheEmptyTextIsNoAddress) { EXPECT_FALSE(platform::Url::parse("")); }

// Web addresses that are not in the engine's form: the engine never hands
// them over, and each is read as an outside address that keeps its text.
class UrlRefused : public ::testing::TestWithParam<const char*> {};

// The scheme is still read, but there is no host and absoluteString returns the exact input, so
// none of MainWindow's three checks accepts it.
TEST_P(UrlRefused, IsAnOutsideAddressThatKeepsItsText) {
  const std::string text = withDomain(GetParam());
  const auto url = platform::Url::parse(text);
  ASSERT_TRUE(url);
  EXPECT_TRUE(url->scheme());
  EXPECT_EQ(url->host(), std::nullopt);
  EXPECT_EQ(url->absoluteString(), text);
  EXPECT_FALSE(MainWindow::stays(*url));
  EXPECT_FALSE(MainWindow::isSignInStart(*url));
  EXPECT_FALSE(MainWindow::isExitPage(*url));
}

// A port must be non-empty plain decimal up to 65535 with no leading zero, and must not be the
// scheme's default.
INSTANTIATE_TEST_SUITE_P(
    Ports, UrlRefused,
    ::testing::Values("https://{d}:65536/", "https://{d}:-1/", "https://{d}:8a/", "https://{d}:/", "https://{d}:443/",
                      "http://{d}:80/", "https://{d}:0443/"));
// The engine's form needs '//' after the scheme, a host, a path starting with '/', and forward
// slashes. An '@' with nothing before it, more than one '@', and a trailing space, newline or tab
// are all refused.
INSTANTIATE_TEST_SUITE_P(
    Shapes, UrlRefused,
    ::testing::Values("https://", "https://{d}", "https:{d}/", "https:/{d}/", "https:\\\\{d}/", "https://{d}\\exit",
                      "https://@{d}/", "https://evil.test@{d}@other.test/", "https://{d}/ ", "https://{d}/\n",
                      "https://{d}/\t"));
// Dot segments, including escaped ones and a trailing /., are refused rather than resolved. So are
// raw spaces, non-ASCII or angle brackets in the path, spaces in the query or fragment, and a raw
// apostrophe in the query.
INSTANTIATE_TEST_SUITE_P(
    Paths, UrlRefused,
    ::testing::Values("https://{d}/a/./exit", "https://{d}/x/../exit", "https://{d}/%2e%2E/exit", "https://{d}/exit/.",
                      "https://{d}/a b", "https://{d}/\u00e9", "https://{d}/<x>", "https://{d}/?a b",
                      "https://{d}/#a b", "https://{d}/?'"));
// Refused hosts include bad brackets, percent escapes, full-width letters, an ideographic full
// stop, a soft hyphen, '^', and names ending in a numeric label. IPv4 not written as four decimal
// parts and an xn-- label that is not valid Punycode are refused as well.
INSTANTIATE_TEST_SUITE_P(
    Hosts, UrlRefused,
    ::testing::Values("https://[::1/", "https://[::1]x/", "https://[{d}]/", "https://{d}%2e/", "https://%76{d}/",
                      "https://\uff56{d}/", "https://{d}\u3002evil.test/", "https://{d}\u00ad/", "https://{d}^/",
                      "https://{d}.1/", "https://{d}.0x1/", "https://0x7f.1/", "https://2130706433/",
                      "https://01.2.3.4/", "https://1.2.3/", "https://1.2.3.256/", "https://xn--zz.{d}/"));

struct RoundTripCase {
  const char* text;
  const char* serialised;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << withDomain(c.text); }

class UrlSerialisation : public ::testing::TestWithParam<RoundTripCase> {};

// The output must match the expected text, and parsing it again must give the same text and an
// equal Url.
TEST_P(UrlSerialisation, IsTheEnginesAndReadsBackTheSame) {
  const auto url = platform::Url::parse(withDomain(GetParam().text));
  ASSERT_TRUE(url);
  const std::string serialised = url->absoluteString();
  EXPECT_EQ(serialised, withDomain(GetParam().serialised));
  const auto again = platform::Url::parse(serialised);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->absoluteString(), serialised);
  EXPECT_EQ(*again, *url);
}

// Escapes come back undecoded, and an empty user with a password survives. A non-default port,
// with either a domain or a bracketed IPv6 host, is kept, and a refused backslash shape
// round-trips as its own text.
INSTANTIATE_TEST_SUITE_P(
    Cases, UrlSerialisation,
    ::testing::Values(RoundTripCase{"HTTPS://{D}/", "HTTPS://{d}/"},
                      RoundTripCase{"https://u%20s@{d}/b?q%20r#f%20g", "https://u%20s@{d}/b?q%20r#f%20g"},
                      RoundTripCase{"https://:p@{d}/", "https://:p@{d}/"},
                      RoundTripCase{"https://{d}:8443/", "https://{d}:8443/"},
                      RoundTripCase{"https://[::1]:8443/x", "https://[::1]:8443/x"},
                      RoundTripCase{"about:blank", "about:blank"},
                      RoundTripCase{"rovorovivuz://done?code=a%2Bb", "rovorovivuz://done?code=a%2Bb"},
                      RoundTripCase{"https://{d}/?code=%E2%82%AC&cv=x", "https://{d}/?code=%E2%82%AC&cv=x"},
                      RoundTripCase{"https://{d}\\x", "https://{d}\\x"}));

}  // namespace
}  // namespace vivi
