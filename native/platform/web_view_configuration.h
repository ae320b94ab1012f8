#pragma once

#include <memory>
#include <string>

namespace vivi::platform {

// Where a web view keeps cookies and site data.
class WebsiteDataStore {
 public:
  virtual ~WebsiteDataStore() = default;
};

enum class AudiovisualMediaTypes : unsigned { None = 0, Audio = 1, Video = 2, All = 3 };

enum class UserScriptInjectionTime { AtDocumentStart, AtDocumentEnd };

struct UserScript {
  std::string source;
  UserScriptInjectionTime injectionTime = UserScriptInjectionTime::AtDocumentStart;
  bool forMainFrameOnly = true;
  friend bool operator==(const UserScript&, const UserScript&) = default;
};

class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual void setJavaScriptCanOpenWindowsAutomatically(bool allowed) = 0;
  virtual void setElementFullscreenEnabled(bool enabled) = 0;
};

class UserContentController {
 public:
  virtual ~UserContentController() = default;
  virtual void addUserScript(const UserScript& script) = 0;
};

// What a web view is made with. The engine hands one to the window with each
// request for a new window; the web view made for it must use it unchanged.
class WebViewConfiguration {
 public:
  virtual ~WebViewConfiguration() = default;
  virtual void setWebsiteDataStore(std::shared_ptr<WebsiteDataStore> store) = 0;
  virtual void setMediaTypesRequiringUserActionForPlayback(AudiovisualMediaTypes types) = 0;
  virtual Preferences& preferences() = 0;
  virtual UserContentController& userContentController() = 0;
};

}  // namespace vivi::platform
