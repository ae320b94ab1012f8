#pragma once

#include <memory>
#include <string>

#include "native/gtk/sign_in_sheet.h"
#include "native/platform/web_authentication_session.h"

namespace vivi::gtk {

// A sign-in in a sheet on the presentation anchor's window. The completion
// handler runs once: with the callback address when the pages reach one,
// with the error "cancelled" when the sheet is closed first. A session that
// is let go of takes its sheet away and calls nothing.
class WebAuthenticationSession final : public platform::WebAuthenticationSession {
 public:
  static constexpr const char* kErrorDomain = "WebAuthenticationSession";
  static constexpr int kCanceledLogin = 1;

  WebAuthenticationSession(platform::Url url, std::string callbackURLScheme,
                           platform::WebAuthenticationCompletionHandler completionHandler);

  void setPresentationContextProvider(
      std::weak_ptr<platform::WebAuthenticationPresentationContextProviding> provider) override;
  void setPrefersEphemeralWebBrowserSession(bool prefers) override;
  // False, calling nothing, when there is no window to show the sheet on or
  // the session has started before.
  bool start() override;

 private:
  void complete(std::optional<platform::Url> callbackURL, std::optional<platform::Error> error);

  platform::Url url_;
  std::string callbackURLScheme_;
  platform::WebAuthenticationCompletionHandler completionHandler_;
  std::weak_ptr<platform::WebAuthenticationPresentationContextProviding> provider_;
  bool ephemeral_ = false;
  bool started_ = false;
  std::unique_ptr<SignInSheet> sheet_;
};

class AuthenticationServices final : public platform::AuthenticationServices {
 public:
  std::shared_ptr<platform::WebAuthenticationSession> makeWebAuthenticationSession(
      const platform::Url& url, const std::string& callbackURLScheme,
      platform::WebAuthenticationCompletionHandler completionHandler) override;
};

}  // namespace vivi::gtk
