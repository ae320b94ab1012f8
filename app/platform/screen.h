#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/platform/async.h"
#include "app/platform/web_view.h"

namespace vivi::app::platform {

// A key as the keyboard layout gives it.
enum class LogicalKey { other, keyR, keyH, f5, bracketLeft, arrowLeft };

// Modifier keys, named as on the Mac keyboard: Command is Ctrl, Option is Alt
// and Control is Super on other keyboards.
enum Modifier : std::uint8_t { command = 1, shift = 2, option = 4, control = 8 };

struct KeyPress {
  LogicalKey key = LogicalKey::other;
  std::uint8_t modifiers = 0;  // Modifier bits held
  bool repeat = false;         // sent again while the key is held
};

// One build of a screen, as layers from bottom to top.
struct ScreenLayers {
  WebViewController* page = nullptr;   // the embedded web view
  std::optional<double> loadingBar;    // the bar, filled to this fraction, when present
  bool failureOverlay = false;         // the connection-failure overlay with its retry button
};

// What the toolkit does for a stateful screen.
class ScreenHost {
 public:
  virtual ~ScreenHost() = default;
  // Whether the screen is still shown.
  virtual bool isShown() const = 0;
  // Applies change to the state's fields, then builds the screen again.
  virtual void setState(const std::function<void()>& change) = 0;
  // A failure nothing caught.
  virtual void reportUncaughtError(const Failure& failure) = 0;
};

// The state of a stateful screen, as the toolkit drives it.
class ScreenState {
 public:
  virtual ~ScreenState() = default;
  // Once, when the state is attached to its screen, before the first build.
  virtual void initState() = 0;
  virtual ScreenLayers build() const = 0;
  virtual void retryPressed() = 0;
  // True when a shortcut took the key press, which then goes no further.
  virtual bool keyPressed(const KeyPress& press) = 0;
};

}  // namespace vivi::app::platform
