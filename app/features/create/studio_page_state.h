#pragma once

// The studio page's state, private to the studio page's sources (and their
// tests). The state is named StudioPageState.

#include <memory>

#include "app/features/create/studio_page.h"
#include "app/platform/screen.h"
#include "app/platform/screen_context.h"
#include "app/platform/toolkit.h"
#include "app/platform/web_view.h"

namespace vivi::app::studio_page {

// The state of the studio page: its embedded web view and the two handlers it
// installs on it.
class StudioPageState : public platform::ScreenState {
 public:
  StudioPageState(StudioPage widget, platform::ScreenHost& host, platform::Plugins& plugins,
                  platform::ScreenContext& context);

  // Makes the web view with _onPermission as its permission handler and
  // _onHttpAuth as its HTTP-authentication handler, then loads the page.
  void initState() override;
  platform::ScreenLayers build() const override;
  void retryPressed() override;
  bool keyPressed(const platform::KeyPress& press) override;

  // Asks for a user name and a password in the studio dialog over the page
  // and proceeds with them only when the user confirms.
  void _onHttpAuth(platform::HttpAuthRequest& request);
  // Grants the microphone alone; denies the camera, with or without the
  // microphone, and every other request.
  void _onPermission(std::shared_ptr<platform::PermissionRequest> request);

 private:
  platform::Completion unawaited();

  const StudioPage widget_;
  platform::ScreenHost& host_;
  platform::Plugins& plugins_;
  platform::ScreenContext& context_;

  std::unique_ptr<platform::WebViewController> _web;
};

}  // namespace vivi::app::studio_page
