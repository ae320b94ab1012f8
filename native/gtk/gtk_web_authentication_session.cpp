/*
 * Runs a web sign-in by showing a SignInSheet on the window the presentation provider names. The
 * sheet's two handlers both end in complete: one with the parsed callback address, the other with
 * the cancel error. The session owns the sheet, and the handlers capture the session itself, so
 * the sheet must not outlive it; complete takes the sheet down as it reports.
 */
#include "native/gtk/gtk_web_authentication_session.h"

#include <utility>

#include "native/gtk/gtk_window.h"

namespace vivi::gtk {

WebAuthenticationSession::WebAuthenticationSession(platform::Url url, std::string callbackURLScheme,
                                                   platform::WebAuthenticationCompletionHandler completionHandler)
    : url_(std::move(url)),
      callbackURLScheme_(std::move(callbackURLScheme)),
      completionHandler_(std::move(completionHandler)) {}

void WebAuthenticationSession::setPresentationContextProvider(
    std::weak_ptr<platform::WebAuthenticationPresentationContextProviding> provider) {
  provider_ = std::move(provider);
}

void WebAuthenticationSession::setPrefersEphemeralWebBrowserSession(bool prefers) { ephemeral_ = prefers; }

bool WebAuthenticationSession::start() {
  // started_ is set only after the provider and an anchor window are found, so a start that fails
  // for lack of either can be tried again.
  if (started_) return false;
  const auto provider = provider_.lock();
  // The provider is held weakly; if it has gone, nothing is shown.
  if (!provider) return false;
  Window* anchor = Window::from(provider->presentationAnchorForWebAuthenticationSession(*this));
  if (anchor == nullptr) return false;

  started_ = true;
  SignInSheet::Handlers handlers;
  handlers.reachedCallback = [this](const std::string& address) {
    complete(platform::Url::parse(address), std::nullopt);
  };
  handlers.closed = [this] { complete(std::nullopt, platform::Error{kErrorDomain, kCanceledLogin}); };
  sheet_ = std::make_unique<SignInSheet>(anchor->gtkWindow(), url_.absoluteString(), callbackURLScheme_, ephemeral_,
                                         std::move(handlers));
  return true;
}

void WebAuthenticationSession::complete(std::optional<platform::Url> callbackURL,
                                        std::optional<platform::Error> error) {
  // Taking the handler out first makes a second ending, such as the close that follows a callback,
  // call nothing.
  auto handler = std::exchange(completionHandler_, nullptr);
  // The sheet closes whatever the handler does, the session's end included.
  const std::unique_ptr<SignInSheet> sheet = std::move(sheet_);
  if (handler) handler(std::move(callbackURL), std::move(error));
}

std::shared_ptr<platform::WebAuthenticationSession> AuthenticationServices::makeWebAuthenticationSession(
    const platform::Url& url, const std::string& callbackURLScheme,
    platform::WebAuthenticationCompletionHandler completionHandler) {
  return std::make_shared<WebAuthenticationSession>(url, callbackURLScheme, std::move(completionHandler));
}

}  // namespace vivi::gtk
