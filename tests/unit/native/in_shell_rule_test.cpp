/*
 * Checks three address rules of MainWindow, stays, isSignInStart and isExitPage, against tables of
 * addresses written with the product-domain placeholders. casesOf pairs one rule pointer with each
 * address, so a single parameterized test, AddressRule.Holds, serves every suite. Each text is
 * expanded by withDomain and parsed by the platform URL type before the rule sees it. A text that
 * fails to parse fails the case instead of counting as a false answer, so every false entry tests
 * the rule and not the parser.
 */
#include <gtest/gtest.h>

#include "native/main_window.h"
#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

using Rule = bool (*)(const platform::Url&);

// An address written with "{d}" for the product domain and "{D}" for it in
// capitals, and the answer the rule gives for it.
struct AddressCase {
  // Raw text with "{d}" and "{D}" still in it; it is expanded only when the case runs or is
  // printed.
  const char* text;
  // What the rule under test must return for the parsed address.
  bool expected;
};

// Carries the rule with its address so that suites for different rules can share one test body.
struct RuleCase {
  Rule rule;
  AddressCase address;
};

// Found by argument-dependent lookup, this lets googletest name a failing parameter by its
// expanded address instead of by the struct's raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << testing::withDomain(c.address.text); }

// Copies each address, in the order given, into a case for the same rule; an empty list gives an
// empty suite.
std::vector<RuleCase> casesOf(Rule rule, std::initializer_list<AddressCase> addresses) {
  std::vector<RuleCase> cases;
  for (const AddressCase& address : addresses) cases.push_back({rule, address});
  return cases;
}

// Has no state of its own; each parameter carries everything a case needs.
class AddressRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AddressRule, Holds) {
  // Texts such as "{d}/desktop", "about:" and "/exit" must still parse here, because the assertion
  // below stops the case when parsing fails.
  const auto url = testing::address(GetParam().address.text);
  ASSERT_TRUE(url);
  // The rule is called through the function pointer, so any free or static function with this
  // signature can be tabled.
  EXPECT_EQ(GetParam().rule(*url), GetParam().address.expected);
}

// The cases show that stays matches the scheme in any letter case, lets about:, data: and blob:
// through whatever follows, accepts http and https hosts that are the product domain or end in a
// dot and the domain, and keeps the two sign-in hosts exact; "not{d}" and "{d}.evil.test" fail
// because the match is on whole labels.
INSTANTIATE_TEST_SUITE_P(
    InShell, AddressRule,
    ::testing::ValuesIn(casesOf(
        &MainWindow::stays,
        {// No scheme, or a web scheme without a host.
         AddressCase{"{d}/desktop", false}, AddressCase{"//{d}/desktop", false}, AddressCase{"https://", false},
         AddressCase{"http:///", false},
         // In-page schemes, whatever the host.
         AddressCase{"about:blank", true}, AddressCase{"ABOUT:blank", true}, AddressCase{"About:srcdoc", true},
         AddressCase{"about:", true}, AddressCase{"data:text/html,<p>hi</p>", true},
         AddressCase{"blob:https://evil.test/0b6f", true}, AddressCase{"DATA:,x", true},
         // The product domain, its subdomains at any depth, any port, any case.
         AddressCase{"https://{d}/desktop", true}, AddressCase{"http://{d}/", true},
         AddressCase{"https://api.{d}/auth/desktop/start", true}, AddressCase{"https://a.b.c.{d}/", true},
         AddressCase{"https://{d}:8443/desktop", true}, AddressCase{"https://{d}:1/", true},
         AddressCase{"HTTPS://{D}/", true}, AddressCase{"hTtP://Api.{D}/x", true},
         // Names that only look like the product domain.
         AddressCase{"https://not{d}/", false}, AddressCase{"https://{d}.evil.test/", false},
         AddressCase{"https://{d}evil.test/", false},
         // The payment provider's domains and their subdomains.
         AddressCase{"https://stripe.com/", true}, AddressCase{"https://checkout.stripe.com/pay", true},
         AddressCase{"https://stripe.network/", true}, AddressCase{"https://m.stripe.network/inner.html", true},
         AddressCase{"https://notstripe.com/", false}, AddressCase{"https://stripe.com.evil.test/", false},
         AddressCase{"https://stripe.net/", false},
         // The two sign-in hosts, exactly.
         AddressCase{"https://accounts.google.com/signin", true}, AddressCase{"https://ACCOUNTS.GOOGLE.COM/", true},
         AddressCase{"https://x.accounts.google.com/", false}, AddressCase{"https://google.com/", false},
         AddressCase{"https://appleid.apple.com/auth", true}, AddressCase{"https://www.appleid.apple.com/", false},
         AddressCase{"https://apple.com/", false},
         // Other schemes never stay, not even on an in-shell host.
         AddressCase{"file://{d}/etc/passwd", false}, AddressCase{"mailto:team@{d}", false},
         AddressCase{"rovorovivuz://{d}/?code=1", false}, AddressCase{"ftp://{d}/", false},
         AddressCase{"wss://{d}/socket", false}, AddressCase{"javascript:alert(1)", false},
         AddressCase{"https-evil://{d}/", false}})));

