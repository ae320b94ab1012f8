/*
 * Makes web views in WebKitGTK's default web context, whose website data manager backs the one
 * default data store. The constructor installs the main-frame guard and the download refusal on
 * that context before any view exists. Each view gets settings of its own, built from the given
 * configuration, or from a default one when the configuration is not of this kind.
 */
#include "native/gtk/gtk_web_kit.h"

#include "native/gtk/gtk_web_view.h"
#include "native/gtk/main_frame_guard.h"
#include "native/gtk/no_downloads.h"

namespace vivi::gtk {

WebKit::WebKit()
    : context_(webkit_web_context_get_default()),
      dataStore_(std::make_shared<WebsiteDataStore>(webkit_web_context_get_website_data_manager(context_))) {
  installMainFrameGuard(context_);
  refuseDownloads(context_);
}

std::shared_ptr<platform::WebViewConfiguration> WebKit::makeWebViewConfiguration() {
  return std::make_shared<WebViewConfiguration>();
}

std::shared_ptr<platform::WebView> WebKit::makeWebView(
    const platform::Rect& /*frame*/, const std::shared_ptr<platform::WebViewConfiguration>& configuration) {
  auto* given = dynamic_cast<WebViewConfiguration*>(configuration.get());
  const WebViewConfiguration fresh;
  // A configuration from another implementation, or a null one, is replaced by a default
  // configuration.
  const WebViewConfiguration& used = given != nullptr ? *given : fresh;

  const auto settings = used.makeSettings();
  prepareGuardedSettings(settings.get());
  // Pages may ask for the camera and microphone; the window decides who gets
  // them.
  webkit_settings_set_enable_media_stream(settings.get(), TRUE);
  GtkWidget* view = nullptr;
  // A view for a new window is made related to its opener, so it joins the opener's web process;
  // its settings are set after creation.
  if (WebKitWebView* opener = used.opener()) {
    view = webkit_web_view_new_with_related_view(opener);
    webkit_web_view_set_settings(WEBKIT_WEB_VIEW(view), settings.get());
  } else {
    // Other views are built with the default context, their own settings and the configuration's
    // user content manager.
    view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_, "settings", settings.get(),
                                   "user-content-manager", used.userContentManager(), nullptr));
  }
  // Hands back the existing wrapper for the engine view when one is still alive.
  return WebView::wrapperFor(WEBKIT_WEB_VIEW(view));
}

}  // namespace vivi::gtk
