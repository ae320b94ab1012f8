/*
 * Translates between the engine's authentication schemes and the platform's terms. One function
 * names the method of an incoming challenge. The other chooses how to answer the engine once the
 * window has decided on a disposition.
 */
#include "native/gtk/engine_authentication.h"

namespace vivi::gtk {

platform::AuthenticationMethod authenticationMethodOf(WebKitAuthenticationScheme scheme) {
  switch (scheme) {
    case WEBKIT_AUTHENTICATION_SCHEME_HTTP_BASIC:
      return platform::AuthenticationMethod::HttpBasic;
    case WEBKIT_AUTHENTICATION_SCHEME_HTTP_DIGEST:
      return platform::AuthenticationMethod::HttpDigest;
    case WEBKIT_AUTHENTICATION_SCHEME_HTML_FORM:
      return platform::AuthenticationMethod::HtmlForm;
    case WEBKIT_AUTHENTICATION_SCHEME_NTLM:
      return platform::AuthenticationMethod::Ntlm;
    case WEBKIT_AUTHENTICATION_SCHEME_NEGOTIATE:
      return platform::AuthenticationMethod::Negotiate;
    case WEBKIT_AUTHENTICATION_SCHEME_CLIENT_CERTIFICATE_REQUESTED:
    // A certificate request and a PIN request are the same client-certificate challenge to the
    // platform.
    case WEBKIT_AUTHENTICATION_SCHEME_CLIENT_CERTIFICATE_PIN_REQUESTED:
      return platform::AuthenticationMethod::ClientCertificate;
    case WEBKIT_AUTHENTICATION_SCHEME_SERVER_TRUST_EVALUATION_REQUESTED:
      return platform::AuthenticationMethod::ServerTrust;
    // Any scheme not listed above, including an unknown value, maps to Default.
    default:
      break;
  }
  return platform::AuthenticationMethod::Default;
}

EngineAuthenticationAnswer engineAnswerFor(platform::AuthChallengeDisposition disposition,
                                           WebKitAuthenticationScheme scheme) {
  switch (disposition) {
    case platform::AuthChallengeDisposition::UseCredential:
      return EngineAuthenticationAnswer::Credential;
    case platform::AuthChallengeDisposition::PerformDefaultHandling:
      // Continuing without a credential would mean trusting the server, so for a trust question
      // default handling refuses instead.
      return scheme == WEBKIT_AUTHENTICATION_SCHEME_SERVER_TRUST_EVALUATION_REQUESTED
                 ? EngineAuthenticationAnswer::Refusal
                 : EngineAuthenticationAnswer::NoCredential;
    case platform::AuthChallengeDisposition::CancelAuthenticationChallenge:
      // Cancelling falls through to the refusal below, and so does any disposition value outside
      // the three cases.
      break;
  }
  return EngineAuthenticationAnswer::Refusal;
}

}  // namespace vivi::gtk
