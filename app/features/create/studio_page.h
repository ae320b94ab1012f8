#pragma once

#include <memory>
#include <string>

#include "app/platform/screen.h"
#include "app/platform/screen_context.h"
#include "app/platform/toolkit.h"

namespace vivi::app {

// The creation studio: a page of the web application in an embedded web view
// that answers HTTP authentication with the studio's own dialog and grants a
// page the microphone but not the camera. Nothing in the app shows it yet.
class StudioPage {
 public:
  explicit StudioPage(std::string url);

  std::unique_ptr<platform::ScreenState> createState(platform::ScreenHost& host, platform::Plugins& plugins,
                                                     platform::ScreenContext& context) const;

  // The address the page shows.
  const std::string url;
};

}  // namespace vivi::app
