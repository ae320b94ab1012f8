/*
 * Wraps a GtkApplicationWindow as a platform window whose content is a vertical box holding at
 * most one web view. Frames are in platform coordinates with a lower-left origin, measured from
 * the primary monitor. Frame insets come from the window manager's decorations, which are known
 * only once the window is visible, plus the height of a visible menu bar. A frame set before
 * mapping is remembered and applied again on map-event once decorations are known. The wrapper's
 * pointer is attached to the GtkWindow so callbacks and Window::from can find it, and the
 * destructor detaches it along with all signal handlers.
 */
#include "native/gtk/gtk_window.h"

#include <algorithm>
#include <utility>

#include "native/gtk/gtk_web_view.h"
#include "native/gtk/saved_frame_placement.h"
#include "native/gtk/screen_coordinates.h"

namespace vivi::gtk {
namespace {

// Key under which the wrapper pointer is attached to the GtkWindow.
constexpr const char* kWindowKey = "vivi-window";

bool has(platform::StyleMask mask, platform::StyleMask flag) {
  return (static_cast<unsigned>(mask) & static_cast<unsigned>(flag)) != 0;
}

void findMenuBar(GtkWidget* child, gpointer found) {
  // gtk_container_forall also visits internal children, which is where an application window keeps
  // its menu bar; when several match, the last visible one wins.
  if (GTK_IS_MENU_BAR(child) && gtk_widget_get_visible(child)) *static_cast<GtkWidget**>(found) = child;
}

GtkWidget* widgetOf(const std::shared_ptr<platform::WebView>& view) {
  const auto* webView = dynamic_cast<const WebView*>(view.get());
  return webView != nullptr ? webView->widget() : nullptr;
}

}  // namespace

// content_ is not retained separately; the window owns it once it is added.
Window::Window(GtkApplication* application, ScreenRegistry& screens, platform::StyleMask styleMask)
    : window_(ObjectRef<GtkWindow>::retain(GTK_WINDOW(gtk_application_window_new(application)))),
      content_(gtk_box_new(GTK_ORIENTATION_VERTICAL, 0)),
      screens_(screens) {
  GtkWindow* window = window_.get();
  gtk_window_set_decorated(window, has(styleMask, platform::StyleMask::Titled));
  gtk_window_set_deletable(window, has(styleMask, platform::StyleMask::Closable));
  gtk_window_set_resizable(window, has(styleMask, platform::StyleMask::Resizable));
  gtk_container_add(GTK_CONTAINER(window), content_);
  gtk_widget_show(content_);

  g_object_set_data(G_OBJECT(window), kWindowKey, this);
  g_signal_connect(window, "destroy", G_CALLBACK(onDestroy), this);
  // Connected after the default handler, so this runs only for keys that no widget handled first.
  g_signal_connect_after(window, "key-press-event", G_CALLBACK(onKeyPress), this);
  g_signal_connect(window, "map-event", G_CALLBACK(onMap), this);
}

Window::~Window() {
  // Autosave goes first, and handlers are disconnected before destruction, so destroying the
  // widget here neither saves nor reaches onDestroy for an object being torn down.
  autosave_.reset();
  GObject* window = G_OBJECT(window_.get());
  g_signal_handlers_disconnect_by_data(window, this);
  g_object_set_data(window, kWindowKey, nullptr);
  // Skipped when GTK has already destroyed the window, since onDestroy recorded that.
  if (!destroyed_) gtk_widget_destroy(GTK_WIDGET(window_.get()));
}

Window* Window::from(GtkWindow* window) {
  // Null for a null window or for one not made by this class.
  return window != nullptr ? static_cast<Window*>(g_object_get_data(G_OBJECT(window), kWindowKey)) : nullptr;
}

Window* Window::from(platform::Window& window) { return dynamic_cast<Window*>(&window); }

void Window::show() { gtk_window_present(window_.get()); }

void Window::setUnhandledMessageHandler(std::function<void(const platform::Selector&)> handler) {
  unhandledMessageHandler_ = std::move(handler);
}

void Window::sendUnhandledMessage(const platform::Selector& selector) {
  if (unhandledMessageHandler_) {
    unhandledMessageHandler_(selector);
  } else {
    // With no handler set, an unhandled message rings the error bell.
    noResponderFor(selector);
  }
}

void Window::setDestroyHandler(std::function<void()> handler) { destroyHandler_ = std::move(handler); }

void Window::setTitle(const std::string& title) { gtk_window_set_title(window_.get(), title.c_str()); }

void Window::setBackgroundColor(const platform::Color& color) {
  const GdkRGBA rgba{color.red, color.green, color.blue, color.alpha};
  gchar* value = gdk_rgba_to_string(&rgba);
  gchar* css = g_strdup_printf("window { background-color: %s; }", value);
  GtkStyleContext* style = gtk_widget_get_style_context(GTK_WIDGET(window_.get()));
  // The previous provider is removed first, so repeated calls leave one background rule, not a
  // pile of them.
  if (background_) gtk_style_context_remove_provider(style, GTK_STYLE_PROVIDER(background_.get()));
  background_ = ObjectRef<GtkCssProvider>::adopt(gtk_css_provider_new());
  gtk_css_provider_load_from_data(background_.get(), css, -1, nullptr);
  gtk_style_context_add_provider(style, GTK_STYLE_PROVIDER(background_.get()), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_free(css);
  g_free(value);
}

void Window::setContentMinSize(const platform::Size& size) {
  // Fractional sizes are truncated, not rounded.
  gtk_widget_set_size_request(content_, static_cast<int>(size.width), static_cast<int>(size.height));
}

Window::Insets Window::decorationInsets() const {
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window_.get()));
  // Zero insets until the window is mapped and visible, because decorations are unknown before
  // then.
  if (surface == nullptr || !gdk_window_is_visible(surface)) return {};
  GdkRectangle outer;
  gdk_window_get_frame_extents(surface, &outer);
  int x = 0;
  int y = 0;
  gdk_window_get_origin(surface, &x, &y);
  const int width = gdk_window_get_width(surface);
  const int height = gdk_window_get_height(surface);
  // Example: origin (100, 80), client 200 by 300, frame extents (90, 50, 220, 340) give left 10,
  // right 10, top 30 and bottom 10.
  return Insets{x - outer.x, outer.x + outer.width - (x + width), y - outer.y, outer.y + outer.height - (y + height)};
}

