#pragma once

#include <optional>

#include "app/platform/dialog.h"

class QWidget;

namespace vivi::app::qt {

// Shows the dialog modally over the window of `over` in a nested event loop
// and returns when it is closed: the result of the button that closed it, or
// none when it was dismissed (Escape, the window's close button, or `over`
// going away).
std::optional<bool> runAlertDialog(QWidget* over, const platform::AlertDialog& dialog);

}  // namespace vivi::app::qt
