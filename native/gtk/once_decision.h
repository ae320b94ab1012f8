#pragma once

#include <functional>
#include <memory>

#include "native/platform/navigation.h"

namespace vivi::gtk {

// Hands a decision to the engine exactly once: the first one given, and the
// fallback when the last copy of the handler goes without one, so the engine
// never waits for an answer that will not come.
class OnceDecision {
 public:
  using Answer = std::function<void(platform::NavigationActionPolicy)>;

  OnceDecision(Answer answer, platform::NavigationActionPolicy fallback);
  ~OnceDecision();

  OnceDecision(const OnceDecision&) = delete;
  OnceDecision& operator=(const OnceDecision&) = delete;

  void decide(platform::NavigationActionPolicy policy);

  // A decision handler, to be copied freely, that answers through one holder.
  static platform::NavigationActionDecisionHandler handler(Answer answer, platform::NavigationActionPolicy fallback);

 private:
  Answer answer_;
  platform::NavigationActionPolicy fallback_;
};

}  // namespace vivi::gtk
