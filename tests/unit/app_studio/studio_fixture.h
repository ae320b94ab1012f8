#pragma once

#include <memory>
#include <set>
#include <string>

#include "app/features/create/studio_page.h"
#include "tests/unit/app/app_double.h"
#include "tests/unit/app_studio/screen_double.h"

namespace vivi::app::testing {

// A studio page on the in-memory platform. Requests reach its handlers the
// way the engine's do: through what the page installed on its web view.
class StudioFixture {
 protected:
  // Makes the page's state and sets it up, as the toolkit does when it shows the page.
  void setUpPage(const std::string& url) {
    state = StudioPage(url).createState(host, plugins, screen);
    state->initState();
  }

  void requestPermission(std::set<platform::PermissionResourceType> types) {
    webViews.permissionHandler(std::make_shared<PermissionRequestDouble>(log, std::move(types)));
  }

  void requestHttpAuth() {
    HttpAuthRequestDouble request(log);
    webViews.created->delegate.onHttpAuthRequest(request);
  }

  EventLog log;
  ScreenHostDouble host{log};
  WebViewPlatformDouble webViews{log};
  UrlLauncherDouble launcher{log};
  platform::Plugins plugins{webViews, launcher};
  ScreenDouble screen{log};
  std::unique_ptr<platform::ScreenState> state;
};

}  // namespace vivi::app::testing
