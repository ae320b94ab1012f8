/*
 * All copies of a handler share one OnceDecision. The first decide takes the answer and clears it,
 * so later calls do nothing. The destructor, which runs when the last copy goes, gives the
 * fallback only if no answer was taken.
 */
#include "native/gtk/once_decision.h"

#include <utility>

namespace vivi::gtk {

OnceDecision::OnceDecision(Answer answer, platform::NavigationActionPolicy fallback)
    : answer_(std::move(answer)), fallback_(fallback) {}

OnceDecision::~OnceDecision() { decide(fallback_); }

void OnceDecision::decide(platform::NavigationActionPolicy policy) {
  if (Answer answer = std::exchange(answer_, nullptr)) answer(policy);
}

platform::NavigationActionDecisionHandler OnceDecision::handler(Answer answer,
                                                                platform::NavigationActionPolicy fallback) {
  auto holder = std::make_shared<OnceDecision>(std::move(answer), fallback);
  return [holder](platform::NavigationActionPolicy policy) { holder->decide(policy); };
}

}  // namespace vivi::gtk
