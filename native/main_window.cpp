/*
 * Builds the application's single window: sizes and centres it on a screen, sets up the main web
 * view's configuration, user script and user agent, makes the window that view's delegates, loads
 * the home page and installs the menu. The helpers turn the bundle's short version into the script
 * bridge source and the user-agent string, so both carry the same version. The window must already
 * be held by a shared_ptr when awakeFromNib runs, since the delegates are taken with
 * weak_from_this.
 */
#include "native/main_window.h"

#include <algorithm>
#include <string>

#include "native/page_load_request.h"
#include "native/product_domain.h"

namespace vivi {
namespace {

using platform::InfoValue;

constexpr const char* kTitle = "Vivi World";
constexpr const char* kAutosaveName = "ViruDezeDurudo";

// Only for texts known to parse, since the parsed result is dereferenced without a check.
platform::Url addressFor(const std::string& text) { return *platform::Url::parse(text); }

std::string shortVersionString(const platform::Bundle& bundle) {
  // With the key missing or its value not a string, the version is "1.0".
  const auto value = bundle.objectForInfoDictionaryKey("CFBundleShortVersionString");
  if (value) {
    if (const auto* text = std::get_if<std::string>(&*value)) return *text;
  }
  return "1.0";
}

// The object is defined and the event sent only when the object is not there yet, so a second
// injection changes nothing; the try keeps a failed dispatch from throwing out of the script.
std::string scriptBridgeSource(const std::string& version) {
  return "if(!window.RovoRovivuz){window.RovoRovivuz=Object.freeze({platform:'macos',version:'" + version +
         "'});" + "try{window.dispatchEvent(new Event('rovorovivuz'));}catch(e){}}";
}

// Only the system's major and minor numbers are used: for 14.5 and version "1.2" the string reads
// "Mac OS X 14_5)" and ends "RovoRovivuz/1.2 (macos)".
std::string userAgent(const platform::OperatingSystemVersion& system, const std::string& version) {
  return "Mozilla/5.0 (Macintosh; Intel Mac OS X " + std::to_string(system.majorVersion) + "_" +
         std::to_string(system.minorVersion) + ") " +
         "AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.0 Safari/605.1.15 RovoRovivuz/" + version +
         " (macos)";
}

}  // namespace

MainWindow::MainWindow(platform::Platform& platform, const platform::Rect& contentRect,
                       platform::StyleMask styleMask, platform::BackingStoreType backing, bool defer)
    : platform_(platform),
      window_(platform.makeWindow(contentRect, styleMask, backing, defer)) {}

MainWindow::~MainWindow() {
  // Members would otherwise go in reverse declaration order (sign-in session, popups, main view);
  // here the main view is released first.
  web.reset();
  popups.clear();
  authSession.reset();
}

const platform::Url& MainWindow::home() {
  // Built on the first call only and kept for the program's life.
  static const platform::Url url = addressFor("https://" + std::string(kProductDomain) + "/desktop");
  return url;
}

const platform::Url& MainWindow::fallbackHome() {
  static const platform::Url url = addressFor("https://" + std::string(kProductDomain) + "/games");
  return url;
}

void MainWindow::awakeFromNib() {
  platform::Window& window = *window_;

  window.setTitle(kTitle);
  window.setBackgroundColor(platform::Color::colorWithRed(0.043, 0.059, 0.094, 1.0));
  window.setContentMinSize({800, 600});

  // For example, with a visible frame of 1440x875 at (0,25) and a 1280x828 frame, the window keeps
  // its size and sits at (80, 48.5); a screen smaller than the frame shrinks it to the visible
  // size.
  const platform::Rect frame = window.frameRectForContentRect({0, 0, 1280, 800});
  const platform::Screen* screen = window.screen();
  // Falls back to the application's main screen, and with no screen at all uses the frame
  // unplaced.
  if (screen == nullptr) screen = platform_.application().mainScreen();
  if (screen != nullptr) {
    const platform::Rect visible = screen->visibleFrame();
    const double width = std::min(visible.width, frame.width);
    const double height = std::min(visible.height, frame.height);
    window.setFrame({visible.x + visible.width / 2 - width / 2, visible.y + visible.height / 2 - height / 2,
                     width, height},
                    true);
  } else {
    window.setFrame(frame, true);
  }
  window.setFrameAutosaveName(kAutosaveName);

  const std::string version = shortVersionString(platform_.mainBundle());
  const platform::ProcessInfo& processInfo = platform_.processInfo();

  platform::WebKit& webKit = platform_.webKit();
  const auto configuration = webKit.makeWebViewConfiguration();
  configuration->setWebsiteDataStore(webKit.defaultDataStore());
  // Pages may play audio and video without a user gesture.
  configuration->setMediaTypesRequiringUserActionForPlayback(platform::AudiovisualMediaTypes::None);
  // Script-opened windows reach createWebViewWithConfiguration, where kHiddenPopupLimit bounds
  // them.
  configuration->preferences().setJavaScriptCanOpenWindowsAutomatically(true);
  if (processInfo.offersElementFullscreen()) {
    configuration->preferences().setElementFullscreenEnabled(true);
  }
  configuration->userContentController().addUserScript(
      {scriptBridgeSource(version), platform::UserScriptInjectionTime::AtDocumentStart, false});

  // Its zero frame is replaced when it becomes the content view.
  web = webKit.makeWebView({0, 0, 0, 0}, configuration);
  // Both delegates are held weakly, so the view does not keep the window alive.
  web->setNavigationDelegate(weak_from_this());
  web->setUIDelegate(weak_from_this());
  web->setAllowsBackForwardNavigationGestures(true);
  web->setAllowsMagnification(false);
  // Only where the platform offers the switch; elsewhere nothing is set.
  if (processInfo.offersInspectableSwitch()) web->setInspectable(false);

  web->setCustomUserAgent(userAgent(processInfo.operatingSystemVersion(), version));
  window.setContentView(web);
  web->loadRequest(pageLoadRequest(home()));
  window.makeFirstResponder(web);
  installMenu();
}

}  // namespace vivi
