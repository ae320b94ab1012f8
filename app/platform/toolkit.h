#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/platform/screen.h"
#include "app/platform/url_launcher.h"
#include "app/platform/web_view.h"

namespace vivi::app::platform {

enum class Brightness { light, dark };

// Theme settings the app sets; every other one is the toolkit's default.
struct Theme {
  Brightness brightness = Brightness::light;
  std::uint32_t scaffoldBackgroundColor = 0xFFFFFF;  // 0xRRGGBB, opaque
};

// The platform services a screen reaches.
struct Plugins {
  WebViewPlatform& webView;
  UrlLauncher& urlLauncher;
};

using ScreenFactory = std::function<std::unique_ptr<ScreenState>(ScreenHost&, Plugins&)>;

// The app shell: its title, theme and home screen.
struct AppShell {
  std::string title;
  Theme theme;
  bool debugShowCheckedModeBanner = true;
  ScreenFactory home;
};

// A stateless screen element that describes the whole app.
class AppElement {
 public:
  virtual ~AppElement() = default;
  virtual AppShell build() const = 0;
};

class Toolkit {
 public:
  virtual ~Toolkit() = default;
  // Makes sure the toolkit's bindings are ready.
  virtual void ensureInitialized() = 0;
  // Runs the app until it ends; gives the process's exit status.
  virtual int runApp(const AppElement& app) = 0;
};

}  // namespace vivi::app::platform
