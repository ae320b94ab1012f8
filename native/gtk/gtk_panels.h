#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "native/gtk/gobject_ref.h"
#include "native/platform/panels.h"

namespace vivi::gtk {

// The GTK widget behind a view or control, and its frame.
class Widget {
 public:
  Widget(GtkWidget* widget, const platform::Rect& frame);
  virtual ~Widget() = default;
  GtkWidget* widget() const { return widget_.get(); }
  const platform::Rect& frame() const { return frame_; }

 private:
  ObjectRef<GtkWidget> widget_;
  platform::Rect frame_;
};

// A fixed-position container of its frame's size. Subviews are placed by
// their frames, turned from a lower-left origin to GTK's upper-left one.
class View final : public platform::View, public Widget {
 public:
  explicit View(const platform::Rect& frame);
  void addSubview(std::shared_ptr<platform::View> view) override;

 private:
  std::vector<std::shared_ptr<platform::View>> subviews_;
};

// A one-line entry of its frame's size; a secure one shows no characters.
class TextField final : public platform::TextField, public Widget {
 public:
  TextField(const platform::Rect& frame, bool secure);
  void addSubview(std::shared_ptr<platform::View> view) override;
  void setPlaceholderString(const std::string& placeholder) override;
  std::string stringValue() const override;
};

// A message dialog with the buttons added, in that order, the first the
// default. Its button responses are 1000, 1001, ...; closed any other way,
// it ends with abort.
class Alert final : public platform::Alert, public std::enable_shared_from_this<Alert> {
 public:
  Alert();
  ~Alert() override;

  void setMessageText(const std::string& text) override;
  void setInformativeText(const std::string& text) override;
  void setAccessoryView(std::shared_ptr<platform::View> view) override;
  void addButtonWithTitle(const std::string& title) override;
  void setInitialFirstResponder(std::shared_ptr<platform::View> view) override;
  void beginSheetModalForWindow(platform::Window& window, platform::SheetCompletionHandler completionHandler) override;

 private:
  ObjectRef<GtkMessageDialog> dialog_;
  std::shared_ptr<platform::View> accessoryView_;
  std::shared_ptr<platform::View> initialFirstResponder_;
  int buttons_ = 0;
};

// GTK's file chooser for opening files: files only, no filters.
class OpenPanel final : public platform::OpenPanel, public std::enable_shared_from_this<OpenPanel> {
 public:
  OpenPanel();
  ~OpenPanel() override;

  void setAllowsMultipleSelection(bool allowed) override;
  void beginSheetModalForWindow(platform::Window& window, platform::SheetCompletionHandler completionHandler) override;
  std::vector<platform::Url> URLs() const override { return urls_; }

 private:
  ObjectRef<GtkFileChooserDialog> dialog_;
  std::vector<platform::Url> urls_;
};

class Panels final : public platform::Panels {
 public:
  std::shared_ptr<platform::Alert> makeAlert() override;
  std::shared_ptr<platform::OpenPanel> makeOpenPanel() override;
  std::shared_ptr<platform::View> makeView(const platform::Rect& frame) override;
  std::shared_ptr<platform::TextField> makeTextField(const platform::Rect& frame) override;
  std::shared_ptr<platform::TextField> makeSecureTextField(const platform::Rect& frame) override;
};

}  // namespace vivi::gtk
