#include "native/platform/url.h"

#include <gtest/gtest.h>

#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

using testing::withDomain;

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

std::optional<std::string> domainIn(std::optional<std::string> text) {
  if (text) return withDomain(*text);
  return std::nullopt;
}

class UrlParts : public ::testing::TestWithParam<PartsCase> {};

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

INSTANTIATE_TEST_SUITE_P(
    WebAddresses, UrlParts,
    ::testing::Values(
        PartsCase{"https://user:pa ss@{d}:8443/a/b?x=1#f", "https", "user", "pa%20ss", "{d}", 8443, "/a/b", "x=1", "f"},
        PartsCase{"HTTPS://{D}", "HTTPS", {}, {}, "{d}", {}, "/", {}, {}},
        PartsCase{"https://{d}:443/", "https", {}, {}, "{d}", {}, "/", {}, {}},
        PartsCase{"http://{d}:80/", "http", {}, {}, "{d}", {}, "/", {}, {}},
        PartsCase{"http://{d}:443/", "http", {}, {}, "{d}", 443, "/", {}, {}},
        PartsCase{"https://{d}/a/./b/../c/%2e%2E/d", "https", {}, {}, "{d}", {}, "/a/d", {}, {}},
        PartsCase{"https://{d}/a/b/..", "https", {}, {}, "{d}", {}, "/a/", {}, {}},
        PartsCase{"https://{d}\\a\\b", "https", {}, {}, "{d}", {}, "/a/b", {}, {}},
        PartsCase{"https://{d}/a b<\"`{}>", "https", {}, {}, "{d}", {}, "/a%20b%3C%22%60%7B%7D%3E", {}, {}},
        PartsCase{"https://{d}/%41%zz", "https", {}, {}, "{d}", {}, "/%41%zz", {}, {}},
        PartsCase{"https://{d}/\u00e9", "https", {}, {}, "{d}", {}, "/%C3%A9", {}, {}},
        PartsCase{"https://{d}/?a b'<", "https", {}, {}, "{d}", {}, "/", "a%20b%27%3C", {}},
        PartsCase{"https://{d}/#a b`", "https", {}, {}, "{d}", {}, "/", {}, "a%20b%60"},
        PartsCase{"https://{d}/?#", "https", {}, {}, "{d}", {}, "/", "", ""},
        PartsCase{"https://{d}/?a#b?c#d", "https", {}, {}, "{d}", {}, "/", "a", "b?c#d"},
        PartsCase{"  https://{d}/\n", "https", {}, {}, "{d}", {}, "/", {}, {}}));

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

class UrlRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(UrlRefused, IsNoAddress) { EXPECT_FALSE(platform::Url::parse(withDomain(GetParam()))); }

INSTANTIATE_TEST_SUITE_P(Cases, UrlRefused,
                         ::testing::Values("", "   ", "\t\n", "https://{d}:65536/", "https://{d}:-1/",
                                           "https://{d}:8a/", "https://[::1/", "https://[::1]x/"));

struct RoundTripCase {
  const char* text;
  const char* serialised;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << withDomain(c.text); }

class UrlSerialisation : public ::testing::TestWithParam<RoundTripCase> {};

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

INSTANTIATE_TEST_SUITE_P(
    Cases, UrlSerialisation,
    ::testing::Values(RoundTripCase{"HTTPS://{D}", "HTTPS://{d}/"},
                      RoundTripCase{"https://u s:@{d}:0443/a/../b?q r#f g", "https://u%20s@{d}/b?q%20r#f%20g"},
                      RoundTripCase{"https://:p@{d}/", "https://:p@{d}/"},
                      RoundTripCase{"https://@{d}/", "https://{d}/"},
                      RoundTripCase{"https://{d}:8443", "https://{d}:8443/"},
                      RoundTripCase{"https://[0:0::1]:8443/x", "https://[::1]:8443/x"},
                      RoundTripCase{"about:blank", "about:blank"},
                      RoundTripCase{"rovorovivuz://done?code=a%2Bb", "rovorovivuz://done?code=a%2Bb"},
                      RoundTripCase{"https://{d}/?code=%E2%82%AC&cv=x", "https://{d}/?code=%E2%82%AC&cv=x"}));

}  // namespace
}  // namespace vivi
