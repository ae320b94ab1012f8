#pragma once

#include <string>

#include "native/platform/menu.h"

namespace vivi::gtk {

// The GTK accelerator for a menu item's key equivalent and modifier mask:
// Command is <Primary>, Control <Super>, Option <Alt>, Shift <Shift>; an
// upper-case letter adds Shift. Empty when the item has no key equivalent.
std::string acceleratorFor(const std::string& keyEquivalent, platform::ModifierFlags mask);

}  // namespace vivi::gtk
