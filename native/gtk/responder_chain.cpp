/*
 * Routes a named action, a selector such as "copy:", first to the focused widget of the active
 * window, then to the window, then to the application. An action none of them takes goes to the
 * shell window's unhandled-message handler, or sounds the error bell for another window. Each
 * stage looks the selector up in its own table of name and handler pairs and passes on what it
 * lacks. knows answers whether any table holds a selector, without sending it.
 */
#include "native/gtk/responder_chain.h"

#include <webkit2/webkit2.h>

#include <array>
#include <utility>

#include "native/gtk/about_panel.h"
#include "native/gtk/bundle_info.h"
#include "native/gtk/gtk_window.h"

namespace vivi::gtk {
namespace {

// The selectors a focused web view runs as editing commands; undo and redo are only here, so in a
// text entry they pass on down the chain.
constexpr std::array<std::pair<const char*, const char*>, 6> kEditingCommands = {{
    {"undo:", WEBKIT_EDITING_COMMAND_UNDO},
    {"redo:", WEBKIT_EDITING_COMMAND_REDO},
    {"cut:", WEBKIT_EDITING_COMMAND_CUT},
    {"copy:", WEBKIT_EDITING_COMMAND_COPY},
    {"paste:", WEBKIT_EDITING_COMMAND_PASTE},
    {"selectAll:", WEBKIT_EDITING_COMMAND_SELECT_ALL},
}};

// The same selectors for GTK editable widgets; select-all takes the range 0 to -1, which covers
// the whole text.
constexpr std::array<std::pair<const char*, void (*)(GtkEditable*)>, 4> kEditableActions = {{
    {"cut:", gtk_editable_cut_clipboard},
    {"copy:", gtk_editable_copy_clipboard},
    {"paste:", gtk_editable_paste_clipboard},
    {"selectAll:", [](GtkEditable* editable) { gtk_editable_select_region(editable, 0, -1); }},
}};

void toggleFullScreen(GtkWindow* window) {
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
  // Before the window is realised there is no GDK window and no state to read, so the window is
  // put into full screen.
  if (surface != nullptr && (gdk_window_get_state(surface) & GDK_WINDOW_STATE_FULLSCREEN) != 0) {
    gtk_window_unfullscreen(window);
  } else {
    gtk_window_fullscreen(window);
  }
}

constexpr std::array<std::pair<const char*, void (*)(GtkWindow*)>, 3> kWindowActions = {{
    {"performMiniaturize:", gtk_window_iconify},
    {"performClose:", gtk_window_close},
    {"toggleFullScreen:", toggleFullScreen},
}};

// The handler that a table gives an action, if any.
template <typename Table>
auto handlerIn(const Table& table, const platform::Selector& action) -> decltype(table[0].second) {
  // The first pair whose selector equals the action wins; with none, the handler type's empty
  // value, a null pointer, comes back.
  for (const auto& [selector, handler] : table) {
    if (action == selector) return handler;
  }
  return {};
}

}  // namespace

ResponderChain::ResponderChain(GtkApplication* application, const platform::Bundle& bundle)
    : application_(application), bundle_(bundle) {}

void ResponderChain::send(const platform::Selector& action) {
  GtkWindow* window = gtk_application_get_active_window(application_);
  // With no active window, the focus and window stages are skipped, but application actions still
  // run.
  if (window != nullptr && sendToFocus(gtk_window_get_focus(window), action)) return;
  if (window != nullptr && sendToWindow(window, action)) return;
  if (sendToApplication(window, action)) return;

  // An action nobody took reaches the shell window's own handler; any other GTK window only sounds
  // the error bell.
  if (Window* shellWindow = Window::from(window)) {
    shellWindow->sendUnhandledMessage(action);
  } else if (window != nullptr) {
    gtk_widget_error_bell(GTK_WIDGET(window));
  }
}

bool ResponderChain::knows(const platform::Selector& action) {
  return handlerIn(kEditingCommands, action) != nullptr || handlerIn(kEditableActions, action) != nullptr ||
         handlerIn(kWindowActions, action) != nullptr || handlerIn(kApplicationActions, action) != nullptr;
}

bool ResponderChain::sendToFocus(GtkWidget* focus, const platform::Selector& action) {
  // A focused web view takes only editing commands; any other action falls through to the window.
  if (focus != nullptr && WEBKIT_IS_WEB_VIEW(focus)) {
    const char* command = handlerIn(kEditingCommands, action);
    if (command != nullptr) webkit_web_view_execute_editing_command(WEBKIT_WEB_VIEW(focus), command);
    return command != nullptr;
  }
  if (focus != nullptr && GTK_IS_EDITABLE(focus)) {
    const auto handler = handlerIn(kEditableActions, action);
    if (handler != nullptr) handler(GTK_EDITABLE(focus));
    return handler != nullptr;
  }
  return false;
}

bool ResponderChain::sendToWindow(GtkWindow* window, const platform::Selector& action) {
  const auto handler = handlerIn(kWindowActions, action);
  if (handler != nullptr) handler(window);
  return handler != nullptr;
}

bool ResponderChain::sendToApplication(GtkWindow* window, const platform::Selector& action) {
  const auto handler = handlerIn(kApplicationActions, action);
  // Application handlers are member functions, called on this chain with the window that was
  // active.
  if (handler != nullptr) (this->*handler)(window);
  return handler != nullptr;
}

void ResponderChain::hide(GtkWindow* /*window*/) {
  // A desktop has no hiding of a whole application: each of its windows is
  // minimised instead.
  for (GList* each = gtk_application_get_windows(application_); each != nullptr; each = each->next) {
    gtk_window_iconify(GTK_WINDOW(each->data));
  }
}

void ResponderChain::terminate(GtkWindow* /*window*/) { g_application_quit(G_APPLICATION(application_)); }

void ResponderChain::orderFrontStandardAboutPanel(GtkWindow* window) {
  // The name and short version come from the bundle's info keys.
  showAboutPanel(window, infoString(bundle_, "CFBundleName"), infoString(bundle_, "CFBundleShortVersionString"));
}

// The application stage's table holds pointers to the chain's own member functions, which
// sendToApplication calls on this object.
const std::array<std::pair<const char*, void (ResponderChain::*)(GtkWindow*)>, 3>
    ResponderChain::kApplicationActions = {{
        {"hide:", &ResponderChain::hide},
        {"terminate:", &ResponderChain::terminate},
        {"orderFrontStandardAboutPanel:", &ResponderChain::orderFrontStandardAboutPanel},
    }};

}  // namespace vivi::gtk
