#pragma once

#include <QAuthenticator>
#include <QUrl>

#include "app/platform/web_view.h"

namespace vivi::app::qt {

// A Qt WebEngine request for HTTP credentials, answered through its
// authenticator while the engine's signal runs; the first answer counts, and
// later ones are dropped.
class AuthenticatorRequest : public platform::HttpAuthRequest {
 public:
  AuthenticatorRequest(const QUrl& url, QAuthenticator& authenticator) : url_(url), authenticator_(authenticator) {}

  std::string host() const override { return url_.host().toStdString(); }
  std::string realm() const override { return authenticator_.realm().toStdString(); }

  void proceed(const std::string& user, const std::string& password) override {
    if (answered_) return;
    answered_ = true;
    authenticator_.setUser(QString::fromStdString(user));
    authenticator_.setPassword(QString::fromStdString(password));
  }

  void cancel() override {
    if (answered_) return;
    answered_ = true;
    authenticator_ = QAuthenticator();
  }

 private:
  const QUrl url_;
  QAuthenticator& authenticator_;
  bool answered_ = false;
};

}  // namespace vivi::app::qt
