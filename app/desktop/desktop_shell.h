#pragma once

#include <string>

#include "app/platform/toolkit.h"
#include "app/platform/uri.h"

namespace vivi::app {

// Whether the address may load inside the shell screen.
bool stayInShell(const platform::Uri& uri);
// Whether the address is the exit page, which loads the home page instead.
bool isExitUrl(const platform::Uri& uri);

// The app: the shell screen under the app's title and dark theme.
class DesktopShellApp : public platform::AppElement {
 public:
  DesktopShellApp(std::string version, std::string homeUrl);
  platform::AppShell build() const override;

  const std::string version;
  const std::string homeUrl;
};

}  // namespace vivi::app
