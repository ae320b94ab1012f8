/*
 * Tests qt::AuthenticatorRequest, which wraps the QAuthenticator that the engine passes by
 * reference, together with the page's URL. Each test builds an authenticator the way the engine
 * would, with only the realm set. It answers through the request and then reads the authenticator
 * back. proceed writes user and password, cancel leaves the authenticator null, and only the first
 * answer is applied.
 */
#include <QAuthenticator>
#include <QUrl>

#include <gtest/gtest.h>

#include "app/qt/authenticator_request.h"

namespace vivi::app {
namespace {

// The engine hands over an authenticator with the realm set and reads it
// when its signal returns: cleared means cancel, anything else the credential.
QAuthenticator engineAuthenticator() {
  QAuthenticator authenticator;
  authenticator.setRealm("Vivi Preview");
  return authenticator;
}

const QUrl kProtectedPage("https://viviworld.example/__basic");

TEST(AuthenticatorRequest, ProceedFillsInTheCredential) {
  QAuthenticator authenticator = engineAuthenticator();
  {
    // The block scope ends the request before the checks, so the expectations hold whether the
    // answer is written at once or only when the request is destroyed.
    qt::AuthenticatorRequest request(kProtectedPage, authenticator);
    request.proceed("maker", "let-me-in");
  }
  EXPECT_FALSE(authenticator.isNull());
  EXPECT_EQ(authenticator.user(), "maker");
  EXPECT_EQ(authenticator.password(), "let-me-in");
}

TEST(AuthenticatorRequest, ProceedWithEmptyTextsSendsAnEmptyCredential) {
  QAuthenticator authenticator = engineAuthenticator();
  qt::AuthenticatorRequest(kProtectedPage, authenticator).proceed("", "");
  EXPECT_FALSE(authenticator.isNull());
  EXPECT_EQ(authenticator.user(), "");
  EXPECT_EQ(authenticator.password(), "");
}

TEST(AuthenticatorRequest, NamesTheHostAndRealm) {
  QAuthenticator authenticator = engineAuthenticator();
  const qt::AuthenticatorRequest request(kProtectedPage, authenticator);
  // The host is the URL's host part alone, with no scheme or path, while the realm is read back
  // from the authenticator.
  EXPECT_EQ(request.host(), "viviworld.example");
  EXPECT_EQ(request.realm(), "Vivi Preview");
}

TEST(AuthenticatorRequest, CancelClearsTheAuthenticator) {
  QAuthenticator authenticator = engineAuthenticator();
  qt::AuthenticatorRequest(kProtectedPage, authenticator).cancel();
  EXPECT_TRUE(authenticator.isNull());
}

// The second call in each block must leave the first answer in place: proceed does not undo a
// cancel, and cancel does not wipe a credential already given.
TEST(AuthenticatorRequest, OnlyTheFirstAnswerCounts) {
  QAuthenticator cancelled = engineAuthenticator();
  {
    qt::AuthenticatorRequest request(kProtectedPage, cancelled);
    request.cancel();
    request.proceed("maker", "let-me-in");
  }
  EXPECT_TRUE(cancelled.isNull());

  QAuthenticator proceeded = engineAuthenticator();
  {
    qt::AuthenticatorRequest request(kProtectedPage, proceeded);
    request.proceed("maker", "let-me-in");
    request.cancel();
  }
  EXPECT_EQ(proceeded.user(), "maker");
}

}  // namespace
}  // namespace vivi::app
