#include "native/gtk/responder_chain.h"

#include <webkit2/webkit2.h>

#include <array>
#include <utility>

#include "native/gtk/about_panel.h"
#include "native/gtk/bundle_info.h"
#include "native/gtk/gtk_window.h"

namespace vivi::gtk {
namespace {

constexpr std::array<std::pair<const char*, const char*>, 6> kEditingCommands = {{
    {"undo:", WEBKIT_EDITING_COMMAND_UNDO},
    {"redo:", WEBKIT_EDITING_COMMAND_REDO},
    {"cut:", WEBKIT_EDITING_COMMAND_CUT},
    {"copy:", WEBKIT_EDITING_COMMAND_COPY},
    {"paste:", WEBKIT_EDITING_COMMAND_PASTE},
    {"selectAll:", WEBKIT_EDITING_COMMAND_SELECT_ALL},
}};

bool sendToEditable(GtkEditable* editable, const platform::Selector& action) {
  if (action == "cut:") {
    gtk_editable_cut_clipboard(editable);
  } else if (action == "copy:") {
    gtk_editable_copy_clipboard(editable);
  } else if (action == "paste:") {
    gtk_editable_paste_clipboard(editable);
  } else if (action == "selectAll:") {
    gtk_editable_select_region(editable, 0, -1);
  } else {
    return false;
  }
  return true;
}

}  // namespace

ResponderChain::ResponderChain(GtkApplication* application, const platform::Bundle& bundle)
    : application_(application), bundle_(bundle) {}

void ResponderChain::send(const platform::Selector& action) {
  GtkWindow* window = gtk_application_get_active_window(application_);
  if (window != nullptr && sendToFocus(gtk_window_get_focus(window), action)) return;
  if (window != nullptr && sendToWindow(window, action)) return;
  if (sendToApplication(window, action)) return;

  if (Window* shellWindow = Window::from(window)) {
    shellWindow->sendUnhandledMessage(action);
  } else if (window != nullptr) {
    gtk_widget_error_bell(GTK_WIDGET(window));
  }
}

bool ResponderChain::sendToFocus(GtkWidget* focus, const platform::Selector& action) {
  if (focus != nullptr && WEBKIT_IS_WEB_VIEW(focus)) {
    for (const auto& [selector, command] : kEditingCommands) {
      if (action == selector) {
        webkit_web_view_execute_editing_command(WEBKIT_WEB_VIEW(focus), command);
        return true;
      }
    }
    return false;
  }
  if (focus != nullptr && GTK_IS_EDITABLE(focus)) return sendToEditable(GTK_EDITABLE(focus), action);
  return false;
}

bool ResponderChain::sendToWindow(GtkWindow* window, const platform::Selector& action) {
  if (action == "performMiniaturize:") {
    gtk_window_iconify(window);
  } else if (action == "performClose:") {
    gtk_window_close(window);
  } else if (action == "toggleFullScreen:") {
    GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
    if (surface != nullptr && (gdk_window_get_state(surface) & GDK_WINDOW_STATE_FULLSCREEN) != 0) {
      gtk_window_unfullscreen(window);
    } else {
      gtk_window_fullscreen(window);
    }
  } else {
    return false;
  }
  return true;
}

bool ResponderChain::sendToApplication(GtkWindow* window, const platform::Selector& action) {
  if (action == "hide:") {
    // A desktop has no hiding of a whole application: each of its windows is
    // minimised instead.
    for (GList* each = gtk_application_get_windows(application_); each != nullptr; each = each->next) {
      gtk_window_iconify(GTK_WINDOW(each->data));
    }
  } else if (action == "terminate:") {
    g_application_quit(G_APPLICATION(application_));
  } else if (action == "orderFrontStandardAboutPanel:") {
    showAboutPanel(window, infoString(bundle_, "CFBundleName"), infoString(bundle_, "CFBundleShortVersionString"));
  } else {
    return false;
  }
  return true;
}

}  // namespace vivi::gtk