// isSignInStart wants the host to be exactly api.{d}, in any letter case and on any port, with any
// scheme, including rovorovivuz and plain http; the path must equal /auth/desktop/start exactly
// and in case, while the query and the fragment are not looked at.
INSTANTIATE_TEST_SUITE_P(
    SignInStart, AddressRule,
    ::testing::ValuesIn(casesOf(&MainWindow::isSignInStart,
                                {AddressCase{"https://api.{d}/auth/desktop/start", true},
                                 AddressCase{"https://api.{d}/auth/desktop/start?next=/games&cc=x", true},
                                 AddressCase{"https://API.{D}/auth/desktop/start", true},
                                 AddressCase{"http://api.{d}/auth/desktop/start", true},
                                 AddressCase{"https://api.{d}:8443/auth/desktop/start", true},
                                 AddressCase{"https://api.{d}/auth/desktop/start#top", true},
                                 AddressCase{"rovorovivuz://api.{d}/auth/desktop/start", true},
                                 // Not the engine's form, which resolves the dot segment.
                                 AddressCase{"https://api.{d}/auth/desktop/./start", false},
                                 AddressCase{"https://api.{d}/auth/desktop/Start", false},
                                 AddressCase{"https://api.{d}/AUTH/desktop/start", false},
                                 AddressCase{"https://api.{d}/auth/desktop/start/", false},
                                 AddressCase{"https://api.{d}/auth/desktop/start/more", false},
                                 AddressCase{"https://api.{d}/auth/desktop/startx", false},
                                 AddressCase{"https://api.{d}/auth/desktop", false},
                                 AddressCase{"https://{d}/auth/desktop/start", false},
                                 AddressCase{"https://x.api.{d}/auth/desktop/start", false},
                                 AddressCase{"https://api.{d}.evil.test/auth/desktop/start", false},
                                 AddressCase{"https://evil.test/auth/desktop/start", false},
                                 AddressCase{"about:/auth/desktop/start", false},
                                 AddressCase{"/auth/desktop/start", false}})));

// isExitPage accepts the product domain or any subdomain of it, on any scheme and port, with the
// path exactly /exit or /exit/ in lower case. "/exit//", "/exit/now" and "/exit%2F" fail, so the
// encoded slash is not decoded before the comparison.
INSTANTIATE_TEST_SUITE_P(ExitPage, AddressRule,
                         ::testing::ValuesIn(casesOf(&MainWindow::isExitPage,
                                                     {AddressCase{"https://{d}/exit", true},
                                                      AddressCase{"https://{d}/exit/", true},
                                                      AddressCase{"https://{d}/exit?from=menu", true},
                                                      AddressCase{"https://{d}/exit#x", true},
                                                      AddressCase{"https://api.{d}/exit", true},
                                                      AddressCase{"https://a.b.{d}/exit/", true},
                                                      AddressCase{"http://{d}/exit", true},
                                                      AddressCase{"https://{d}:8443/exit", true},
                                                      AddressCase{"https://{D}/exit", true},
                                                      AddressCase{"ftp://{d}/exit", true},
                                                      AddressCase{"https://{d}/Exit", false},
                                                      AddressCase{"https://{d}/EXIT/", false},
                                                      AddressCase{"https://{d}/exits", false},
                                                      AddressCase{"https://{d}/exit/now", false},
                                                      AddressCase{"https://{d}/exit//", false},
                                                      AddressCase{"https://{d}/exit%2F", false},
                                                      AddressCase{"https://{d}/", false},
                                                      AddressCase{"https://evil.test/exit", false},
                                                      AddressCase{"https://not{d}/exit", false},
                                                      AddressCase{"https://{d}.evil.test/exit", false},
                                                      AddressCase{"https://stripe.com/exit", false},
                                                      AddressCase{"data:,/exit", false},
                                                      AddressCase{"/exit", false}})));

}  // namespace
}  // namespace vivi
