/*
 * Table tests for the address rules stayInShell and isExitUrl and for the parser tryParseUri. A
 * rule case parses its text, with {d} or {D} replaced by the product domain, and compares the
 * rule's answer. A parser case compares whether the text parses and, if it does, the scheme, host,
 * path and the text written back.
 */
#include <gtest/gtest.h>

#include "app/desktop/desktop_shell.h"
#include "tests/unit/app/shell_fixture.h"

namespace vivi::app {
namespace {

using testing::withDomain;
using Rule = bool (*)(const platform::Uri&);

// A named case: a rule of the shared signature bool(const Uri&), so one test body serves both
// rules, plus the address text with placeholders and the expected answer.
struct RuleCase {
  const char* name;
  Rule rule;
  const char* text;
  bool expected;
};

// Prints the text with the domain filled in, so a failing case shows the address actually tested.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name << ": " << withDomain(c.text); }

class AddressRule : public ::testing::TestWithParam<RuleCase> {};

// Every text in the rule tables must parse. Because the rules take only a parsed address, a parse
// failure stops the case before the rule runs.
TEST_P(AddressRule, Holds) {
  const auto uri = platform::tryParseUri(withDomain(GetParam().text));
  ASSERT_TRUE(uri) << withDomain(GetParam().text);
  EXPECT_EQ(GetParam().rule(*uri), GetParam().expected);
}

// stayInShell cases. About, data and blob schemes pass whatever follows them. Http and https pass
// on the product domain and its subdomains, the payment provider's domains and their subdomains,
// and two sign-in hosts matched exactly. These fail: a name ending in the domain without a dot, a
// trailing dot, the domain in the path or user part, other schemes on an in-shell host, an empty
// host, and a missing scheme.
INSTANTIATE_TEST_SUITE_P(
    StayInShell, AddressRule,
    ::testing::Values(
        // In-page schemes, whatever the host, in any letter case.
        RuleCase{"about blank", &stayInShell, "about:blank", true},
        RuleCase{"about in capitals", &stayInShell, "ABOUT:blank", true},
        RuleCase{"about srcdoc", &stayInShell, "About:srcdoc", true},
        RuleCase{"data", &stayInShell, "data:text/html,%3Cp%3Ehi%3C/p%3E", true},
        RuleCase{"data in capitals", &stayInShell, "DATA:,x", true},
        RuleCase{"blob of an outside page", &stayInShell, "blob:https://evil.test/0b6f", true},
        RuleCase{"blob in capitals", &stayInShell, "BLOB:https://evil.test/0b6f", true},
        RuleCase{"about with a host", &stayInShell, "about://evil.test/", true},
        // The product domain and its subdomains at any depth, any port, any case.
        RuleCase{"product domain", &stayInShell, "https://{d}/games", true},
        RuleCase{"product domain over http", &stayInShell, "http://{d}/", true},
        RuleCase{"product domain in capitals", &stayInShell, "HTTPS://{D}/Games", true},
        RuleCase{"subdomain", &stayInShell, "https://www.{d}/", true},
        RuleCase{"deep subdomain", &stayInShell, "https://a.b.c.{d}:8443/x", true},
        RuleCase{"API host sign-in start", &stayInShell, "https://api.{d}/auth/desktop/start", true},
        RuleCase{"preview port", &stayInShell, "https://{d}:8443/desktop", true},
        // Names around the product domain.
        RuleCase{"suffix without a dot", &stayInShell, "https://evil{d}/", false},
        RuleCase{"trailing dot", &stayInShell, "https://{d}./", false},
        RuleCase{"product domain as a prefix", &stayInShell, "https://{d}.evil.test/", false},
        RuleCase{"product domain in the path", &stayInShell, "https://evil.test/{d}", false},
        RuleCase{"product domain as user", &stayInShell, "https://{d}@evil.test/", false},
        // Payment provider: the domains and their subdomains.
        RuleCase{"stripe.com", &stayInShell, "https://stripe.com/", true},
        RuleCase{"checkout.stripe.com", &stayInShell, "https://checkout.stripe.com/pay", true},
        RuleCase{"stripe.network", &stayInShell, "https://stripe.network/", true},
        RuleCase{"m.stripe.network", &stayInShell, "https://m.stripe.network/inner.html", true},
        RuleCase{"suffix of stripe.com", &stayInShell, "https://evilstripe.com/", false},
        // Sign-in hosts: exactly, no subdomain.
        RuleCase{"Google sign-in", &stayInShell, "https://accounts.google.com/o/oauth2", true},
        RuleCase{"Apple sign-in", &stayInShell, "https://appleid.apple.com/auth", true},
        RuleCase{"subdomain of Google sign-in", &stayInShell, "https://x.accounts.google.com/", false},
        RuleCase{"subdomain of Apple sign-in", &stayInShell, "https://x.appleid.apple.com/", false},
        RuleCase{"google.com", &stayInShell, "https://google.com/", false},
        // Other schemes on in-shell hosts, and no host.
        RuleCase{"outside host", &stayInShell, "https://evil.test/", false},
        RuleCase{"mail", &stayInShell, "mailto:someone@{d}", false},
        RuleCase{"telephone", &stayInShell, "tel:+4930123456", false},
        RuleCase{"file", &stayInShell, "file:///etc/passwd", false},
        RuleCase{"file on the product domain", &stayInShell, "file://{d}/etc/passwd", false},
        RuleCase{"ftp on the product domain", &stayInShell, "ftp://{d}/", false},
        RuleCase{"websocket on the product domain", &stayInShell, "wss://{d}/", false},
        RuleCase{"empty host", &stayInShell, "https:///games", false},
        RuleCase{"empty host over http", &stayInShell, "http://", false},
        RuleCase{"no scheme", &stayInShell, "//{d}/games", false},
        RuleCase{"relative", &stayInShell, "/games", false},
        RuleCase{"empty", &stayInShell, "", false}));

// isExitUrl cases. Any scheme on the product domain or a subdomain passes, with any port, query or
// fragment, when the path is exactly /exit or /exit/ in lower case. A capital letter, a further
// segment or letter, a double slash, another host and a missing host fail.
INSTANTIATE_TEST_SUITE_P(
    IsExitUrl, AddressRule,
    ::testing::Values(RuleCase{"exit", &isExitUrl, "https://{d}/exit", true},
                      RuleCase{"exit with slash", &isExitUrl, "https://{d}/exit/", true},
                      RuleCase{"subdomain", &isExitUrl, "https://www.{d}/exit", true},
                      RuleCase{"deep subdomain", &isExitUrl, "https://a.b.{d}/exit/", true},
                      RuleCase{"host in capitals", &isExitUrl, "https://{D}/exit", true},
                      RuleCase{"query and fragment", &isExitUrl, "https://{d}/exit?to=games#top", true},
                      RuleCase{"port", &isExitUrl, "https://{d}:8443/exit", true},
                      RuleCase{"http", &isExitUrl, "http://{d}/exit", true},
                      RuleCase{"any scheme", &isExitUrl, "ftp://{d}/exit", true},
                      RuleCase{"path in capitals", &isExitUrl, "https://{d}/Exit", false},
                      RuleCase{"path in capitals with slash", &isExitUrl, "https://{d}/EXIT/", false},
                      RuleCase{"further segment", &isExitUrl, "https://{d}/exit/x", false},
                      RuleCase{"further letters", &isExitUrl, "https://{d}/exits", false},
                      RuleCase{"two slashes", &isExitUrl, "https://{d}/exit//", false},
                      RuleCase{"outside host", &isExitUrl, "https://evil.test/exit", false},
                      RuleCase{"suffix without a dot", &isExitUrl, "https://evil{d}/exit", false},
                      RuleCase{"trailing dot", &isExitUrl, "https://{d}./exit", false},
                      RuleCase{"payment host", &isExitUrl, "https://stripe.com/exit", false},
                      RuleCase{"no host", &isExitUrl, "/exit", false}));

// The parser: lower-case scheme and host, the path as written, the text written out again.
struct ParseCase {
  const char* text;
  // Whether tryParseUri returns a value. When false, the other fields are not compared.
  bool parses;
  const char* scheme;
  const char* host;
  const char* path;
  const char* written;
};

class UriParser : public ::testing::TestWithParam<ParseCase> {};

TEST_P(UriParser, GivesSchemeHostAndPath) {
  const ParseCase& c = GetParam();
  const auto uri = platform::tryParseUri(c.text);
  // The parse outcome must match before anything else is compared, and an unparsable case ends
  // here.
  ASSERT_EQ(uri.has_value(), c.parses);
  if (!uri) return;
  EXPECT_EQ(uri->scheme, c.scheme);
  EXPECT_EQ(uri->host, c.host);
  EXPECT_EQ(uri->path, c.path);
  EXPECT_EQ(uri->text, c.written);
}

// Empty and relative text parse with no scheme or host, and mailto and about keep the rest as the
// path. %7e is decoded to ~ while %2F stays encoded, and a host with non-ASCII bytes comes back in
// its xn-- form. A space, an unclosed bracket, a port above 65535, a scheme starting with a digit,
// a percent escape in the host and a backslash before @ all make the parse fail.
INSTANTIATE_TEST_SUITE_P(
    Lenient, UriParser,
    ::testing::Values(ParseCase{"", true, "", "", "", ""},
                      ParseCase{"HTTPS://Www.Example.TEST:8443/Games/A?Q=1#F", true, "https", "www.example.test",
                                "/Games/A", "https://www.example.test:8443/Games/A?Q=1#F"},
                      ParseCase{"mailto:Someone@Example.test", true, "mailto", "", "Someone@Example.test",
                                "mailto:Someone@Example.test"},
                      ParseCase{"about:blank", true, "about", "", "blank", "about:blank"},
                      ParseCase{"/relative/Path", true, "", "", "/relative/Path", "/relative/Path"},
                      ParseCase{"https://b\xC3\xBC" "cher.test/", true, "https", "xn--bcher-kva.test", "/",
                                "https://xn--bcher-kva.test/"},
                      ParseCase{"https://a.test/%7e", true, "https", "a.test", "/~", "https://a.test/~"},
                      ParseCase{"https://a.test/a%2Fb", true, "https", "a.test", "/a%2Fb", "https://a.test/a%2Fb"},
                      // Not URI references: no parsed address.
                      ParseCase{"https://a b.test/", false, "", "", "", ""},
                      ParseCase{"https://a.test/a b", false, "", "", "", ""},
                      ParseCase{"https://[::1/", false, "", "", "", ""},
                      ParseCase{"https://a.test:99999/", false, "", "", "", ""},
                      ParseCase{"1http://a.test/", false, "", "", "", ""},
                      ParseCase{"https://ex%41mple.test/", false, "", "", "", ""},
                      ParseCase{"https://evil.test\\@a.test/", false, "", "", "", ""}));

}  // namespace
}  // namespace vivi::app