Window::Insets Window::frameInsets() const {
  Insets insets = decorationInsets();
  GtkWidget* menuBar = nullptr;
  gtk_container_forall(GTK_CONTAINER(window_.get()), findMenuBar, &menuBar);
  if (menuBar != nullptr) {
    int minimum = 0;
    int natural = 0;
    gtk_widget_get_preferred_height(menuBar, &minimum, &natural);
    // A visible menu bar sits inside the window but above the content, so its natural height
    // counts toward the top inset.
    insets.top += natural;
  }
  return insets;
}

platform::Rect Window::frameRectForContentRect(const platform::Rect& contentRect) const {
  const Insets insets = frameInsets();
  // With a lower-left origin, the frame's y drops by the bottom inset. Content (100, 100, 400,
  // 300) with insets left 1, right 1, top 30, bottom 1 gives (99, 99, 402, 331).
  return platform::Rect{contentRect.x - insets.left, contentRect.y - insets.bottom,
                        contentRect.width + insets.left + insets.right,
                        contentRect.height + insets.top + insets.bottom};
}

const platform::Screen* Window::screen() const {
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window_.get()));
  // No screen before the window is realized.
  if (surface == nullptr) return nullptr;
  return screens_.screenFor(gdk_display_get_monitor_at_window(gdk_window_get_display(surface), surface));
}

platform::Rect Window::frame() const {
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window_.get()));
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_.get()));
  GdkRectangle outer{0, 0, 0, 0};
  if (surface != nullptr && gdk_window_is_visible(surface)) {
    // When the window is visible its frame includes the decorations; otherwise GTK's position and
    // size for the window are used.
    gdk_window_get_frame_extents(surface, &outer);
  } else {
    gtk_window_get_position(window_.get(), &outer.x, &outer.y);
    gtk_window_get_size(window_.get(), &outer.width, &outer.height);
  }
  return fromGdk(outer, primaryMonitorGeometry(display));
}

void Window::applyFrame(const platform::Rect& frame) {
  const GdkRectangle outer = toGdk(frame, primaryMonitorGeometry(gtk_widget_get_display(GTK_WIDGET(window_.get()))));
  const Insets insets = decorationInsets();
  // The window manager puts the top left corner of its frame where the window
  // is moved to (north-west gravity); the size is the window's own.
  gtk_window_move(window_.get(), outer.x, outer.y);
  // GTK sizes the client area, so the decorations are taken off the frame; the floor of 1 keeps
  // the size positive.
  gtk_window_resize(window_.get(), std::max(1, outer.width - insets.left - insets.right),
                    std::max(1, outer.height - insets.top - insets.bottom));
}

