#pragma once

#include <string>

namespace vivi::app::platform {

// An HTTP-authentication request of an embedded web view. It is answered
// once: proceed with a credential, or cancel.
class HttpAuthRequest {
 public:
  virtual ~HttpAuthRequest() = default;
  virtual void proceed(const std::string& user, const std::string& password) = 0;
  virtual void cancel() = 0;
};

}  // namespace vivi::app::platform
