/*
 * Saves a window's frame by listening to its configure and window-state signals. Each signal
 * restarts a single pending timer, so only the last change in a burst is written. pending_ holds
 * that timer's source id, or zero when none is pending. Destruction writes at once and then
 * disconnects.
 */
#include "native/gtk/frame_autosave.h"

namespace vivi::gtk {
namespace {

// Long enough to let a drag settle, short enough that a quick quit loses nothing.
constexpr guint kWriteDelayMilliseconds = 400;

}  // namespace

FrameAutosave::FrameAutosave(GtkWindow* window, std::string name, FrameStore store,
                             std::function<platform::Rect()> frame)
    : window_(window), name_(std::move(name)), store_(std::move(store)), frame_(std::move(frame)) {
  g_signal_connect(window_, "configure-event", G_CALLBACK(onConfigure), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(onWindowState), this);
}

FrameAutosave::~FrameAutosave() {
  saveNow();
  // Disconnecting by this object's data keeps the window's signals from reaching a freed autosave.
  g_signal_handlers_disconnect_by_data(window_, this);
}

void FrameAutosave::saveNow() {
  if (pending_ != 0) g_source_remove(pending_);
  pending_ = 0;
  write();
}

void FrameAutosave::write() {
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window_));
  // A full-screen or minimised window keeps the frame it had before.
  if (surface == nullptr ||
      (gdk_window_get_state(surface) & (GDK_WINDOW_STATE_FULLSCREEN | GDK_WINDOW_STATE_ICONIFIED)) != 0) {
    return;
  }
  store_.save(name_, frame_());
}

void FrameAutosave::schedule() {
  // Removing the old timer first keeps at most one write pending, so each new change pushes the
  // write back by the full delay.
  if (pending_ != 0) g_source_remove(pending_);
  pending_ = g_timeout_add(kWriteDelayMilliseconds, onTimeout, this);
}

gboolean FrameAutosave::onConfigure(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<FrameAutosave*>(self)->schedule();
  return FALSE;
}

gboolean FrameAutosave::onWindowState(GtkWidget*, GdkEventWindowState*, gpointer self) {
  static_cast<FrameAutosave*>(self)->schedule();
  return FALSE;
}

gboolean FrameAutosave::onTimeout(gpointer self) {
  auto* autosave = static_cast<FrameAutosave*>(self);
  // Returning G_SOURCE_REMOVE destroys the source, so its id is cleared first to keep saveNow and
  // schedule from removing it a second time.
  autosave->pending_ = 0;
  autosave->write();
  return G_SOURCE_REMOVE;
}

}  // namespace vivi::gtk
