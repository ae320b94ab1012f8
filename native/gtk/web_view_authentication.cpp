/*
 * Turns each WebKit authentication request of a view into a challenge for the link's navigation
 * delegate. onAuthenticate counts earlier failures for the request's protection space and wraps
 * the request in an EngineQuestion that can cancel it. It then hands the delegate a once-only
 * handler; the answer reaches the engine only if the question is still open. Heap-held signal data
 * for the request's authenticated and cancelled signals is freed with each connection. It reports
 * success back to the failure counter and withdraws the question when the engine cancels.
 */
#include "native/gtk/web_view_authentication.h"

#include <memory>
#include <optional>
#include <utility>

#include "native/gtk/engine_authentication.h"
#include "native/gtk/gobject_ref.h"
#include "native/gtk/gtk_web_view.h"
#include "native/gtk/once_handler.h"

namespace vivi::gtk {
namespace {

// A null host or realm becomes an empty string so the key can always be built, and the scheme is
// kept as its enum number.
ProtectionSpaceKey protectionSpaceOf(WebKitAuthenticationRequest* request) {
  const char* host = webkit_authentication_request_get_host(request);
  const char* realm = webkit_authentication_request_get_realm(request);
  return ProtectionSpaceKey{host != nullptr ? host : "", static_cast<int>(webkit_authentication_request_get_port(request)),
                            realm != nullptr ? realm : "",
                            static_cast<int>(webkit_authentication_request_get_scheme(request))};
}

platform::AuthenticationChallenge challengeOf(WebKitAuthenticationRequest* request, int previousFailureCount) {
  platform::AuthenticationChallenge challenge;
  const char* host = webkit_authentication_request_get_host(request);
  // Unlike the key, the challenge leaves an empty host unset rather than storing an empty string.
  if (host != nullptr && *host != '\0') challenge.protectionSpace.host = host;
  challenge.protectionSpace.port = static_cast<int>(webkit_authentication_request_get_port(request));
  if (const char* realm = webkit_authentication_request_get_realm(request)) challenge.protectionSpace.realm = realm;
  challenge.protectionSpace.authenticationMethod =
      authenticationMethodOf(webkit_authentication_request_get_scheme(request));
  challenge.previousFailureCount = previousFailureCount;
  return challenge;
}

void answerEngine(WebKitAuthenticationRequest* request, EngineAuthenticationAnswer answer,
                  const std::optional<platform::Credential>& credential) {
  // A Credential answer without a credential falls through, like NoCredential, to authenticating
  // with null, which continues without credentials. Only Refusal cancels.
  switch (answer) {
    case EngineAuthenticationAnswer::Credential:
      if (credential) {
        // The credential is kept for the session only.
        WebKitCredential* given = webkit_credential_new(credential->user.c_str(), credential->password.c_str(),
                                                        WEBKIT_CREDENTIAL_PERSISTENCE_FOR_SESSION);
        webkit_authentication_request_authenticate(request, given);
        webkit_credential_free(given);
        return;
      }
      break;
    case EngineAuthenticationAnswer::NoCredential:
      break;
    case EngineAuthenticationAnswer::Refusal:
      webkit_authentication_request_cancel(request);
      return;
  }
  webkit_authentication_request_authenticate(request, nullptr);
}

// Destroy notify for the signal data below; it runs when the handler's closure is released.
template <typename Held>
void deleteHeld(gpointer held, GClosure*) {
  delete static_cast<Held*>(held);
}

using HeldFailures = std::shared_ptr<AuthenticationFailures>;
using HeldQuestion = std::weak_ptr<EngineQuestion>;

void onAuthenticated(WebKitAuthenticationRequest* request, WebKitCredential*, gpointer failures) {
  (*static_cast<HeldFailures*>(failures))->succeeded(protectionSpaceOf(request));
}

// The engine answered the request itself: the load it was for went away.
void onCancelled(WebKitAuthenticationRequest*, gpointer question) {
  if (const auto asked = static_cast<HeldQuestion*>(question)->lock()) asked->withdraw();
}

gboolean onAuthenticate(WebKitWebView* view, WebKitAuthenticationRequest* request, gpointer data) {
  WebViewLink& link = *static_cast<WebViewLink*>(data);
  const WebKitAuthenticationScheme scheme = webkit_authentication_request_get_scheme(request);
  const auto delegate = link.navigationDelegate.lock();
  // With no delegate the engine gets the scheme's default handling straight away, and no failure
  // is counted.
  if (!delegate) {
    answerEngine(request, engineAnswerFor(platform::AuthChallengeDisposition::PerformDefaultHandling, scheme),
                 std::nullopt);
    return TRUE;
  }

  // is_retry tells the counter whether this request follows a failed attempt. The count it returns
  // goes to the delegate.
  const int previousFailureCount =
      link.authenticationFailures->challenged(protectionSpaceOf(request), webkit_authentication_request_is_retry(request));
  // A heap copy of the shared_ptr keeps the counter alive as long as this connection, even if the
  // link goes first.
  g_signal_connect_data(request, "authenticated", G_CALLBACK(onAuthenticated),
                        new HeldFailures(link.authenticationFailures), deleteHeld<HeldFailures>, GConnectFlags{});

  auto held = ObjectRef<WebKitAuthenticationRequest>::retain(request);
  // The question holds the request and can cancel it. The lambda's copy of held keeps the request
  // referenced while the question lives.
  auto question = std::make_shared<EngineQuestion>([held] { webkit_authentication_request_cancel(held.get()); });
  // Held weakly, so the request's signal does not keep the question alive.
  g_signal_connect_data(request, "cancelled", G_CALLBACK(onCancelled), new HeldQuestion(question),
                        deleteHeld<HeldQuestion>, GConnectFlags{});
  link.questions.add(question);

  auto answer = [held, question, scheme](platform::AuthChallengeDisposition disposition,
                                         std::optional<platform::Credential> credential) {
    // The engine hears the answer only when close() returns true, so at most one answer reaches it
    // through this path.
    if (question->close()) answerEngine(held.get(), engineAnswerFor(disposition, scheme), credential);
  };
  // While asking is in scope, sheets the delegate begins are tied to this question through
  // EngineQuestion::asked() in beginSheet.
  const EngineQuestion::Asking asking(question);
  delegate->didReceiveAuthenticationChallenge(
      WebView::wrapperFor(view), challengeOf(request, previousFailureCount),
      onceHandler<platform::AuthChallengeDisposition, std::optional<platform::Credential>>(
          std::move(answer), [question] { question->refuse(); }));
  return TRUE;
}

}  // namespace

void connectAuthentication(WebKitWebView* view, WebViewLink& link) {
  // The link is passed by address, so it must outlive the view's authenticate signal.
  g_signal_connect(view, "authenticate", G_CALLBACK(onAuthenticate), &link);
}

}  // namespace vivi::gtk
