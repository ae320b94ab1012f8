/*
 * Shows one page of the web app in a web view. initState creates the controller with a permission
 * handler, installs only an HTTP-authentication handler on the navigation delegate, and loads the
 * page's url. _onHttpAuth asks for credentials in a localized dialog and answers each request with
 * proceed or cancel. _onPermission grants only requests for the microphone without the camera.
 * Retry and key presses do nothing here.
 */
#include "app/features/create/studio_page.h"

#include <optional>
#include <utility>

#include "app/features/create/studio_page_state.h"
#include "app/l10n/app_localizations.h"

namespace vivi::app {

StudioPage::StudioPage(std::string url) : url(std::move(url)) {}

std::unique_ptr<platform::ScreenState> StudioPage::createState(platform::ScreenHost& host, platform::Plugins& plugins,
                                                               platform::ScreenContext& context) const {
  return std::make_unique<studio_page::StudioPageState>(*this, host, plugins, context);
}

namespace studio_page {

StudioPageState::StudioPageState(StudioPage widget, platform::ScreenHost& host, platform::Plugins& plugins,
                                 platform::ScreenContext& context)
    : widget_(std::move(widget)), host_(host), plugins_(plugins), context_(context) {}

void StudioPageState::initState() {
  // The permission handler can only be given when the controller is created.
  _web = plugins_.webView.createController(
      platform::DefaultCreationParams{},
      [this](std::shared_ptr<platform::PermissionRequest> request) { _onPermission(std::move(request)); });
  _web->setJavaScriptMode(platform::JavaScriptMode::unrestricted, unawaited());
  // Only onHttpAuthRequest is set; the other delegate handlers keep their defaults.
  platform::NavigationDelegate delegate;
  delegate.onHttpAuthRequest = [this](platform::HttpAuthRequest& request) { _onHttpAuth(request); };
  _web->setNavigationDelegate(std::move(delegate), unawaited());
  // An unparsable url loads nothing and reports nothing, leaving an empty view.
  if (const std::optional<platform::Uri> uri = platform::tryParseUri(widget_.url)) {
    _web->loadRequest(*uri, unawaited());
  }
}

platform::ScreenLayers StudioPageState::build() const {
  platform::ScreenLayers layers;
  layers.page = _web.get();
  return layers;
}

void StudioPageState::retryPressed() {}

bool StudioPageState::keyPressed(const platform::KeyPress&) { return false; }

void StudioPageState::_onHttpAuth(platform::HttpAuthRequest& request) {
  const std::optional<AppLocalizations> texts = AppLocalizations::of(context_);
  // With no texts for the locale, the request is cancelled without a dialog.
  if (!texts) {
    request.cancel();
    return;
  }
  // The controllers stay alive through showDialog, which returns only after the dialog closes.
  platform::TextEditingController user;
  platform::TextEditingController password;
  const std::optional<bool> result = context_.showDialog(platform::AlertDialog{
      .title = texts->studioHttpAuthTitle,
      .content = {{.controller = &user, .label = texts->studioHttpAuthUserName, .autofocus = true},
                  {.controller = &password, .label = texts->studioHttpAuthPassword, .obscureText = true}},
      .actions = {{.text = texts->studioHttpAuthCancel, .result = false},
                  {.text = texts->studioHttpAuthConfirm, .result = true}},
  });
  // Only the button whose result is true proceeds; the false button and a dismissal (none) both
  // cancel.
  if (result.has_value() && *result) {
    request.proceed(user.text, password.text);
  } else {
    request.cancel();
  }
}

void StudioPageState::_onPermission(std::shared_ptr<platform::PermissionRequest> request) {
  const bool microphone = request->types().contains(platform::PermissionResourceType::microphone);
  const bool camera = request->types().contains(platform::PermissionResourceType::camera);
  // The camera check comes first, so a request for both microphone and camera is denied.
  if (camera) {
    request->deny();
  } else if (microphone) {
    request->grant();
  } else {
    request->deny();
  }
}

platform::Completion StudioPageState::unawaited() {
  // Reports only failures; success needs nothing.
  return [this](std::optional<platform::Failure> failure) {
    if (failure) {
      host_.reportUncaughtError(*failure);
    }
  };
}

}  // namespace studio_page
}  // namespace vivi::app
