#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>

namespace vivi::gtk {

class EngineQuestion;

// Shows dialogs over a window as its sheets: transient for it and modal, one
// at a time in the order they were begun, each the next once the one before
// has ended. Each ends exactly once: `ended` gets the dialog's response while
// the dialog still stands, or GTK_RESPONSE_NONE when the window goes before
// the dialog has answered (shown or still waiting) or when the engine's
// question it was begun for no longer applies. The dialog is destroyed
// afterwards; `owner` is kept alive until then. A sheet begun while the
// window answers one of the engine's questions (EngineQuestion::Asking)
// belongs to that question.
void beginSheet(GtkWindow* window, GtkDialog* dialog, std::function<void(int response)> ended,
                std::shared_ptr<void> owner = nullptr);

// Ends the sheets of the question on every window: those still waiting are
// dropped, the one on show closes, and the next sheet shows.
void endSheetsOf(const EngineQuestion& question);

}  // namespace vivi::gtk
