#pragma once

// A main window on the in-memory platform, and what tests and the fuzz
// target need to talk to it: addresses written against the product domain, a
// decision handler that counts its calls and logs each decision with the
// platform's events.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "native/main_window.h"
#include "native/product_domain.h"
#include "tests/unit/native/main_window_fields.h"
#include "tests/unit/native/platform_double.h"

namespace vivi::testing {

// The text with "{d}" replaced by the product domain and "{D}" by the
// product domain in capitals.
inline std::string withDomain(std::string_view text) {
  std::string upper(kProductDomain);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 3) == "{d}") {
      out += kProductDomain;
      i += 2;
    } else if (text.substr(i, 3) == "{D}") {
      out += upper;
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// The parsed address for a text written with withDomain's placeholders; an
// empty address when the text is none.
inline std::optional<platform::Url> address(std::string_view text) { return platform::Url::parse(withDomain(text)); }

inline std::string describe(platform::NavigationActionPolicy policy) {
  return policy == platform::NavigationActionPolicy::Allow ? "decide(allow)" : "decide(cancel)";
}

// What a decision handler saw.
struct Decision {
  int calls = 0;
  std::optional<platform::NavigationActionPolicy> policy;
};

class MainWindowFixture {
 public:
  // The window as the interface description makes it, not yet set up.
  void makeWindow() {
    window = std::make_shared<MainWindow>(platform, platform::Rect{0, 0, 1024, 768},
                                          platform::StyleMask::Titled | platform::StyleMask::Closable |
                                              platform::StyleMask::Miniaturizable | platform::StyleMask::Resizable,
                                          platform::BackingStoreType::Buffered, false);
  }

  // The window set up, with the set-up's events cleared from the log.
  void setUpWindow() {
    makeWindow();
    window->awakeFromNib();
    platform.log.clear();
  }

  const std::shared_ptr<platform::WebView>& web() const { return MainWindowInspector::web(*window); }
  FakeWebView& mainWebView() const { return static_cast<FakeWebView&>(*web()); }
  const std::vector<std::shared_ptr<platform::WebView>>& popups() const { return MainWindowInspector::popups(*window); }
  const std::shared_ptr<platform::WebAuthenticationSession>& authSession() const {
    return MainWindowInspector::authSession(*window);
  }

  // A new-window request of the asking web view for the address (none for a
  // request without one).
  std::shared_ptr<platform::WebView> requestNewWindow(const std::shared_ptr<platform::WebView>& asking,
                                                      std::optional<std::string_view> text,
                                                      const platform::WindowFeatures& features = {}) {
    auto configuration = std::make_shared<FakeWebViewConfiguration>(platform.log);
    platform::NavigationAction action{platform::UrlRequest{text ? address(*text) : std::nullopt}, std::nullopt};
    return window->createWebViewWithConfiguration(asking, configuration, action, features);
  }

  // A hidden popup web view, made the way a page makes one.
  std::shared_ptr<platform::WebView> openPopup() {
    auto popup = requestNewWindow(web(), "about:blank");
    platform.log.clear();
    return popup;
  }

  // Asks the window about a navigation of the web view, with a handler that
  // counts its calls and logs each decision.
  Decision decide(const std::shared_ptr<platform::WebView>& view, std::optional<std::string_view> text,
                  std::optional<platform::FrameInfo> targetFrame = platform::FrameInfo{true}) {
    Decision decision;
    platform::NavigationAction action{platform::UrlRequest{text ? address(*text) : std::nullopt}, targetFrame};
    window->decidePolicyForNavigationAction(view, action, [this, &decision](platform::NavigationActionPolicy policy) {
      ++decision.calls;
      decision.policy = policy;
      platform.log.add(describe(policy));
    });
    return decision;
  }

  const std::vector<std::string>& events() const { return platform.log.events(); }

  FakePlatform platform;
  std::shared_ptr<MainWindow> window;
};

}  // namespace vivi::testing
