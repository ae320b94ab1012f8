#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>

namespace vivi::gtk {

// Shows dialogs over a window as its sheets: transient for it and modal, one
// at a time in the order they were begun, each the next once the one before
// has ended. Each ends exactly once: `ended` gets the dialog's response while
// the dialog still stands, or GTK_RESPONSE_NONE when the window goes before
// the dialog has answered (shown or still waiting). The dialog is destroyed
// afterwards; `owner` is kept alive until then.
void beginSheet(GtkWindow* window, GtkDialog* dialog, std::function<void(int response)> ended,
                std::shared_ptr<void> owner = nullptr);

}  // namespace vivi::gtk
