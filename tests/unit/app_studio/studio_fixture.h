#pragma once

#include <memory>
#include <set>

#include "app/features/create/studio_page.h"
#include "tests/unit/app/app_double.h"
#include "tests/unit/app_studio/screen_double.h"

namespace vivi::app::testing {

// A studio page set up on the in-memory platform. Requests reach its
// handlers the way the engine's do: through what the page installed on its
// web view.
class StudioFixture {
 protected:
  StudioFixture() {
    state = StudioPage("https://viviworld.example/studio").createState(host, plugins, screen);
    state->initState();
    log.clear();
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
