/*
 * Checks OnceDecision::handler: every copy of a handler shares one decision. The first call
 * reaches the recorded answer. Later calls do not. If all copies are dropped unanswered, the
 * fallback is given once.
 */
#include "native/gtk/once_decision.h"

#include <gtest/gtest.h>

#include <vector>

namespace vivi::gtk {
namespace {

using platform::NavigationActionPolicy;

class OnceDecisionTest : public ::testing::Test {
 protected:
  OnceDecision::Answer recorder() {
    return [this](NavigationActionPolicy policy) { answers.push_back(policy); };
  }
  std::vector<NavigationActionPolicy> answers;
};

TEST_F(OnceDecisionTest, FirstDecisionReachesTheEngineAndLaterOnesDoNot) {
  auto handler = OnceDecision::handler(recorder(), NavigationActionPolicy::Allow);
  auto copy = handler;
  handler(NavigationActionPolicy::Cancel);
  // A copy answering after the first call adds nothing. Dropping both copies afterwards adds no
  // fallback either.
  copy(NavigationActionPolicy::Allow);
  handler = nullptr;
  copy = nullptr;
  EXPECT_EQ(answers, std::vector<NavigationActionPolicy>{NavigationActionPolicy::Cancel});
}

TEST_F(OnceDecisionTest, HandlerDroppedWithoutAnAnswerGivesTheFallbackOnce) {
  auto handler = OnceDecision::handler(recorder(), NavigationActionPolicy::Allow);
  auto copy = handler;
  // The fallback waits until the last copy is gone.
  handler = nullptr;
  EXPECT_TRUE(answers.empty()) << "a copy still lives";
  copy = nullptr;
  EXPECT_EQ(answers, std::vector<NavigationActionPolicy>{NavigationActionPolicy::Allow});
}

}  // namespace
}  // namespace vivi::gtk
