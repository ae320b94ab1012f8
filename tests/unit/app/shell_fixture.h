#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/desktop/desktop_shell_state.h"
#include "app/product.h"
#include "tests/unit/app/app_double.h"
#include "tests/unit/host_confusion_cases.h"

namespace vivi::app::testing {

// An address written with "{d}" for the product domain and "{D}" for it in capitals.
inline std::string withDomain(std::string_view text) { return vivi::testing::confusable(text, kProductDomain); }

inline std::string homeUrl() { return withDomain("https://{d}/games"); }

// A shell screen state on the doubles, set up with version 2.3.0 unless a test makes its own.
class ShellFixture : public ::testing::Test {
 protected:
  void makeState(const std::string& version = "2.3.0") {
    state = desktop_shell::Shell(version, homeUrl()).createState(host, plugins);
    host.state = state.get();
  }
  void setUpState(const std::string& version = "2.3.0") {
    makeState(version);
    state->initState();
    web = webViews.created;
  }
  // Set up, with the log of the set-up cleared.
  void setUpQuietly() {
    setUpState();
    log.clear();
  }
  platform::NavigationDecision request(std::string_view url, bool isMainFrame) {
    return web->delegate.onNavigationRequest({.url = withDomain(url), .isMainFrame = isMainFrame});
  }

  EventLog log;
  WebViewPlatformDouble webViews{log};
  UrlLauncherDouble launcher{log};
  ScreenHostDouble host{log};
  platform::Plugins plugins{webViews, launcher};
  std::unique_ptr<desktop_shell::ShellState> state;
  WebViewDouble* web = nullptr;
};

}  // namespace vivi::app::testing
