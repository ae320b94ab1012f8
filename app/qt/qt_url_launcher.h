#pragma once

#include "app/platform/url_launcher.h"

namespace vivi::app::qt {

// Hands addresses to the desktop's default application for them (xdg-open).
class QtUrlLauncher : public platform::UrlLauncher {
 public:
  void launchUrl(const std::string& url, platform::ValueCompletion<bool> done) override;
};

}  // namespace vivi::app::qt
