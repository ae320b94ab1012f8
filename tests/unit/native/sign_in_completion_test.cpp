/*
 * Checks what the shell does when a web sign-in session reports back. If the callback's query
 * holds a first code with a non-empty value, the main web view loads the finish page with that
 * code and the verifier; any other result only drops the session. Each case starts from a window
 * with a known verifier and a cleared log, calls the stored completion handler as the platform
 * would, then runs the main queue, because the handler itself only queues the work. Further cases
 * cover errors, a newer session and a window already gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/native/sign_in_fixture.h"

namespace vivi {
namespace {

using platform::QueryItem;
using ::testing::ElementsAre;

class SignInCompletionFixture : public testing::SignInFixture {
 public:
  // A window with a running sign-in whose verifier is the RFC 7636 example.
  void startWithExampleVerifier() {
    setUpWindow();
    // Fixed bytes make the verifier known in advance, so the finish address can be compared with
    // kExampleVerifier.
    platform.random.fixedBytes = testing::kExampleRandomBytes;
    startSignIn();
    // Cleared so each test's events start at the completion.
    platform.log.clear();
  }

  // Subtracts the home page load, so it assumes that load happened; on an empty list the unsigned
  // size() - 1 wraps.
  std::size_t loadsBeyondTheHomePage() const { return mainWebView().loads.size() - 1; }
};

class SignInCompletionStop : public SignInCompletionFixture,
                             public ::testing::TestWithParam<std::optional<std::string>> {};

TEST_P(SignInCompletionStop, ClearsTheSessionAndLeavesThePage) {
  startWithExampleVerifier();
  // Handler 0 belongs to the only session started.
  endSession(0, GetParam());
  platform.queue.runAll();
  EXPECT_EQ(authSession(), nullptr);
  EXPECT_EQ(loadsBeyondTheHomePage(), 0u);
  // The handler only queues one block; the session goes when that block runs, and nothing is
  // loaded.
  EXPECT_THAT(events(), ElementsAre("mainQueue.async", "session1.released"));
}

// Every value lacks a usable code: no address, no or empty query, other keys, a key differing in
// case or length, a first code that is empty or has no value even when a later one does, or a code
// only in the fragment or path.
INSTANTIATE_TEST_SUITE_P(Cases, SignInCompletionStop,
                         ::testing::Values<std::optional<std::string>>(
                             std::nullopt, "rovorovivuz://done", "rovorovivuz://done?", "rovorovivuz://done?&",
                             "rovorovivuz://done?state=1", "rovorovivuz://done?Code=1",
                             "rovorovivuz://done?CODE=1&cOde=2", "rovorovivuz://done?codes=1",
                             "rovorovivuz://done?code=", "rovorovivuz://done?code", "rovorovivuz://done?code=&code=2",
                             "rovorovivuz://done?code&code=2", "rovorovivuz://done#code=1",
                             "rovorovivuz://done/code=1"));

struct CodeCase {
  const char* name;
  const char* callback;
  std::string code;
};

class SignInCompletionCode : public SignInCompletionFixture, public ::testing::TestWithParam<CodeCase> {};

TEST_P(SignInCompletionCode, LoadsTheFinishPageWithTheCodeAndTheVerifier) {
  startWithExampleVerifier();
  endSession(0, GetParam().callback);
  platform.queue.runAll();

  EXPECT_EQ(authSession(), nullptr);
  ASSERT_EQ(loadsBeyondTheHomePage(), 1u);
  const platform::UrlRequest& request = mainWebView().loads.back();
  EXPECT_EQ(request.cachePolicy, platform::UrlRequestCachePolicy::UseProtocolCachePolicy);
  EXPECT_EQ(request.timeoutInterval, 60);
  const platform::Url& finish = *request.url;
  EXPECT_EQ(finish.scheme(), "https");
  EXPECT_EQ(finish.host(), testing::withDomain("api.{d}"));
  EXPECT_EQ(finish.port(), std::nullopt);
  EXPECT_EQ(finish.user(), std::nullopt);
  EXPECT_EQ(finish.fragment(), std::nullopt);
  EXPECT_EQ(finish.path(), "/auth/desktop/finish");
  // The code comes first and the verifier last, with no other item, whatever else the callback's
  // query held.
  EXPECT_THAT(queryItemsOf(finish),
              ElementsAre(QueryItem{"code", GetParam().code}, QueryItem{"cv", std::string(testing::kExampleVerifier)}));
  // Checks the raw query text too, so cv is literally the last parameter and not just the last
  // item after decoding.
  EXPECT_TRUE(finish.query()->ends_with(std::string("&cv=") + testing::kExampleVerifier));
}

// The first code wins; its value is percent-decoded but a plus stays a plus; the fragment is
// ignored; the callback's scheme and host are not checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignInCompletionCode,
    ::testing::Values(CodeCase{"PlainCode", "rovorovivuz://done?code=abc", "abc"},
                      CodeCase{"FirstCodeOfTwo", "rovorovivuz://done?state=x&code=abc&code=def", "abc"},
                      CodeCase{"PercentEncodedCode", "rovorovivuz://done?code=a%2Bb%20c%26d%3D%25", "a+b c&d=%"},
                      CodeCase{"PlusStaysAPlus", "rovorovivuz://done?code=a+b", "a+b"},
                      CodeCase{"NonAsciiCode", "rovorovivuz://done?x=1&code=%E2%82%AC", "\u20ac"},
                      CodeCase{"EqualsInTheValue", "rovorovivuz://done?code==x=", "=x="},
                      CodeCase{"FragmentIgnored", "rovorovivuz://done?code=abc#code=def", "abc"},
                      CodeCase{"AnyScheme", "https://evil.test/elsewhere?code=1", "1"},
                      CodeCase{"AddressWithoutAuthority", "rovorovivuz:done?code=z", "z"}),
    [](const auto& info) { return std::string(info.param.name); });

class SignInCompletion : public SignInCompletionFixture, public ::testing::Test {
 protected:
  void SetUp() override { startWithExampleVerifier(); }
};

TEST_F(SignInCompletion, NeverRunsTheStepInsideTheHandler) {
  endSession(0, "rovorovivuz://done?code=abc");
  // Inside the handler only a block was queued: the session is still held and nothing has loaded.
  EXPECT_NE(authSession(), nullptr);
  EXPECT_EQ(loadsBeyondTheHomePage(), 0u);
  EXPECT_EQ(platform.queue.pending.size(), 1u);

  platform.queue.runAll();
  EXPECT_EQ(authSession(), nullptr);
  EXPECT_EQ(loadsBeyondTheHomePage(), 1u);
}

TEST_F(SignInCompletion, ProcessesTheAddressWhateverTheError) {
  // An error paired with an address that carries a code still leads to the finish load.
  endSession(0, "rovorovivuz://done?code=abc", platform::Error{"com.apple.AuthenticationServices", 1});
  platform.queue.runAll();
  EXPECT_EQ(loadsBeyondTheHomePage(), 1u);
}

TEST_F(SignInCompletion, StopsOnAnErrorWithoutAnAddress) {
  endSession(0, std::nullopt, platform::Error{"com.apple.AuthenticationServices", 1});
  platform.queue.runAll();
  EXPECT_EQ(authSession(), nullptr);
  EXPECT_EQ(loadsBeyondTheHomePage(), 0u);
}

TEST_F(SignInCompletion, ClearsANewerSessionToo) {
  // A second sign-in makes a newer current session; handler 0 still belongs to the first.
  startSignIn();
  ASSERT_NE(authSession(), nullptr);
  // Ending the older session clears whichever session is current.
  endSession(0, std::nullopt);
  platform.queue.runAll();
  EXPECT_EQ(authSession(), nullptr);
}

TEST_F(SignInCompletion, DoesNothingOnceTheWindowIsGone) {
  // Covers both orders, the handler called while the window lives or only after it is gone; the
  // second pass makes a new window because the first pass reset it.
  for (const bool endedBeforeTheWindowWent : {true, false}) {
    SCOPED_TRACE(endedBeforeTheWindowWent);
    if (!window) startWithExampleVerifier();
    // size() - 1 picks the handler of the most recent session.
    if (endedBeforeTheWindowWent) endSession(platform.auth.completionHandlers.size() - 1, "rovorovivuz://done?code=1");
    window.reset();
    if (!endedBeforeTheWindowWent) endSession(platform.auth.completionHandlers.size() - 1, "rovorovivuz://done?code=1");
    // Cleared after the window's own release events, so only what the queued block does is
    // counted.
    platform.log.clear();

    platform.queue.runAll();

    // A block left behind by a window that is gone must log nothing, not even a load or a session
    // release.
    EXPECT_TRUE(events().empty());
  }
}

}  // namespace
}  // namespace vivi
