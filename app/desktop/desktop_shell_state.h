#pragma once

// The shell screen and its state, private to the desktop shell's sources (and
// their tests). The screen element and its state are named Shell and ShellState.

#include <memory>
#include <string>

#include "app/platform/screen.h"
#include "app/platform/toolkit.h"
#include "app/platform/web_view.h"

namespace vivi::app::desktop_shell {

class ShellState;

// The shell screen: the web application in the embedded web view.
class Shell {
 public:
  Shell(std::string version, std::string homeUrl);
  std::unique_ptr<ShellState> createState(platform::ScreenHost& host, platform::Plugins& plugins) const;

  const std::string version;
  const std::string homeUrl;
};

class ShellState : public platform::ScreenState {
 public:
  ShellState(Shell widget, platform::ScreenHost& host, platform::Plugins& plugins);

  void initState() override;
  platform::ScreenLayers build() const override;
  void retryPressed() override;
  bool keyPressed(const platform::KeyPress& press) override;

  // The navigation delegate's handlers.
  platform::NavigationDecision onNavigationRequest(const platform::NavigationRequest& request);
  void onProgress(int progress);
  void onPageStarted(const std::string& url);
  void onPageFinished(const std::string& url);
  void onWebResourceError(const platform::WebResourceError& error);

  void _start();
  void _back();
  void _markClient();

  int progress() const { return _progress; }
  bool failed() const { return _failed; }

 private:
  platform::WebViewController& web() const;
  void keepWeb(std::unique_ptr<platform::WebViewController> controller);
  void loadHome();
  void reload();
  platform::Completion unawaited();

  const Shell widget_;
  platform::ScreenHost& host_;
  platform::Plugins& plugins_;

  std::unique_ptr<platform::WebViewController> _web;
  int _progress = 0;
  bool _failed = false;
};

}  // namespace vivi::app::desktop_shell
