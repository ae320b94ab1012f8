#include <gtest/gtest.h>

#include <string>

#include "native/gtk/engine_authentication.h"

namespace vivi::gtk {
namespace {

using platform::AuthChallengeDisposition;
using platform::AuthenticationMethod;

struct SchemeCase {
  const char* name;
  WebKitAuthenticationScheme scheme;
  AuthenticationMethod method;
  // How the engine hears default handling.
  EngineAuthenticationAnswer byDefault;
};

class EngineSchemes : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(EngineSchemes, ReadAsTheirMethodAndAreAnsweredAsThePlatformWould) {
  const SchemeCase& given = GetParam();
  EXPECT_EQ(authenticationMethodOf(given.scheme), given.method);
  EXPECT_EQ(engineAnswerFor(AuthChallengeDisposition::PerformDefaultHandling, given.scheme), given.byDefault);
  EXPECT_EQ(engineAnswerFor(AuthChallengeDisposition::UseCredential, given.scheme),
            EngineAuthenticationAnswer::Credential);
  EXPECT_EQ(engineAnswerFor(AuthChallengeDisposition::CancelAuthenticationChallenge, given.scheme),
            EngineAuthenticationAnswer::Refusal);
}

constexpr auto kNoCredential = EngineAuthenticationAnswer::NoCredential;

INSTANTIATE_TEST_SUITE_P(
    Schemes, EngineSchemes,
    ::testing::Values(
        SchemeCase{"Default", WEBKIT_AUTHENTICATION_SCHEME_DEFAULT, AuthenticationMethod::Default, kNoCredential},
        SchemeCase{"Basic", WEBKIT_AUTHENTICATION_SCHEME_HTTP_BASIC, AuthenticationMethod::HttpBasic, kNoCredential},
        SchemeCase{"Digest", WEBKIT_AUTHENTICATION_SCHEME_HTTP_DIGEST, AuthenticationMethod::HttpDigest,
                   kNoCredential},
        SchemeCase{"HtmlForm", WEBKIT_AUTHENTICATION_SCHEME_HTML_FORM, AuthenticationMethod::HtmlForm, kNoCredential},
        SchemeCase{"Ntlm", WEBKIT_AUTHENTICATION_SCHEME_NTLM, AuthenticationMethod::Ntlm, kNoCredential},
        SchemeCase{"Negotiate", WEBKIT_AUTHENTICATION_SCHEME_NEGOTIATE, AuthenticationMethod::Negotiate,
                   kNoCredential},
        SchemeCase{"ClientCertificate", WEBKIT_AUTHENTICATION_SCHEME_CLIENT_CERTIFICATE_REQUESTED,
                   AuthenticationMethod::ClientCertificate, kNoCredential},
        SchemeCase{"ClientCertificatePin", WEBKIT_AUTHENTICATION_SCHEME_CLIENT_CERTIFICATE_PIN_REQUESTED,
                   AuthenticationMethod::ClientCertificate, kNoCredential},
        SchemeCase{"ServerTrust", WEBKIT_AUTHENTICATION_SCHEME_SERVER_TRUST_EVALUATION_REQUESTED,
                   AuthenticationMethod::ServerTrust, EngineAuthenticationAnswer::Refusal},
        SchemeCase{"Unknown", WEBKIT_AUTHENTICATION_SCHEME_UNKNOWN, AuthenticationMethod::Default, kNoCredential}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vivi::gtk
