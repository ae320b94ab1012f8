#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "native/platform/url_components.h"
#include "tests/unit/native/main_window_fixture.h"

namespace vivi::testing {

// The 32 bytes and the code verifier and challenge that RFC 7636 gives as its
// example (appendix B).
inline const std::vector<std::uint8_t> kExampleRandomBytes = {116, 24,  223, 180, 151, 153, 224, 37,  79,  250, 96,
                                                              125, 216, 173, 187, 186, 22,  212, 37,  77,  105, 214,
                                                              191, 240, 91,  88,  5,   88,  83,  132, 141, 121};
inline constexpr const char* kExampleVerifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
inline constexpr const char* kExampleChallenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";

// A set-up window that signs in through the navigation to the sign-in start
// address.
class SignInFixture : public MainWindowFixture {
 public:
  // Starts a sign-in for the start address followed by the text (a query,
  // say), and gives the session made for it; throws when none was made.
  FakeWebAuthenticationSession& startSignIn(const std::string& after = "") {
    const std::size_t before = platform.auth.sessions.size();
    decide(web(), "https://api.{d}/auth/desktop/start" + after);
    if (platform.auth.sessions.size() == before) throw std::logic_error("no session for the start address" + after);
    return *platform.auth.sessions.back().lock();
  }

  // Ends the session that the handler belongs to, as the platform does.
  void endSession(std::size_t session, std::optional<std::string_view> callback,
                  std::optional<platform::Error> error = std::nullopt) {
    platform.auth.completionHandlers.at(session)(callback ? platform::Url::parse(*callback) : std::nullopt, error);
  }

  static std::vector<platform::QueryItem> queryItemsOf(const platform::Url& url) {
    return platform::UrlComponents::fromUrl(url)->queryItems().value_or(std::vector<platform::QueryItem>{});
  }
};

}  // namespace vivi::testing
