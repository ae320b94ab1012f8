/*
 * Builds the GTK side of panels: plain views become fixed containers, text fields become entries,
 * alerts become message dialogs and open panels become file choosers, with Panels as the factory
 * for each. Every view wrapper holds its GTK widget and its frame, and the widget's size request
 * is the frame's size in points rounded to pixels. Alerts and open panels run through beginSheet
 * on the GtkWindow behind the given platform window, passing a shared pointer to themselves. Their
 * response callbacks turn GTK responses into platform modal responses for the completion handler.
 * Containers keep their subviews and accessory views as shared pointers, so those wrappers live as
 * long as the container does.
 */
#include "native/gtk/gtk_panels.h"

#include <utility>

#include "native/gtk/file_url.h"
#include "native/gtk/gtk_window.h"
#include "native/gtk/sheet_queue.h"

namespace vivi::gtk {
namespace {

// Entries as high as the frame gives them, not the theme's taller default.
constexpr const char* kCompactEntryStyle = "entry { min-height: 0; padding-top: 2px; padding-bottom: 2px; }";

// Rounds half up for non-negative values: 10.4 points gives 10 pixels and 10.5 gives 11.
int pixels(double points) { return static_cast<int>(points + 0.5); }

// Null when the platform window is not a GTK Window; beginSheet then gets no parent window.
GtkWindow* gtkWindowOf(platform::Window& window) {
  Window* shown = Window::from(window);
  return shown != nullptr ? shown->gtkWindow() : nullptr;
}

}  // namespace

Widget::Widget(GtkWidget* widget, const platform::Rect& frame)
    : widget_(ObjectRef<GtkWidget>::retain(widget)), frame_(frame) {
  // The size request is a minimum, not a fixed size. The widget is shown at once, so it appears as
  // soon as it is packed into a shown parent.
  gtk_widget_set_size_request(widget, pixels(frame.width), pixels(frame.height));
  gtk_widget_show(widget);
}

View::View(const platform::Rect& frame) : Widget(gtk_fixed_new(), frame) {}

void View::addSubview(std::shared_ptr<platform::View> view) {
  const auto* child = dynamic_cast<const Widget*>(view.get());
  // A view that is not a GTK widget wrapper is ignored and is not kept.
  if (child == nullptr) return;
  const platform::Rect& at = child->frame();
  // Flips y to a top-left origin: a child at y 20 with height 30 in a view 100 high goes in at 100
  // - 20 - 30 = 50.
  gtk_fixed_put(GTK_FIXED(widget()), child->widget(), pixels(at.x), pixels(frame().height - at.y - at.height));
  subviews_.push_back(std::move(view));
}

TextField::TextField(const platform::Rect& frame, bool secure) : Widget(gtk_entry_new(), frame) {
  GtkEntry* entry = GTK_ENTRY(widget());
  // Enter in the entry activates the window's default response; in an alert that is the first
  // button.
  gtk_entry_set_activates_default(entry, TRUE);
  if (secure) {
    gtk_entry_set_visibility(entry, FALSE);
    gtk_entry_set_input_purpose(entry, GTK_INPUT_PURPOSE_PASSWORD);
  }
  GtkCssProvider* style = gtk_css_provider_new();
  gtk_css_provider_load_from_data(style, kCompactEntryStyle, -1, nullptr);
  // The style context takes its own reference to the provider, so dropping the creator's reference
  // below leaves the style in place. The rule reaches this entry only.
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget()), GTK_STYLE_PROVIDER(style),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(style);
}

// Entries hold no children, so any subview is dropped.
void TextField::addSubview(std::shared_ptr<platform::View> /*view*/) {}

void TextField::setPlaceholderString(const std::string& placeholder) {
  gtk_entry_set_placeholder_text(GTK_ENTRY(widget()), placeholder.c_str());
}

// The text is owned by the entry and is copied into the returned string.
std::string TextField::stringValue() const { return gtk_entry_get_text(GTK_ENTRY(widget())); }

// The dialog starts modal, with no parent, no buttons and empty text; the setters and
// addButtonWithTitle fill it in later.
Alert::Alert()
    : dialog_(ObjectRef<GtkMessageDialog>::retain(GTK_MESSAGE_DIALOG(
          gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER, GTK_BUTTONS_NONE, "%s", "")))) {}

// A dialog that never became a sheet goes with its panel.
Alert::~Alert() { gtk_widget_destroy(GTK_WIDGET(dialog_.get())); }

void Alert::setMessageText(const std::string& text) { g_object_set(dialog_.get(), "text", text.c_str(), nullptr); }

void Alert::setInformativeText(const std::string& text) {
  g_object_set(dialog_.get(), "secondary-text", text.c_str(), nullptr);
}

