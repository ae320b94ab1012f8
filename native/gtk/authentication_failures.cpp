#include "native/gtk/authentication_failures.h"

namespace vivi::gtk {

int AuthenticationFailures::challenged(const ProtectionSpaceKey& space, bool isRetry) {
  int& failures = failures_[space];
  // A first attempt resets the count to zero; each retry adds one, so challenge, retry, retry
  // gives 0, 1, 2.
  failures = isRetry ? failures + 1 : 0;
  return failures;
}

void AuthenticationFailures::succeeded(const ProtectionSpaceKey& space) { failures_.erase(space); }

}  // namespace vivi::gtk
