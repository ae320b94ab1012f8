/*
 * Default delegates for tests that do not look at what a page asks. PageQuestionAnswers answers
 * each of its UI and navigation questions at once, within the call. NavigatingPageAnswers adds
 * navigation and new-window answers on top. Tests derive from either one and override only the
 * questions they want to hold or record.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "native/platform/web_view.h"

namespace vivi::gtk::testing {

// A delegate that answers a page's questions at once, as a test that does not
// look at them needs: responses allowed, no credential, camera and microphone
// left to the question, panels ended without an answer, pointer lock granted.
class PageQuestionAnswers : public platform::NavigationDelegate, public platform::UIDelegate {
 public:
  void webViewWebContentProcessDidTerminate(const std::shared_ptr<platform::WebView>&) override {}
  void decidePolicyForNavigationResponse(const std::shared_ptr<platform::WebView>&, const platform::NavigationResponse&,
                                         platform::NavigationResponseDecisionHandler handler) override {
    // Every response is allowed, so downloads or odd content types do not stop a load.
    handler(platform::NavigationResponsePolicy::Allow);
  }
  void didReceiveAuthenticationChallenge(const std::shared_ptr<platform::WebView>&,
                                         const platform::AuthenticationChallenge&,
                                         platform::AuthChallengeCompletionHandler handler) override {
    // Cancelling with no credential leaves the server's 401 page as the result.
    handler(platform::AuthChallengeDisposition::CancelAuthenticationChallenge, std::nullopt);
  }
  void requestMediaCapturePermissionForOrigin(const std::shared_ptr<platform::WebView>&,
                                              const platform::SecurityOrigin&, const platform::FrameInfo&,
                                              platform::MediaCaptureType,
                                              platform::PermissionDecisionHandler handler) override {
    // Every camera or microphone request is denied.
    handler(platform::PermissionDecision::Deny);
  }
  void runJavaScriptAlertPanelWithMessage(const std::shared_ptr<platform::WebView>&, const std::string&,
                                          const platform::FrameInfo&, std::function<void()> handler) override {
    // Calling the handler at once dismisses the alert, and the page script goes on.
    handler();
  }
  void runJavaScriptConfirmPanelWithMessage(const std::shared_ptr<platform::WebView>&, const std::string&,
                                            const platform::FrameInfo&, std::function<void(bool)> handler) override {
    // Confirmations are answered false.
    handler(false);
  }
  void runOpenPanelWithParameters(const std::shared_ptr<platform::WebView>&, const platform::OpenPanelParameters&,
                                  const platform::FrameInfo&, platform::OpenPanelCompletionHandler handler) override {
    // An empty answer means no file was chosen.
    handler(std::nullopt);
  }
  void _webViewDidRequestPointerLock(const std::shared_ptr<platform::WebView>&,
                                     std::function<void(bool)> handler) override {
    // Pointer lock is always granted.
    handler(true);
  }
};

// Answers as PageQuestionAnswers does, and also lets every navigation go and
// opens no new window.
class NavigatingPageAnswers : public PageQuestionAnswers {
 public:
  void decidePolicyForNavigationAction(const std::shared_ptr<platform::WebView>&, const platform::NavigationAction&,
                                       platform::NavigationActionDecisionHandler handler) override {
    // Every navigation is allowed, including redirects and loads started by scripts.
    handler(platform::NavigationActionPolicy::Allow);
  }
  std::shared_ptr<platform::WebView> createWebViewWithConfiguration(const std::shared_ptr<platform::WebView>&,
                                                                    const std::shared_ptr<platform::WebViewConfiguration>&,
                                                                    const platform::NavigationAction&,
                                                                    const platform::WindowFeatures&) override {
    // Returning null opens no window, so window.open() in a page gets no new window.
    return nullptr;
  }
  void webViewDidClose(const std::shared_ptr<platform::WebView>&) override {}
};

}  // namespace vivi::gtk::testing