void Alert::setAccessoryView(std::shared_ptr<platform::View> view) {
  const auto* shown = dynamic_cast<const Widget*>(view.get());
  if (shown == nullptr) return;
  GtkWidget* area = gtk_message_dialog_get_message_area(dialog_.get());
  // Appended after the message labels in the dialog's message area, neither expanded nor filled,
  // and left-aligned.
  gtk_box_pack_start(GTK_BOX(area), shown->widget(), FALSE, FALSE, 0);
  gtk_widget_set_halign(shown->widget(), GTK_ALIGN_START);
  accessoryView_ = std::move(view);
}

void Alert::addButtonWithTitle(const std::string& title) {
  // Responses count up from kAlertFirstButtonReturn in the order buttons are added, so the third
  // button answers with that value plus 2. Only the first button becomes the default.
  const int response = static_cast<int>(platform::kAlertFirstButtonReturn) + buttons_;
  gtk_dialog_add_button(GTK_DIALOG(dialog_.get()), title.c_str(), response);
  if (buttons_ == 0) gtk_dialog_set_default_response(GTK_DIALOG(dialog_.get()), response);
  ++buttons_;
}

void Alert::setInitialFirstResponder(std::shared_ptr<platform::View> view) { initialFirstResponder_ = std::move(view); }

void Alert::beginSheetModalForWindow(platform::Window& window, platform::SheetCompletionHandler completionHandler) {
  // Grabbing (not just naming the window's focus) also tells every container
  // on the way which child has the focus, so Tab moves on from there.
  if (const auto* first = dynamic_cast<const Widget*>(initialFirstResponder_.get())) {
    gtk_widget_grab_focus(first->widget());
  }
  // The count is copied now, so buttons added after the sheet begins fall outside the accepted
  // range.
  const int buttons = buttons_;
  beginSheet(
      gtkWindowOf(window), GTK_DIALOG(dialog_.get()),
      [buttons, completionHandler = std::move(completionHandler)](int response) {
        // GTK's own responses, such as the negative one for closing the window, fall outside this
        // range and are reported as abort.
        const bool button = response >= platform::kAlertFirstButtonReturn &&
                            response < platform::kAlertFirstButtonReturn + buttons;
        completionHandler(button ? response : platform::kModalResponseAbort);
      },
      shared_from_this());
}

OpenPanel::OpenPanel()
    : dialog_(ObjectRef<GtkFileChooserDialog>::retain(GTK_FILE_CHOOSER_DIALOG(
          gtk_file_chooser_dialog_new("Open", nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel", GTK_RESPONSE_CANCEL,
                                      "_Open", GTK_RESPONSE_ACCEPT, nullptr)))) {
  gtk_dialog_set_default_response(GTK_DIALOG(dialog_.get()), GTK_RESPONSE_ACCEPT);
}

OpenPanel::~OpenPanel() { gtk_widget_destroy(GTK_WIDGET(dialog_.get())); }

void OpenPanel::setAllowsMultipleSelection(bool allowed) {
  gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(dialog_.get()), allowed);
}

void OpenPanel::beginSheetModalForWindow(platform::Window& window,
                                         platform::SheetCompletionHandler completionHandler) {
  // The callback holds the panel only weakly; if the panel is gone by the time a response arrives,
  // the result is reported as cancel.
  const std::weak_ptr<OpenPanel> weakSelf = weak_from_this();
  beginSheet(
      gtkWindowOf(window), GTK_DIALOG(dialog_.get()),
      [weakSelf, completionHandler = std::move(completionHandler)](int response) {
        const auto self = weakSelf.lock();
        if (self && response == GTK_RESPONSE_ACCEPT) {
          // The list and its strings are newly allocated copies and are freed below with g_free.
          // Paths that fileUrlForPath turns down are skipped.
          GSList* paths = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(self->dialog_.get()));
          for (GSList* item = paths; item != nullptr; item = item->next) {
            if (auto url = fileUrlForPath(static_cast<const char*>(item->data))) self->urls_.push_back(std::move(*url));
          }
          g_slist_free_full(paths, g_free);
          completionHandler(platform::kModalResponseOK);
        } else {
          completionHandler(platform::kModalResponseCancel);
        }
      },
      shared_from_this());
}

std::shared_ptr<platform::Alert> Panels::makeAlert() { return std::make_shared<Alert>(); }

std::shared_ptr<platform::OpenPanel> Panels::makeOpenPanel() { return std::make_shared<OpenPanel>(); }

std::shared_ptr<platform::View> Panels::makeView(const platform::Rect& frame) { return std::make_shared<View>(frame); }

std::shared_ptr<platform::TextField> Panels::makeTextField(const platform::Rect& frame) {
  return std::make_shared<TextField>(frame, false);
}

std::shared_ptr<platform::TextField> Panels::makeSecureTextField(const platform::Rect& frame) {
  return std::make_shared<TextField>(frame, true);
}

}  // namespace vivi::gtk
