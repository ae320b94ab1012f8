/*
 * Tests how a start navigation becomes a web authentication session. The session address keeps the
 * page's query items, drops those named exactly cc, and appends a fresh 43-character challenge.
 * The matching verifier is read back from the finish page that loads once the session ends. The
 * fixture's fake random source, digest and authentication service let each test fix the random
 * bytes, make the random source fail, or inspect every session made. SignInStart sets up the
 * window in its SetUp, while the parameterised SessionStartAddress calls setUpWindow itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "native/platform/base64.h"
#include "tests/unit/native/sign_in_fixture.h"

namespace vivi {
namespace {

using platform::QueryItem;
using ::testing::ElementsAre;

// True when every character is in the URL-safe base64 alphabet, so '=' padding, '+' and '/' all
// fail; the empty string passes because find_first_not_of returns npos on it.
bool isBase64UrlWithoutPadding(const std::string& text) {
  return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_") ==
         std::string::npos;
}

// Recomputes an S256 challenge without the code under test: it hashes the text's bytes with the
// fake digest, base64-encodes them, maps '+' to '-' and '/' to '_', and drops '='. A 32-byte hash
// encodes to 44 characters ending in one '=', so the result has 43.
std::string base64UrlOfSha256(const testing::FakeDigest& digest, const std::string& text) {
  const auto hash = digest.sha256({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  std::string out;
  for (const char c : platform::base64EncodedString(hash)) {
    if (c != '=') out.push_back(c == '+' ? '-' : c == '/' ? '_' : c);
  }
  return out;
}

// One start-address case, where query is the suffix handed to startSignIn and kept is the item
// list expected before the trailing challenge.
struct QueryCase {
  const char* name;
  const char* query;
  std::vector<QueryItem> kept;
};

class SessionStartAddress : public testing::SignInFixture, public ::testing::TestWithParam<QueryCase> {};

// The last item is popped as the challenge, so the equality on the rest also proves that no other
// cc item survives and that the challenge comes last.
TEST_P(SessionStartAddress, KeepsEveryItemButCcAndEndsWithTheChallenge) {
  setUpWindow();
  const auto& session = startSignIn(GetParam().query);

  auto items = queryItemsOf(session.url);
  // Stops the test before back() is called on an empty list.
  ASSERT_FALSE(items.empty());
  const QueryItem challenge = items.back();
  items.pop_back();
  EXPECT_EQ(items, GetParam().kept);
  EXPECT_EQ(challenge.name, "cc");
  ASSERT_TRUE(challenge.value);
  EXPECT_EQ(challenge.value->size(), 43u);
}

// Only a name that is exactly cc after percent-decoding is dropped, so c%63 and %63%63 go, and a
// cc with no value or an empty value goes too. Other letter cases and names that merely contain cc
// stay. Kept items keep their order and decoded values, and '+' stays a plus rather than becoming
// a space.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionStartAddress,
    ::testing::Values(QueryCase{"NoQuery", "", {}}, QueryCase{"EmptyQuery", "?", {}},
                      QueryCase{"OldChallengesDropped", "?x=1&cc=old&y=2&cc=older", {{"x", "1"}, {"y", "2"}}},
                      QueryCase{"OtherLetterCaseKept", "?CC=1&Cc=2&cC=3", {{"CC", "1"}, {"Cc", "2"}, {"cC", "3"}}},
                      QueryCase{"NamesContainingCcKept",
                                "?acc=1&cca=2&ccc=3&cc_=4",
                                {{"acc", "1"}, {"cca", "2"}, {"ccc", "3"}, {"cc_", "4"}}},
                      QueryCase{"ValuelessCcDropped", "?cc&x", {{"x", std::nullopt}}},
                      QueryCase{"EmptyCcDropped", "?cc=&x=1", {{"x", "1"}}},
                      QueryCase{"PercentEncodedCcDropped", "?c%63=1&%63%63=2&x=3", {{"x", "3"}}},
                      QueryCase{"RepeatedNamesKeptInOrder", "?x=3&x=1&x=2", {{"x", "3"}, {"x", "1"}, {"x", "2"}}},
                      QueryCase{"DecodedValuesKept",
                                "?next=%2Fgames%3Fa%3D1&q=a+b&e=",
                                {{"next", "/games?a=1"}, {"q", "a+b"}, {"e", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

class SignInStart : public testing::SignInFixture, public ::testing::Test {
 protected:
  void SetUp() override { setUpWindow(); }

  // The verifier that the session's completion carries, read from the
  // finish page it loads.
  std::string verifierOf(std::size_t session) {
    // Ends the session with a callback carrying code=1 and runs the queued work so the finish page
    // loads. The verifier is then the second query item of the last load; at(1) and value() throw
    // if that item is missing or has no value.
    endSession(session, "rovorovivuz://done?code=1");
    platform.queue.runAll();
    return queryItemsOf(*mainWebView().loads.back().url).at(1).value.value();
  }

  // value() throws if the last item has no value.
  static std::string challengeOf(const testing::FakeWebAuthenticationSession& session) {
    return queryItemsOf(session.url).back().value.value();
  }
};

// Only the query is rebuilt: scheme, host, path and fragment come through, and no port appears
// when the start address has none.
TEST_F(SignInStart, KeepsEverythingButTheQueryOfTheStartAddress) {
  const auto& made = startSignIn("?x=1#top");
  const platform::Url& url = made.url;
  EXPECT_EQ(url.scheme(), "https");
  EXPECT_EQ(url.host(), testing::withDomain("api.{d}"));
  EXPECT_EQ(url.path(), "/auth/desktop/start");
  EXPECT_EQ(url.fragment(), "top");
  EXPECT_EQ(url.port(), std::nullopt);

  // A second start over http with port 8443 and another fragment shows these parts are also taken
  // from the navigated address.
  decide(web(), "http://API.{D}:8443/auth/desktop/start#x");
  // The service keeps weak references, so lock() is what reaches the newest session.
  const platform::Url& other = platform.auth.sessions.back().lock()->url;
  EXPECT_EQ(other.scheme(), "http");
  EXPECT_EQ(other.port(), 8443);
  EXPECT_EQ(other.fragment(), "x");
}

// Fixing the random bytes makes both outputs deterministic, so the challenge from the address and
// the verifier from the finish page can be compared with known example constants.
TEST_F(SignInStart, MatchesTheExampleOfRfc7636) {
  platform.random.fixedBytes = testing::kExampleRandomBytes;
  const auto& session = startSignIn();
  EXPECT_EQ(challengeOf(session), testing::kExampleChallenge);
  EXPECT_EQ(verifierOf(0), testing::kExampleVerifier);
}

TEST_F(SignInStart, MakesAVerifierAndItsS256Challenge) {
  const std::string challenge = challengeOf(startSignIn());
  const std::string verifier = verifierOf(0);
  for (const std::string& text : {verifier, challenge}) {
    EXPECT_EQ(text.size(), 43u) << text;
    EXPECT_TRUE(isBase64UrlWithoutPadding(text)) << text;
  }
  // The challenge must equal the digest recomputed from the verifier, which ties the value in the
  // address to the one sent at completion.
  EXPECT_EQ(base64UrlOfSha256(platform.digestDouble, verifier), challenge);
}

// A second start replaces the current session. The first session's weak reference expires, so
// nothing still owns it, and the second session is started exactly once.
TEST_F(SignInStart, MakesANewVerifierForEachSessionAndKeepsOnlyTheLastSession) {
  const std::string firstChallenge = challengeOf(startSignIn());
  const std::string secondChallenge = challengeOf(startSignIn());
  const auto second = platform.auth.sessions.at(1).lock();
  EXPECT_EQ(authSession(), second);
  EXPECT_TRUE(platform.auth.sessions.at(0).expired());
  EXPECT_EQ(second->starts, 1);

  // Each session still completes with its own verifier, and each verifier hashes to its own
  // session's challenge.
  const std::string firstVerifier = verifierOf(0);
  const std::string secondVerifier = verifierOf(1);
  EXPECT_NE(firstVerifier, secondVerifier);
  EXPECT_EQ(base64UrlOfSha256(platform.digestDouble, firstVerifier), firstChallenge);
  EXPECT_EQ(base64UrlOfSha256(platform.digestDouble, secondVerifier), secondChallenge);
}

TEST_F(SignInStart, StopsQuietlyWhenTheRandomSourceFails) {
  const auto& earlier = startSignIn();
  platform.random.status = -25300;
  // Cleared after the failure is set, so events() shows only what the failed start produces.
  platform.log.clear();

  const auto decision = decide(web(), "https://api.{d}/auth/desktop/start");

  // The handler is called once and cancels the navigation; no session is made and the earlier one
  // stays current.
  EXPECT_EQ(decision.calls, 1);
  EXPECT_EQ(decision.policy, platform::NavigationActionPolicy::Cancel);
  EXPECT_THAT(events(), ElementsAre("decide(cancel)"));
  EXPECT_EQ(platform.auth.sessions.size(), 1u);
  EXPECT_EQ(authSession().get(), &earlier);
}

// With no earlier session, a failed start leaves neither a stored session nor a current one.
TEST_F(SignInStart, LeavesNoSessionWhenTheFirstStartFails) {
  platform.random.status = -1;
  decide(web(), "https://api.{d}/auth/desktop/start");
  EXPECT_TRUE(platform.auth.sessions.empty());
  EXPECT_EQ(authSession(), nullptr);
}

// The session gets the callback scheme, the window as a weakly held presentation provider, a
// non-ephemeral browser session and a single start. The main web view has loaded exactly one page.
TEST_F(SignInStart, ConfiguresAndStartsTheSession) {
  const auto& session = startSignIn();
  EXPECT_EQ(session.callbackURLScheme, "rovorovivuz");
  EXPECT_EQ(session.presentationContextProvider.lock().get(),
            static_cast<platform::WebAuthenticationPresentationContextProviding*>(window.get()));
  EXPECT_EQ(session.prefersEphemeralWebBrowserSession, false);
  EXPECT_EQ(session.starts, 1);
  EXPECT_EQ(authSession().get(), &session);
  EXPECT_EQ(mainWebView().loads.size(), 1u);
}

// The window answers the anchor request with the platform window itself.
TEST_F(SignInStart, AnchorsTheSessionOnTheWindow) {
  auto& session = startSignIn();
  EXPECT_EQ(&window->presentationAnchorForWebAuthenticationSession(session), platform.window);
}

}  // namespace
}  // namespace vivi
