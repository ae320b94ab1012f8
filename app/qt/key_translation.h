#pragma once

#include <QKeyEvent>

#include "app/platform/screen.h"

namespace vivi::app::qt {

// The key press as the shortcuts read it: the logical key, and Ctrl, Shift,
// Alt and Super as Command, Shift, Option and Control. The keypad and Num Lock
// take no part.
platform::KeyPress keyPressOf(const QKeyEvent& event);

}  // namespace vivi::app::qt
