#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace vivi::gtk {

// The application's icon, compiled into the executable, becomes the icon of
// every window it opens (the main window, the About box, the sign-in sheet).
// Installed, the same icon lies in the icon theme for the desktop entry.
void useApplicationIcon();

// The icon drawn at a size, for a window that shows it larger than a title
// bar does; none when it cannot be drawn. The caller owns it.
GdkPixbuf* applicationIcon(int size);

}  // namespace vivi::gtk
