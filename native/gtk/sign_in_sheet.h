#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "native/gtk/gobject_ref.h"

namespace vivi::gtk {

// A modal window over a parent window with a browser of its own, which shows
// sign-in pages until they send it to an address of the callback scheme. The
// browser keeps its website data with the application's web views (or with
// none, when ephemeral) but follows none of the window's navigation rules.
class SignInSheet {
 public:
  struct Handlers {
    // The pages reached an address of the callback scheme.
    std::function<void(const std::string& callbackAddress)> reachedCallback;
    // The sheet went away by the user's hand or with its parent window.
    std::function<void()> closed;
  };

  SignInSheet(GtkWindow* parent, const std::string& address, const std::string& callbackScheme, bool ephemeral,
              Handlers handlers);
  // Takes the sheet off the screen without a word to the handlers.
  ~SignInSheet();

  SignInSheet(const SignInSheet&) = delete;
  SignInSheet& operator=(const SignInSheet&) = delete;

 private:
  bool isCallback(const char* address) const;
  // True when the address ended the sign-in.
  bool arrive(const char* address);

  static gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 gpointer self);
  static GtkWidget* onCreate(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);
  static gboolean onLoadFailed(WebKitWebView* view, WebKitLoadEvent event, const char* failingUri, GError* error,
                               gpointer self);
  static void onDestroy(GtkWidget* window, gpointer self);

  std::string callbackScheme_;
  Handlers handlers_;
  ObjectRef<GtkWindow> window_;
  ObjectRef<WebKitWebView> view_;
  bool done_ = false;
};

}  // namespace vivi::gtk
