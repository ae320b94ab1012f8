/*
 * Shows a sign-in page in a modal window with a web context of its own. It watches three ways the
 * page can reach the callback scheme: a navigation decision, a request for a new window, and a
 * failed load. The first such address goes to reachedCallback. If the window is destroyed before
 * that, closed runs instead; done_ ensures only one of the two ever runs. The destructor
 * disconnects the signals, stops a load still running, hides the window and destroys it from an
 * idle callback.
 */
#include "native/gtk/sign_in_sheet.h"

#include "native/gtk/no_downloads.h"
#include "native/platform/ascii.h"

namespace vivi::gtk {
namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 720;

// The engine may still be inside one of the sheet's signals: the window goes
// once that has returned.
gboolean destroyLater(gpointer window) {
  gtk_widget_destroy(GTK_WIDGET(window));
  g_object_unref(window);
  return G_SOURCE_REMOVE;
}

const char* requestAddress(WebKitNavigationAction* action) {
  return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

}  // namespace

SignInSheet::SignInSheet(GtkWindow* parent, const std::string& address, const std::string& callbackScheme,
                         bool ephemeral, Handlers handlers)
    : callbackScheme_(platform::asciiLowercased(callbackScheme)), handlers_(std::move(handlers)) {
  // The shared data manager is referenced here, so the single unref below balances both branches.
  WebKitWebsiteDataManager* data =
      ephemeral ? webkit_website_data_manager_new_ephemeral()
                : WEBKIT_WEBSITE_DATA_MANAGER(g_object_ref(
                      webkit_web_context_get_website_data_manager(webkit_web_context_get_default())));
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  refuseDownloads(context);
  view_ = ObjectRef<WebKitWebView>::retain(WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context)));
  g_object_unref(context);

  window_ = ObjectRef<GtkWindow>::retain(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL)));
  GtkWindow* window = window_.get();
  gtk_window_set_title(window, "Sign in");
  gtk_window_set_transient_for(window, parent);
  gtk_window_set_modal(window, TRUE);
  gtk_window_set_destroy_with_parent(window, TRUE);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER_ON_PARENT);
  gtk_window_set_default_size(window, kWidth, kHeight);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view_.get()));

  g_signal_connect(view_.get(), "decide-policy", G_CALLBACK(onDecidePolicy), this);
  g_signal_connect(view_.get(), "create", G_CALLBACK(onCreate), this);
  g_signal_connect(view_.get(), "load-failed", G_CALLBACK(onLoadFailed), this);
  g_signal_connect(window, "destroy", G_CALLBACK(onDestroy), this);

  gtk_widget_show_all(GTK_WIDGET(window));
  webkit_web_view_load_uri(view_.get(), address.c_str());
}

SignInSheet::~SignInSheet() {
  g_signal_handlers_disconnect_by_data(view_.get(), this);
  g_signal_handlers_disconnect_by_data(window_.get(), this);
  if (!done_) webkit_web_view_stop_loading(view_.get());
  gtk_widget_hide(GTK_WIDGET(window_.get()));
  // The window is only hidden now. destroyLater destroys it and then drops the reference taken
  // here.
  g_idle_add(destroyLater, g_object_ref(window_.get()));
}

bool SignInSheet::isCallback(const char* address) const {
  const char* scheme = address != nullptr ? g_uri_peek_scheme(address) : nullptr;
  return scheme != nullptr && callbackScheme_ == scheme;
}

bool SignInSheet::arrive(const char* address) {
  // done_ makes the first callback address the only one reported, and none is reported after the
  // window has closed.
  if (done_ || !isCallback(address)) return false;
  done_ = true;
  const std::string callback = address;
  // The handler may end the sheet: nothing of it is touched afterwards.
  auto reached = handlers_.reachedCallback;
  reached(callback);
  return true;
}

gboolean SignInSheet::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                     gpointer self) {
  // Responses are left to the engine; only navigation and new-window decisions are checked for the
  // callback address.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const auto* sheet = static_cast<SignInSheet*>(self);
  if (!sheet->isCallback(requestAddress(action))) return FALSE;
  // The callback address is never loaded. The decision is ignored before the handler runs, and
  // TRUE tells the engine it was decided.
  webkit_policy_decision_ignore(decision);
  static_cast<SignInSheet*>(self)->arrive(requestAddress(action));
  return TRUE;
}

GtkWidget* SignInSheet::onCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer self) {
  // The sheet opens no further windows; a new window meant for the callback
  // ends the sign-in all the same.
  static_cast<SignInSheet*>(self)->arrive(requestAddress(action));
  return nullptr;
}

gboolean SignInSheet::onLoadFailed(WebKitWebView*, WebKitLoadEvent, const char* failingUri, GError*, gpointer self) {
  // Returning TRUE only when the failing address ended the sign-in stops the engine's own handling
  // of that failure. Other failures go on as usual.
  return static_cast<SignInSheet*>(self)->arrive(failingUri);
}

void SignInSheet::onDestroy(GtkWidget*, gpointer self) {
  auto* sheet = static_cast<SignInSheet*>(self);
  // A window destroyed after the callback was reached is not a close, so closed does not run.
  if (sheet->done_) return;
  sheet->done_ = true;
  // Copied before the call, as in arrive, because the handler may delete the sheet.
  auto closed = sheet->handlers_.closed;
  closed();
}

}  // namespace vivi::gtk
