/*
 * Answers one HTTP-authentication prompt by writing into the engine's authenticator: the
 * credentials on proceed, an empty authenticator on cancel. answered_ lets only the first answer
 * through, and the destructor cancels when none came.
 */
#include "app/qt/qt_http_auth_request.h"

#include <QString>

namespace vivi::app::qt {

QtHttpAuthRequest::QtHttpAuthRequest(QAuthenticator* authenticator) : authenticator_(authenticator) {}

QtHttpAuthRequest::~QtHttpAuthRequest() {
  if (!answered_) {
    cancel();
  }
}

void QtHttpAuthRequest::proceed(const std::string& user, const std::string& password) {
  if (answered_) {
    return;
  }
  answered_ = true;
  authenticator_->setUser(QString::fromStdString(user));
  authenticator_->setPassword(QString::fromStdString(password));
}

void QtHttpAuthRequest::cancel() {
  if (answered_) {
    return;
  }
  answered_ = true;
  *authenticator_ = QAuthenticator();
}

}  // namespace vivi::app::qt
