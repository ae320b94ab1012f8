#include "tests/unit/app/shell_fixture.h"

namespace vivi::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::NavigationDecision;
using testing::homeUrl;
using testing::ShellFixture;
using testing::withDomain;

// One navigation request, its answer and what the handler did before answering.
struct RequestCase {
  const char* name;
  const char* url;
  bool isMainFrame;
  NavigationDecision answer;
  std::vector<std::string> effects;  // "{home}" is the home page's load, "{d}" the product domain
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> expanded(const std::vector<std::string>& effects) {
  std::vector<std::string> out;
  for (const std::string& effect : effects) {
    out.push_back(effect == "{home}" ? "web.loadRequest " + homeUrl() : withDomain(effect));
  }
  return out;
}

class NavigationRequest : public ShellFixture, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(NavigationRequest, AnswersOnceAfterItsEffects) {
  setUpQuietly();
  const RequestCase& c = GetParam();
  EXPECT_EQ(request(c.url, c.isMainFrame), c.answer);
  EXPECT_EQ(log, expanded(c.effects));
  EXPECT_EQ(host.redraws, 0);
}

const auto kPrevent = NavigationDecision::prevent;
const auto kNavigate = NavigationDecision::navigate;

INSTANTIATE_TEST_SUITE_P(
    Paths, NavigationRequest,
    ::testing::Values(
        // Not a URI reference: allowed in any frame.
        RequestCase{"unparsable main frame", "https://a b.test/", true, kNavigate, {}},
        RequestCase{"unparsable sub-frame", "https://[::1/", false, kNavigate, {}},
        // Not the main frame (a sub-frame, or a new window's request): allowed without a test.
        RequestCase{"outside sub-frame", "https://evil.test/", false, kNavigate, {}},
        RequestCase{"exit page in a sub-frame", "https://{d}/exit", false, kNavigate, {}},
        RequestCase{"mail in a sub-frame", "mailto:a@evil.test", false, kNavigate, {}},
        // The exit page in the main frame: the home page's load first, then prevent.
        RequestCase{"exit page", "https://{d}/exit", true, kPrevent, {"{home}"}},
        RequestCase{"exit page with slash on a subdomain", "http://www.{d}:8443/exit/?a=1#b", true, kPrevent,
                    {"{home}"}},
        RequestCase{"exit page of another scheme", "ftp://{d}/exit", true, kPrevent, {"{home}"}},
        // In-shell addresses load.
        RequestCase{"games page", "https://{d}/games", true, kNavigate, {}},
        RequestCase{"exit page in capitals", "https://{d}/Exit", true, kNavigate, {}},
        RequestCase{"sign-in start", "https://api.{d}/auth/desktop/start?cc=x", true, kNavigate, {}},
        RequestCase{"payment page", "https://checkout.stripe.com/c/pay", true, kNavigate, {}},
        RequestCase{"blank page", "about:blank", true, kNavigate, {}},
        // Everything else goes to the URL launcher, as the parser writes it, and is prevented.
        RequestCase{"outside page", "https://Evil.TEST/Path?Q#F", true, kPrevent,
                    {"launcher.launchUrl https://evil.test/Path?Q#F"}},
        RequestCase{"mail on the product domain", "mailto:someone@{d}", true, kPrevent,
                    {"launcher.launchUrl mailto:someone@{d}"}},
        RequestCase{"telephone", "tel:+4930123456", true, kPrevent, {"launcher.launchUrl tel:+4930123456"}},
        RequestCase{"file", "file:///etc/hosts", true, kPrevent, {"launcher.launchUrl file:///etc/hosts"}},
        RequestCase{"Google subdomain", "https://x.accounts.google.com/", true, kPrevent,
                    {"launcher.launchUrl https://x.accounts.google.com/"}},
        RequestCase{"empty address", "", true, kPrevent, {"launcher.launchUrl "}}));

TEST_F(NavigationRequest, LauncherFailureStillPrevents) {
  struct Failing : platform::UrlLauncher {
    void launchUrl(const std::string&, platform::ValueCompletion<bool> done) override {
      done(platform::Failure{"no application"});
    }
  } failing;
  platform::Plugins failingPlugins{webViews, failing};
  state = desktop_shell::Shell("2.3.0", homeUrl()).createState(host, failingPlugins);
  state->initState();
  web = webViews.created;
  log.clear();
  EXPECT_EQ(request("https://evil.test/", true), NavigationDecision::prevent);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_THAT(host.uncaught, IsEmpty());
  EXPECT_FALSE(state->failed());
}

// A page's request for a new window comes without a target frame and is let
// through; its address then comes back as a main-frame request.
TEST_F(NavigationRequest, NewWindowIsLetThroughThenJudgedAsAMainFrameNavigation) {
  setUpQuietly();
  EXPECT_EQ(request("https://evil.test/", false), NavigationDecision::navigate);
  EXPECT_EQ(request("https://evil.test/", true), NavigationDecision::prevent);
  EXPECT_EQ(request("https://{d}/exit", false), NavigationDecision::navigate);
  EXPECT_EQ(request("https://{d}/exit", true), NavigationDecision::prevent);
  EXPECT_EQ(request("https://{d}/games", false), NavigationDecision::navigate);
  EXPECT_EQ(request("https://{d}/games", true), NavigationDecision::navigate);
  EXPECT_THAT(log, ElementsAre("launcher.launchUrl https://evil.test/", "web.loadRequest " + homeUrl()));
}

}  // namespace
}  // namespace vivi::app
