/*
 * Tests qt::QtHttpAuthRequest, which holds a pointer to an engine QAuthenticator prepared with
 * only a realm. proceed writes user and password, and cancel leaves the authenticator null. The
 * first answer wins, and a request destroyed with no answer at all cancels.
 */
#include <QAuthenticator>

#include <gtest/gtest.h>

#include "app/qt/qt_http_auth_request.h"

namespace vivi::app {
namespace {

// The engine hands over an authenticator with the realm set and reads it
// when its signal returns: cleared means cancel, anything else the credential.
QAuthenticator engineAuthenticator() {
  QAuthenticator authenticator;
  authenticator.setRealm("Vivi Preview");
  return authenticator;
}

TEST(QtHttpAuthRequest, ProceedFillsInTheCredential) {
  QAuthenticator authenticator = engineAuthenticator();
  {
    qt::QtHttpAuthRequest request(&authenticator);
    request.proceed("maker", "let-me-in");
  }
  EXPECT_FALSE(authenticator.isNull());
  EXPECT_EQ(authenticator.user(), "maker");
  EXPECT_EQ(authenticator.password(), "let-me-in");
}

TEST(QtHttpAuthRequest, ProceedWithEmptyTextsSendsAnEmptyCredential) {
  QAuthenticator authenticator = engineAuthenticator();
  // A temporary answered in the same statement is destroyed at the semicolon, after proceed, so
  // the implicit cancel on destruction does not apply.
  qt::QtHttpAuthRequest(&authenticator).proceed("", "");
  EXPECT_FALSE(authenticator.isNull());
  EXPECT_EQ(authenticator.user(), "");
  EXPECT_EQ(authenticator.password(), "");
}

TEST(QtHttpAuthRequest, CancelClearsTheAuthenticator) {
  QAuthenticator authenticator = engineAuthenticator();
  qt::QtHttpAuthRequest(&authenticator).cancel();
  EXPECT_TRUE(authenticator.isNull());
}

TEST(QtHttpAuthRequest, UnansweredIsCancelled) {
  QAuthenticator authenticator = engineAuthenticator();
  { qt::QtHttpAuthRequest request(&authenticator); }
  EXPECT_TRUE(authenticator.isNull());
}

TEST(QtHttpAuthRequest, OnlyTheFirstAnswerCounts) {
  QAuthenticator cancelled = engineAuthenticator();
  {
    qt::QtHttpAuthRequest request(&cancelled);
    request.cancel();
    request.proceed("maker", "let-me-in");
  }
  EXPECT_TRUE(cancelled.isNull());

  QAuthenticator proceeded = engineAuthenticator();
  {
    qt::QtHttpAuthRequest request(&proceeded);
    request.proceed("maker", "let-me-in");
    // Neither this cancel nor the destructor's implicit one touches the credential already given.
    request.cancel();
  }
  EXPECT_EQ(proceeded.user(), "maker");
}

}  // namespace
}  // namespace vivi::app
