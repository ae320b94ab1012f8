#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "native/platform/url.h"

namespace vivi::platform {

class Window;
class WebAuthenticationSession;

struct Error {
  std::string domain;
  int code = 0;
};

class WebAuthenticationPresentationContextProviding {
 public:
  virtual ~WebAuthenticationPresentationContextProviding() = default;
  virtual Window& presentationAnchorForWebAuthenticationSession(
      WebAuthenticationSession& session) = 0;
};

// Called once when the session ends, possibly on another thread: with the
// callback address when the sign-in pages reached one, else with none.
using WebAuthenticationCompletionHandler =
    std::function<void(std::optional<Url> callbackURL, std::optional<Error> error)>;

// A sign-in sheet on a window: it shows the address in a browser of its own
// and ends when that browser is sent to an address of the callback scheme.
class WebAuthenticationSession {
 public:
  virtual ~WebAuthenticationSession() = default;
  virtual void setPresentationContextProvider(
      std::weak_ptr<WebAuthenticationPresentationContextProviding> provider) = 0;
  virtual void setPrefersEphemeralWebBrowserSession(bool prefers) = 0;
  virtual bool start() = 0;
};

class AuthenticationServices {
 public:
  virtual ~AuthenticationServices() = default;
  virtual std::shared_ptr<WebAuthenticationSession> makeWebAuthenticationSession(
      const Url& url, const std::string& callbackURLScheme,
      WebAuthenticationCompletionHandler completionHandler) = 0;
};

}  // namespace vivi::platform
