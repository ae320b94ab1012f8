#pragma once

#include <webkit2/webkit2.h>

#include <memory>
#include <optional>

#include "native/gtk/gobject_ref.h"
#include "native/platform/web_view_configuration.h"

namespace vivi::gtk {

// The persistent website data of the default web context.
class WebsiteDataStore final : public platform::WebsiteDataStore {
 public:
  explicit WebsiteDataStore(WebKitWebsiteDataManager* manager);
  WebKitWebsiteDataManager* manager() const { return manager_.get(); }

 private:
  ObjectRef<WebKitWebsiteDataManager> manager_;
};

// What a web view is made with: settings values and a user content manager.
// One that the engine hands over with a request for a new window also
// carries the web view that asks, so the new one shares its web process.
class WebViewConfiguration final : public platform::WebViewConfiguration,
                                   public platform::Preferences,
                                   public platform::UserContentController {
 public:
  WebViewConfiguration();
  // For a new window of the opener: its user content and its settings.
  explicit WebViewConfiguration(WebKitWebView* opener);

  void setWebsiteDataStore(std::shared_ptr<platform::WebsiteDataStore> store) override;
  void setMediaTypesRequiringUserActionForPlayback(platform::AudiovisualMediaTypes types) override;
  platform::Preferences& preferences() override { return *this; }
  platform::UserContentController& userContentController() override { return *this; }
  void setJavaScriptCanOpenWindowsAutomatically(bool allowed) override;
  void setElementFullscreenEnabled(bool enabled) override;
  void addUserScript(const platform::UserScript& script) override;

  // Settings of a web view's own: a copy of the opener's without its user
  // agent, or new ones; with the values set here on top.
  ObjectRef<WebKitSettings> makeSettings() const;
  WebKitUserContentManager* userContentManager() const { return userContent_.get(); }
  // The web view that asked for a new window, or none.
  WebKitWebView* opener() const { return opener_.get(); }

 private:
  ObjectRef<WebKitWebView> opener_;
  ObjectRef<WebKitUserContentManager> userContent_;
  std::shared_ptr<platform::WebsiteDataStore> websiteDataStore_;
  std::optional<bool> mediaPlaybackRequiresUserGesture_;
  std::optional<bool> javaScriptCanOpenWindowsAutomatically_;
  std::optional<bool> fullscreenEnabled_;
};

}  // namespace vivi::gtk
