#include "native/gtk/web_view_link.h"

#include <optional>
#include <string>

#include "native/gtk/gtk_web_view.h"
#include "native/gtk/gtk_web_view_configuration.h"
#include "native/gtk/main_frame_guard.h"
#include "native/gtk/once_decision.h"
#include "native/gtk/web_view_page_signals.h"

namespace vivi::gtk {
namespace {

using platform::NavigationActionPolicy;

constexpr const char* kLinkKey = "vivi-web-view-link";

platform::UrlRequest requestOf(WebKitNavigationAction* action) {
  platform::UrlRequest request;
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (uri != nullptr && *uri != '\0') request.url = platform::Url::parse(uri);
  return request;
}

gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer data) {
  // A response goes to the window, except one that a refused main-frame
  // request got from the memory cache: ignored, its load fails like every
  // other refusal (onLoadFailed).
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    if (!isRefusedMainFrameResponse(WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
      return decideNavigationResponse(view, WEBKIT_RESPONSE_POLICY_DECISION(decision), *static_cast<WebViewLink*>(data));
    }
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  const auto delegate = static_cast<WebViewLink*>(data)->navigationDelegate.lock();
  if (!delegate) return FALSE;

  platform::NavigationAction action;
  action.request = requestOf(webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
  // The engine does not tell which frame a navigation is meant for, so every
  // one is put as a sub-frame's, which the window lets through. A main-frame
  // request that the window would refuse does not leave the machine: the
  // main-frame guard stops it and it comes back as a failed load, put to the
  // window again for the main frame (onLoadFailed). Every other request gets
  // the same answer under both readings.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) action.targetFrame = platform::FrameInfo{false};

  auto engineDecision = ObjectRef<WebKitPolicyDecision>::retain(decision);
  auto answer = [engineDecision](NavigationActionPolicy policy) {
    if (policy == NavigationActionPolicy::Allow) {
      webkit_policy_decision_use(engineDecision.get());
    } else {
      webkit_policy_decision_ignore(engineDecision.get());
    }
  };
  delegate->decidePolicyForNavigationAction(WebView::wrapperFor(view), action,
                                            OnceDecision::handler(answer, NavigationActionPolicy::Allow));
  return TRUE;
}

GtkWidget* onCreate(WebKitWebView* view, WebKitNavigationAction* navigationAction, gpointer data) {
  const auto delegate = static_cast<WebViewLink*>(data)->uiDelegate.lock();
  if (!delegate) return nullptr;
  platform::NavigationAction action{requestOf(navigationAction), std::nullopt};
  // The engine tells a new window's size and place only once the window is made.
  const auto created = delegate->createWebViewWithConfiguration(
      WebView::wrapperFor(view), std::make_shared<WebViewConfiguration>(view), action, platform::WindowFeatures{});
  const auto* made = dynamic_cast<const WebView*>(created.get());
  // The engine keeps no reference of its own to the view it is given: one
  // that nobody else holds would be gone before the engine could use it.
  if (made == nullptr || created.use_count() < 2) return nullptr;
  return made->widget();
}

void onClose(WebKitWebView* view, gpointer data) {
  if (const auto delegate = static_cast<WebViewLink*>(data)->uiDelegate.lock()) {
    delegate->webViewDidClose(WebView::wrapperFor(view));
  }
}

gboolean onLoadFailed(WebKitWebView* view, WebKitLoadEvent, const char* failingUri, GError* error, gpointer data) {
  std::optional<std::string> target = refusedMainFrameTarget(failingUri);
  if (!target && failingUri != nullptr &&
      g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_CANNOT_SHOW_URI)) {
    target = failingUri;
  }
  if (!target) return FALSE;
  if (const auto delegate = static_cast<WebViewLink*>(data)->navigationDelegate.lock()) {
    platform::NavigationAction action;
    action.request.url = platform::Url::parse(*target);
    action.targetFrame = platform::FrameInfo{true};
    // The load has stopped already: whatever the window decides, the engine
    // has nothing left to hear.
    delegate->decidePolicyForNavigationAction(WebView::wrapperFor(view), action, [](NavigationActionPolicy) {});
  }
  // No error page: the page stays as it was.
  return TRUE;
}

gboolean onEvent(GtkWidget*, GdkEvent* event, gpointer data) {
  return !static_cast<WebViewLink*>(data)->allowsMagnification &&
         gdk_event_get_event_type(event) == GDK_TOUCHPAD_PINCH;
}

void deleteLink(gpointer link) { delete static_cast<WebViewLink*>(link); }

}  // namespace

WebViewLink& linkOf(WebKitWebView* view) {
  if (auto* link = static_cast<WebViewLink*>(g_object_get_data(G_OBJECT(view), kLinkKey))) return *link;
  auto* link = new WebViewLink;
  g_object_set_data_full(G_OBJECT(view), kLinkKey, link, deleteLink);
  g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), link);
  g_signal_connect(view, "create", G_CALLBACK(onCreate), link);
  g_signal_connect(view, "close", G_CALLBACK(onClose), link);
  g_signal_connect(view, "load-failed", G_CALLBACK(onLoadFailed), link);
  g_signal_connect(view, "event", G_CALLBACK(onEvent), link);
  connectPageSignals(view, *link);
  return *link;
}

}  // namespace vivi::gtk
