#pragma once

#include <webkit2/webkit2.h>

#include "native/platform/authentication_challenge.h"

namespace vivi::gtk {

// The method of a challenge, from the engine's name for its scheme.
platform::AuthenticationMethod authenticationMethodOf(WebKitAuthenticationScheme scheme);

// How the engine is answered.
enum class EngineAuthenticationAnswer {
  // With the credential given, or with none when none was given.
  Credential,
  // The request goes on without a credential: the server's own answer to
  // it (a 401 page) shows, or a client certificate is not sent.
  NoCredential,
  // The request is cancelled, and the load fails.
  Refusal,
};

// The engine's answer for the window's disposition on a challenge of the
// scheme. Default handling is what the platform does when it has no stored
// credential: it goes on without one, and the engine shows no dialog of its
// own. A server's certificate that the engine asks about is never trusted by
// default.
EngineAuthenticationAnswer engineAnswerFor(platform::AuthChallengeDisposition disposition,
                                           WebKitAuthenticationScheme scheme);

}  // namespace vivi::gtk
