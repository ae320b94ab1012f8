#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/platform/platform.h"
#include "native/platform/responder.h"
#include "native/platform/url.h"
#include "native/platform/web_authentication_session.h"
#include "native/platform/web_view.h"

namespace vivi {

// The application's one window. Its whole content is the main web view; it
// answers every web view the application makes as navigation and
// user-interface delegate, is the target of the page actions of the menu,
// and anchors the sign-in sheet.
class MainWindow final : public platform::NavigationDelegate,
                         public platform::UIDelegate,
                         public platform::WebAuthenticationPresentationContextProviding,
                         public platform::Responder,
                         public std::enable_shared_from_this<MainWindow> {
 public:
  // initWithContentRect:styleMask:backing:defer:
  MainWindow(platform::Platform& platform, const platform::Rect& contentRect,
             platform::StyleMask styleMask, platform::BackingStoreType backing, bool defer);
  ~MainWindow() override;

  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Set-up once the window has been made: window, web view, first load, menu.
  void awakeFromNib();

  // The desktop entry page, loaded at start, for the exit page and by Home.
  static const platform::Url& home();
  // The games page, for a desktop entry page that is missing.
  static const platform::Url& fallbackHome();

  // The most hidden popup web views alive at once. A page that opens a window
  // and then sends it somewhere needs one for a moment, a few when it opens
  // several at a time; each holds some megabytes of the web process, and a
  // page that opens them in a loop gets no more than these.
  static constexpr std::size_t kHiddenPopupLimit = 8;

  // Whether an address may be shown inside the window.
  static bool stays(const platform::Url& url);
  // Whether an address is the sign-in start address.
  static bool isSignInStart(const platform::Url& url);
  // Whether an address is the exit page.
  static bool isExitPage(const platform::Url& url);

  void decidePolicyForNavigationAction(const std::shared_ptr<platform::WebView>& webView,
                                       const platform::NavigationAction& navigationAction,
                                       platform::NavigationActionDecisionHandler decisionHandler) override;
  std::shared_ptr<platform::WebView> createWebViewWithConfiguration(
      const std::shared_ptr<platform::WebView>& webView,
      const std::shared_ptr<platform::WebViewConfiguration>& configuration,
      const platform::NavigationAction& navigationAction,
      const platform::WindowFeatures& windowFeatures) override;
  void webViewDidClose(const std::shared_ptr<platform::WebView>& webView) override;
  void requestMediaCapturePermissionForOrigin(const std::shared_ptr<platform::WebView>& webView,
                                              const platform::SecurityOrigin& origin, const platform::FrameInfo& frame,
                                              platform::MediaCaptureType type,
                                              platform::PermissionDecisionHandler decisionHandler) override;
  void runJavaScriptAlertPanelWithMessage(const std::shared_ptr<platform::WebView>& webView,
                                          const std::string& message, const platform::FrameInfo& frame,
                                          std::function<void()> completionHandler) override;
  void runJavaScriptConfirmPanelWithMessage(const std::shared_ptr<platform::WebView>& webView,
                                            const std::string& message, const platform::FrameInfo& frame,
                                            std::function<void(bool)> completionHandler) override;
  void runOpenPanelWithParameters(const std::shared_ptr<platform::WebView>& webView,
                                  const platform::OpenPanelParameters& parameters, const platform::FrameInfo& frame,
                                  platform::OpenPanelCompletionHandler completionHandler) override;
  void webViewWebContentProcessDidTerminate(const std::shared_ptr<platform::WebView>& webView) override;
  void decidePolicyForNavigationResponse(const std::shared_ptr<platform::WebView>& webView,
                                         const platform::NavigationResponse& navigationResponse,
                                         platform::NavigationResponseDecisionHandler decisionHandler) override;

  platform::Window& presentationAnchorForWebAuthenticationSession(
      platform::WebAuthenticationSession& session) override;
  void _webViewDidRequestPointerLock(const std::shared_ptr<platform::WebView>& webView,
                                     std::function<void(bool)> completionHandler) override;

  // A message that nothing handled; a key press ends here without a beep.
  void noResponderFor(const platform::Selector& selector);

  void reloadPage();
  void goBackPage();
  void goForwardPage();
  void goHomePage();
  void openPreview();

  void didReceiveAuthenticationChallenge(const std::shared_ptr<platform::WebView>& webView,
                                         const platform::AuthenticationChallenge& challenge,
                                         platform::AuthChallengeCompletionHandler completionHandler) override;

  bool tryToPerform(const platform::Selector& action) override;

  // The window as the platform shows it.
  platform::Window& window() { return *window_; }

 private:
  friend struct MainWindowInspector;
  friend struct SignInCompletion;

  void routeFromPopup(const platform::Url& url);
  void startSystemLogin(const platform::Url& url);
  void installMenu();

  platform::Platform& platform_;
  std::unique_ptr<platform::Window> window_;

  std::shared_ptr<platform::WebView> web;
  std::vector<std::shared_ptr<platform::WebView>> popups;
  std::shared_ptr<platform::WebAuthenticationSession> authSession;
};

}  // namespace vivi
