#pragma once

#include <webkit2/webkit2.h>

#include <memory>

#include "native/platform/web_view.h"

namespace vivi::gtk {

class WebView;

// What an engine web view is tied to for as long as it lives: the wrapper the
// delegates know it by, and the delegates themselves, all held weakly. The
// engine's signals go through here to the delegates; with a delegate gone the
// engine does what it does by default.
struct WebViewLink {
  std::weak_ptr<WebView> wrapper;
  std::weak_ptr<platform::NavigationDelegate> navigationDelegate;
  std::weak_ptr<platform::UIDelegate> uiDelegate;
  bool allowsMagnification = true;
};

// The link of an engine web view, made and wired to its signals at the
// first call.
WebViewLink& linkOf(WebKitWebView* view);

}  // namespace vivi::gtk
