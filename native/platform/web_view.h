/*
 * Declares the web view and the two delegates through which it asks its owner about navigations,
 * responses, authentication challenges, new windows, media capture, JavaScript panels, file
 * choosing and pointer lock. Most of these calls hand the delegate a handler to answer with, taken
 * by value, so the answer may be given after the call has returned. The web view reaches its
 * delegates only through weak references set with setNavigationDelegate and setUIDelegate, so
 * whoever owns a delegate must keep it alive for as long as it should be called.
 */
#pragma once

#include <memory>
#include <string>

#include "native/platform/authentication_challenge.h"
#include "native/platform/media_capture.h"
#include "native/platform/navigation.h"
#include "native/platform/navigation_response.h"
#include "native/platform/open_panel.h"
#include "native/platform/url_request.h"
#include "native/platform/web_view_configuration.h"

namespace vivi::platform {

// Declared ahead because every call of both delegates takes the web view it concerns.
class WebView;

class NavigationDelegate {
 public:
  virtual ~NavigationDelegate() = default;
  // decisionHandler carries the answer; being taken by value it may be kept and called later.
  virtual void decidePolicyForNavigationAction(const std::shared_ptr<WebView>& webView,
                                               const NavigationAction& navigationAction,
                                               NavigationActionDecisionHandler decisionHandler) = 0;
  // The web content process behind the web view ended.
  virtual void webViewWebContentProcessDidTerminate(const std::shared_ptr<WebView>& webView) = 0;
  // Like decidePolicyForNavigationAction, but for the response a navigation received, answered
  // through decisionHandler.
  virtual void decidePolicyForNavigationResponse(const std::shared_ptr<WebView>& webView,
                                                 const NavigationResponse& navigationResponse,
                                                 NavigationResponseDecisionHandler decisionHandler) = 0;
  // The challenge is answered through completionHandler, which may also be kept and called later.
  virtual void didReceiveAuthenticationChallenge(const std::shared_ptr<WebView>& webView,
                                                 const AuthenticationChallenge& challenge,
                                                 AuthChallengeCompletionHandler completionHandler) = 0;
};

class UIDelegate {
 public:
  virtual ~UIDelegate() = default;
  // The web view that takes the new window's page, or none.
  virtual std::shared_ptr<WebView> createWebViewWithConfiguration(
      const std::shared_ptr<WebView>& webView,
      const std::shared_ptr<WebViewConfiguration>& configuration,
      const NavigationAction& navigationAction, const WindowFeatures& windowFeatures) = 0;
  // Carries no handler: nothing is answered back to the web view.
  virtual void webViewDidClose(const std::shared_ptr<WebView>& webView) = 0;
  // The origin is the top-level document's; the frame is the one that asks.
  virtual void requestMediaCapturePermissionForOrigin(const std::shared_ptr<WebView>& webView,
                                                      const SecurityOrigin& origin, const FrameInfo& frame,
                                                      MediaCaptureType type,
                                                      PermissionDecisionHandler decisionHandler) = 0;
  // The alert's completionHandler takes no answer; the confirm panel's takes a bool.
  virtual void runJavaScriptAlertPanelWithMessage(const std::shared_ptr<WebView>& webView, const std::string& message,
                                                  const FrameInfo& frame, std::function<void()> completionHandler) = 0;
  virtual void runJavaScriptConfirmPanelWithMessage(const std::shared_ptr<WebView>& webView,
                                                    const std::string& message, const FrameInfo& frame,
                                                    std::function<void(bool)> completionHandler) = 0;
  // The chosen files, or none, go back through completionHandler.
  virtual void runOpenPanelWithParameters(const std::shared_ptr<WebView>& webView,
                                          const OpenPanelParameters& parameters, const FrameInfo& frame,
                                          OpenPanelCompletionHandler completionHandler) = 0;
  // The name stands as the engine spells it; the answer is the bool given to completionHandler.
  virtual void _webViewDidRequestPointerLock(const std::shared_ptr<WebView>& webView,
                                             std::function<void(bool)> completionHandler) = 0;
};

// A web view. Delegates are held weakly: the web view never keeps them alive.
class WebView {
 public:
  virtual ~WebView() = default;
  virtual void setNavigationDelegate(std::weak_ptr<NavigationDelegate> delegate) = 0;
  virtual void setUIDelegate(std::weak_ptr<UIDelegate> delegate) = 0;
  virtual void setAllowsBackForwardNavigationGestures(bool allowed) = 0;
  virtual void setAllowsMagnification(bool allowed) = 0;
  virtual void setInspectable(bool inspectable) = 0;
  virtual void setCustomUserAgent(const std::string& userAgent) = 0;
  // The request's url is optional, so a request may reach here without an address.
  virtual void loadRequest(const UrlRequest& request) = 0;
  virtual void reload() = 0;
  // canGoBack and canGoForward ask whether goBack and goForward have a page to move to.
  virtual bool canGoBack() const = 0;
  virtual void goBack() = 0;
  virtual bool canGoForward() const = 0;
  virtual void goForward() = 0;
};

}  // namespace vivi::platform
