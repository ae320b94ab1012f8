/*
 * Hands tests read-only references to MainWindow's private main web view, popup list and sign-in
 * session; the references stay valid only as long as the window does.
 */
#pragma once

#include <memory>
#include <vector>

#include "native/main_window.h"

namespace vivi {

// Reads the window's private fields, for tests only.
struct MainWindowInspector {
  static const std::shared_ptr<platform::WebView>& web(const MainWindow& window) { return window.web; }
  static const std::vector<std::shared_ptr<platform::WebView>>& popups(const MainWindow& window) {
    return window.popups;
  }
  static const std::shared_ptr<platform::WebAuthenticationSession>& authSession(const MainWindow& window) {
    return window.authSession;
  }
};

}  // namespace vivi
