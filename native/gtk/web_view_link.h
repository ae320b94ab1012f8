#pragma once

#include <webkit2/webkit2.h>

#include <memory>

#include "native/gtk/authentication_failures.h"
#include "native/gtk/engine_question.h"
#include "native/platform/media_capture.h"
#include "native/platform/web_view.h"

namespace vivi::gtk {

class WebView;

// What an engine web view is tied to for as long as it lives: the wrapper the
// delegates know it by, and the delegates themselves, all held weakly. The
// engine's signals go through here to the delegates; with a delegate gone the
// engine does what it does by default. It also keeps what the engine does not
// say of the view's page when it asks about it.
struct WebViewLink {
  std::weak_ptr<WebView> wrapper;
  std::weak_ptr<platform::NavigationDelegate> navigationDelegate;
  std::weak_ptr<platform::UIDelegate> uiDelegate;
  bool allowsMagnification = true;
  // The refused answers to each protection space, of this web view's loads.
  std::shared_ptr<AuthenticationFailures> authenticationFailures = std::make_shared<AuthenticationFailures>();
  // The origin of the document shown in the main frame, as far as the engine
  // tells it; none before the first.
  platform::SecurityOrigin documentOrigin;
  // The engine's questions about the page that the window may not have
  // answered yet; refused when the page goes.
  PageQuestions questions;
};

// The link of an engine web view, made and wired to its signals at the
// first call.
WebViewLink& linkOf(WebKitWebView* view);

}  // namespace vivi::gtk
