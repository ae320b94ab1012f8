#pragma once

#include <map>
#include <string>
#include <tuple>

namespace vivi::gtk {

// Where a credential applies, as the engine names it.
struct ProtectionSpaceKey {
  std::string host;
  int port = 0;
  std::string realm;
  int scheme = 0;
  friend auto operator<=>(const ProtectionSpaceKey&, const ProtectionSpaceKey&) = default;
};

// The engine tells only whether a challenge is a retry of a refused answer;
// this keeps the count of refused answers per protection space. A first
// attempt starts at none, and a credential that succeeds clears the count.
class AuthenticationFailures {
 public:
  // The earlier failures for a challenge that has just arrived.
  int challenged(const ProtectionSpaceKey& space, bool isRetry);
  void succeeded(const ProtectionSpaceKey& space);

 private:
  std::map<ProtectionSpaceKey, int> failures_;
};

}  // namespace vivi::gtk
