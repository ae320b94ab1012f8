/*
 * Collects what a new web view is made with: optional settings values and a user content manager.
 * Setters only record values; makeSettings applies them on top of base settings, and makeWebView
 * reads the user content manager and the opener. The website data store is only stored here.
 */
#include "native/gtk/gtk_web_view_configuration.h"

#include "native/gtk/settings_copy.h"

namespace vivi::gtk {

WebsiteDataStore::WebsiteDataStore(WebKitWebsiteDataManager* manager)
    : manager_(ObjectRef<WebKitWebsiteDataManager>::retain(manager)) {}

WebViewConfiguration::WebViewConfiguration()
    : userContent_(ObjectRef<WebKitUserContentManager>::adopt(webkit_user_content_manager_new())) {}

WebViewConfiguration::WebViewConfiguration(WebKitWebView* opener)
    : opener_(ObjectRef<WebKitWebView>::retain(opener)),
      userContent_(ObjectRef<WebKitUserContentManager>::retain(webkit_web_view_get_user_content_manager(opener))) {}

void WebViewConfiguration::setWebsiteDataStore(std::shared_ptr<platform::WebsiteDataStore> store) {
  websiteDataStore_ = std::move(store);
}

void WebViewConfiguration::setMediaTypesRequiringUserActionForPlayback(platform::AudiovisualMediaTypes types) {
  // Any media type, audio or video, makes playback wait for a gesture, while None turns that off.
  // Either way the value is set, so it overrides the engine's default.
  mediaPlaybackRequiresUserGesture_ = types != platform::AudiovisualMediaTypes::None;
}

void WebViewConfiguration::setJavaScriptCanOpenWindowsAutomatically(bool allowed) {
  javaScriptCanOpenWindowsAutomatically_ = allowed;
}

void WebViewConfiguration::setElementFullscreenEnabled(bool enabled) { fullscreenEnabled_ = enabled; }

void WebViewConfiguration::addUserScript(const platform::UserScript& script) {
  // A main-frame-only script goes to the top frame only. Any injection time other than
  // AtDocumentStart means document end. The null allow and block lists apply the script to every
  // page.
  WebKitUserScript* userScript = webkit_user_script_new(
      script.source.c_str(),
      script.forMainFrameOnly ? WEBKIT_USER_CONTENT_INJECT_TOP_FRAME : WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
      script.injectionTime == platform::UserScriptInjectionTime::AtDocumentStart
          ? WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START
          : WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END,
      nullptr, nullptr);
  webkit_user_content_manager_add_script(userContent_.get(), userScript);
  // The content manager keeps the script, so this reference is dropped.
  webkit_user_script_unref(userScript);
}

ObjectRef<WebKitSettings> WebViewConfiguration::makeSettings() const {
  // Values left unset keep those of the base: the opener's settings, or WebKit's defaults for new
  // ones.
  auto settings = opener_ ? copyWithoutUserAgent(webkit_web_view_get_settings(opener_.get()))
                          : ObjectRef<WebKitSettings>::adopt(webkit_settings_new());
  if (mediaPlaybackRequiresUserGesture_) {
    webkit_settings_set_media_playback_requires_user_gesture(settings.get(), *mediaPlaybackRequiresUserGesture_);
  }
  if (javaScriptCanOpenWindowsAutomatically_) {
    webkit_settings_set_javascript_can_open_windows_automatically(settings.get(),
                                                                  *javaScriptCanOpenWindowsAutomatically_);
  }
  if (fullscreenEnabled_) webkit_settings_set_enable_fullscreen(settings.get(), *fullscreenEnabled_);
  return settings;
}

}  // namespace vivi::gtk
