#pragma once

// Expected event-log entries, written with "{d}" for the product domain.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/unit/native/main_window_fixture.h"

namespace vivi::testing {

// Matchers for events that start with the texts, written with "{d}".
inline std::vector<::testing::Matcher<const std::string&>> startingWith(const std::vector<std::string>& prefixes) {
  std::vector<::testing::Matcher<const std::string&>> matchers;
  for (const auto& prefix : prefixes) matchers.push_back(::testing::StartsWith(withDomain(prefix)));
  return matchers;
}

// The events before a sign-in, then those of starting the session for the
// address given (its start).
inline std::vector<std::string> signInStartedWith(std::vector<std::string> before, const std::string& sessionAddress) {
  before.push_back("auth.makeWebAuthenticationSession(session1," + sessionAddress);
  before.insert(before.end(), {"session1.setPresentationContextProvider",
                               "session1.setPrefersEphemeralWebBrowserSession(false)", "session1.start"});
  return before;
}

}  // namespace vivi::testing
