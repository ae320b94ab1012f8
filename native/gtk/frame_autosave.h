#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <string>

#include "native/gtk/frame_store.h"
#include "native/platform/geometry.h"

namespace vivi::gtk {

// Keeps a window's frame saved under an autosave name: every change of the
// window's place or size is written, a short while after the last one so a
// resize writes once; the frame is written at once when the window goes.
class FrameAutosave {
 public:
  FrameAutosave(GtkWindow* window, std::string name, FrameStore store, std::function<platform::Rect()> frame);
  ~FrameAutosave();

  FrameAutosave(const FrameAutosave&) = delete;
  FrameAutosave& operator=(const FrameAutosave&) = delete;

  // The frame saved under the name at an earlier run, if any.
  std::optional<platform::Rect> savedFrame() const { return store_.load(name_); }
  // Writes the frame as it is now, without waiting: the window may move on
  // before its last change has been heard of.
  void saveNow();

 private:
  static gboolean onConfigure(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean onWindowState(GtkWidget* widget, GdkEventWindowState* event, gpointer self);
  static gboolean onTimeout(gpointer self);
  void schedule();
  void write();

  GtkWindow* window_;
  std::string name_;
  FrameStore store_;
  std::function<platform::Rect()> frame_;
  guint pending_ = 0;
};

}  // namespace vivi::gtk
