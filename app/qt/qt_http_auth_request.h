#pragma once

#include <QAuthenticator>

#include "app/platform/http_auth_request.h"

namespace vivi::app::qt {

// The engine's HTTP-authentication request: an authenticator that the engine
// reads when its signal returns. Cleared, it cancels the request; filled in,
// it sends the credential. An untouched authenticator would send an empty
// credential again and again, so a request that goes unanswered is cancelled.
class QtHttpAuthRequest final : public platform::HttpAuthRequest {
 public:
  explicit QtHttpAuthRequest(QAuthenticator* authenticator);
  ~QtHttpAuthRequest() override;

  QtHttpAuthRequest(const QtHttpAuthRequest&) = delete;
  QtHttpAuthRequest& operator=(const QtHttpAuthRequest&) = delete;

  void proceed(const std::string& user, const std::string& password) override;
  void cancel() override;

 private:
  QAuthenticator* authenticator_;
  bool answered_ = false;
};

}  // namespace vivi::app::qt