void Window::setFrame(const platform::Rect& frame, bool /*display*/) {
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window_.get()));
  if (surface == nullptr || !gdk_window_is_visible(surface)) {
    // Before mapping, the frame is applied without decorations and kept so onMap can apply it
    // again with them.
    frameBeforeMap_ = frame;
  } else {
    frameBeforeMap_.reset();
  }
  applyFrame(frame);
}

void Window::setFrameAutosaveName(const std::string& name) {
  autosave_ = std::make_unique<FrameAutosave>(window_.get(), name, FrameStore::inUserConfigDirectory(),
                                              [this] { return frame(); });
  // The saved frame is fitted to the current monitors before it is applied.
  if (const auto saved = autosave_->savedFrame()) setFrame(placedOnScreen(*saved), true);
}

platform::Rect Window::placedOnScreen(const platform::Rect& saved) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_.get()));
  std::vector<platform::Rect> visibleFrames;
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    // Every index below the display's monitor count gives a real monitor, so screenFor returns a
    // screen here.
    visibleFrames.push_back(screens_.screenFor(gdk_display_get_monitor(display, i))->visibleFrame());
  }
  const platform::Screen* own = screen();
  // A window not yet realized has no screen, so placement falls back to the main screen.
  if (own == nullptr) own = screens_.mainScreen();
  std::optional<platform::Rect> ownFrame;
  if (own != nullptr) ownFrame = own->visibleFrame();
  int minimumWidth = 0;
  int minimumHeight = 0;
  gtk_widget_get_size_request(content_, &minimumWidth, &minimumHeight);
  // The smallest acceptable frame is the content's minimum size grown by the current insets; a
  // negative request means none and counts as 0.
  const platform::Rect smallest = frameRectForContentRect(
      {0, 0, static_cast<double>(std::max(0, minimumWidth)), static_cast<double>(std::max(0, minimumHeight))});
  return placedSavedFrame(saved, visibleFrames, ownFrame, {smallest.width, smallest.height});
}

void Window::setContentView(std::shared_ptr<platform::WebView> view) {
  // The old view is removed before the new one is packed, so the box holds at most one web view,
  // and that view expands to fill it.
  if (GtkWidget* old = widgetOf(contentView_)) gtk_container_remove(GTK_CONTAINER(content_), old);
  contentView_ = std::move(view);
  if (GtkWidget* widget = widgetOf(contentView_)) {
    gtk_box_pack_start(GTK_BOX(content_), widget, TRUE, TRUE, 0);
    gtk_widget_show(widget);
  }
}

bool Window::makeFirstResponder(std::shared_ptr<platform::WebView> view) {
  GtkWidget* widget = widgetOf(view);
  if (widget == nullptr) return false;
  gtk_widget_grab_focus(widget);
  // True only if focus really landed on the view.
  return gtk_window_get_focus(window_.get()) == widget;
}

void Window::noResponderFor(const platform::Selector& /*selector*/) {
  gtk_widget_error_bell(GTK_WIDGET(window_.get()));
}

void Window::onDestroy(GtkWidget*, gpointer self) {
  auto* window = static_cast<Window*>(self);
  // destroyed_ stops the destructor from destroying the window again. The frame is saved while the
  // window still exists. The handler is moved out, so it runs once.
  window->destroyed_ = true;
  if (window->autosave_) window->autosave_->saveNow();
  if (auto handler = std::move(window->destroyHandler_)) handler();
}

gboolean Window::onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self) {
  // Bare modifier presses pass on; every other unhandled key becomes keyDown: and stops here.
  if (event->is_modifier) return FALSE;
  static_cast<Window*>(self)->sendUnhandledMessage("keyDown:");
  return TRUE;
}

gboolean Window::onMap(GtkWidget*, GdkEvent*, gpointer self) {
  auto* window = static_cast<Window*>(self);
  // The exchange applies a remembered frame only once. If the insets are still zero, decorations
  // are not known yet, so nothing is reapplied.
  if (const auto frame = std::exchange(window->frameBeforeMap_, std::nullopt)) {
    const Insets insets = window->decorationInsets();
    if (insets.left + insets.right + insets.top + insets.bottom > 0) window->applyFrame(*frame);
  }
  // FALSE lets other map-event handlers run.
  return FALSE;
}

}  // namespace vivi::gtk
