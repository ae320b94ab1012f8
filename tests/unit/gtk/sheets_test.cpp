#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "native/gtk/gtk_panels.h"
#include "native/gtk/gtk_window.h"
#include "native/gtk/permission_dialog.h"
#include "native/gtk/sheet_queue.h"
#include "tests/unit/gtk/display_environment.h"

namespace vivi::gtk {
namespace {

using testing::runUntil;
using testing::sharedPlatform;

GtkWidget* widgetOf(const std::shared_ptr<platform::View>& view) {
  return dynamic_cast<const Widget&>(*view).widget();
}

// The shown dialogs that are transient for the window.
std::vector<GtkWindow*> sheetsOn(GtkWindow* window) {
  std::vector<GtkWindow*> shown;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item != nullptr; item = item->next) {
    auto* candidate = GTK_WINDOW(item->data);
    if (gtk_window_get_transient_for(candidate) == window && gtk_widget_get_visible(GTK_WIDGET(candidate))) {
      shown.push_back(candidate);
    }
  }
  g_list_free(toplevels);
  return shown;
}

class SheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    made = sharedPlatform().makeWindow({0, 0, 400, 300}, platform::StyleMask::Titled,
                                       platform::BackingStoreType::Buffered, false);
    window = Window::from(*made);
    window->show();
  }

  // An alert begun on the window whose ends are recorded.
  std::shared_ptr<platform::Alert> beginAlert(const char* message, std::vector<platform::ModalResponse>& ends) {
    auto alert = sharedPlatform().panels().makeAlert();
    alert->setMessageText(message);
    alert->addButtonWithTitle("OK");
    alert->addButtonWithTitle("Cancel");
    alert->beginSheetModalForWindow(*made, [&ends](platform::ModalResponse response) { ends.push_back(response); });
    return alert;
  }

  std::unique_ptr<platform::Window> made;
  Window* window = nullptr;
};

TEST_F(SheetsTest, ShowOneAtATimeAndEachEndsOnceWithItsButton) {
  std::vector<platform::ModalResponse> first;
  std::vector<platform::ModalResponse> second;
  beginAlert("first", first);
  beginAlert("second", second);

  ASSERT_TRUE(runUntil([&] { return sheetsOn(window->gtkWindow()).size() == 1; }));
  GtkWindow* shown = sheetsOn(window->gtkWindow()).front();
  EXPECT_TRUE(gtk_window_get_modal(shown));
  gtk_dialog_response(GTK_DIALOG(shown), 1001);
  EXPECT_EQ(first, std::vector<platform::ModalResponse>{platform::kAlertSecondButtonReturn});
  EXPECT_TRUE(second.empty());

  ASSERT_TRUE(runUntil([&] {
    const auto now = sheetsOn(window->gtkWindow());
    return now.size() == 1 && now.front() != shown;
  }));
  // Closed without a button, as Escape or the window manager closes it.
  gtk_dialog_response(GTK_DIALOG(sheetsOn(window->gtkWindow()).front()), GTK_RESPONSE_DELETE_EVENT);
  EXPECT_EQ(second, std::vector<platform::ModalResponse>{platform::kModalResponseAbort});
  EXPECT_EQ(first.size(), 1u);
  EXPECT_TRUE(runUntil([&] { return sheetsOn(window->gtkWindow()).empty(); }));
}

TEST_F(SheetsTest, WindowThatGoesEndsTheShownAndTheWaitingSheetsOnce) {
  std::vector<platform::ModalResponse> alertEnds;
  std::vector<platform::ModalResponse> panelEnds;
  beginAlert("shown", alertEnds);
  auto panel = sharedPlatform().panels().makeOpenPanel();
  panel->beginSheetModalForWindow(*made, [&](platform::ModalResponse response) { panelEnds.push_back(response); });
  ASSERT_TRUE(runUntil([&] { return !sheetsOn(window->gtkWindow()).empty(); }));

  made.reset();

  EXPECT_EQ(alertEnds, std::vector<platform::ModalResponse>{platform::kModalResponseAbort});
  EXPECT_EQ(panelEnds, std::vector<platform::ModalResponse>{platform::kModalResponseCancel});
  EXPECT_TRUE(panel->URLs().empty());
}

TEST_F(SheetsTest, SignInFieldsTakeTheKeyboardInOrderAndThePasswordIsHidden) {
  auto& panels = sharedPlatform().panels();
  auto alert = panels.makeAlert();
  auto user = panels.makeTextField({0, 30, 240, 24});
  auto password = panels.makeSecureTextField({0, 0, 240, 24});
  auto fields = panels.makeView({0, 0, 240, 56});
  fields->addSubview(user);
  fields->addSubview(password);
  alert->setAccessoryView(fields);
  alert->addButtonWithTitle("OK");
  alert->setInitialFirstResponder(user);
  std::vector<platform::ModalResponse> ends;
  std::vector<std::string> typed;
  alert->beginSheetModalForWindow(*made, [&](platform::ModalResponse response) {
    ends.push_back(response);
    typed = {user->stringValue(), password->stringValue()};
  });
  ASSERT_TRUE(runUntil([&] { return sheetsOn(window->gtkWindow()).size() == 1; }));
  GtkWindow* dialog = sheetsOn(window->gtkWindow()).front();

  EXPECT_EQ(gtk_window_get_focus(dialog), widgetOf(user));
  g_signal_emit_by_name(dialog, "move-focus", GTK_DIR_TAB_FORWARD);
  EXPECT_EQ(gtk_window_get_focus(dialog), widgetOf(password));
  EXPECT_FALSE(gtk_entry_get_visibility(GTK_ENTRY(widgetOf(password))));
  EXPECT_TRUE(gtk_entry_get_visibility(GTK_ENTRY(widgetOf(user))));

  GtkAllocation above{};
  GtkAllocation below{};
  gtk_widget_get_allocation(widgetOf(user), &above);
  gtk_widget_get_allocation(widgetOf(password), &below);
  EXPECT_EQ(below.y - above.y, 30);
  EXPECT_EQ(above.width, 240);

  gtk_entry_set_text(GTK_ENTRY(widgetOf(user)), " maker ");
  gtk_entry_set_text(GTK_ENTRY(widgetOf(password)), "let-me-in");
  gtk_dialog_response(GTK_DIALOG(dialog), 1000);
  EXPECT_EQ(ends, std::vector<platform::ModalResponse>{platform::kAlertFirstButtonReturn});
  EXPECT_EQ(typed, (std::vector<std::string>{" maker ", "let-me-in"}));
}

TEST_F(SheetsTest, PermissionQuestionAllowsOnlyWithAllow) {
  // name: response given to the dialog, answer expected
  const std::vector<std::pair<int, bool>> cases = {
      {GTK_RESPONSE_ACCEPT, true}, {GTK_RESPONSE_REJECT, false}, {GTK_RESPONSE_DELETE_EVENT, false}};
  for (const auto& [response, expected] : cases) {
    std::vector<bool> answers;
    askForMediaCapture(window->gtkWindow(), "outside.test", platform::MediaCaptureType::Camera,
                       [&answers](bool allowed) { answers.push_back(allowed); });
    ASSERT_TRUE(runUntil([&] { return sheetsOn(window->gtkWindow()).size() == 1; }));
    GtkWindow* dialog = sheetsOn(window->gtkWindow()).front();
    gchar* text = nullptr;
    g_object_get(dialog, "text", &text, nullptr);
    EXPECT_STREQ(text, "Allow \u201coutside.test\u201d to use your camera?");
    g_free(text);
    gtk_dialog_response(GTK_DIALOG(dialog), response);
    EXPECT_EQ(answers, std::vector<bool>{expected});
    ASSERT_TRUE(runUntil([&] { return sheetsOn(window->gtkWindow()).empty(); }));
  }
}

TEST(PermissionQuestion, NamesTheHostAndWhatItWants) {
  EXPECT_EQ(mediaCaptureQuestion("outside.test", platform::MediaCaptureType::Camera),
            "Allow \u201coutside.test\u201d to use your camera?");
  EXPECT_EQ(mediaCaptureQuestion("outside.test", platform::MediaCaptureType::Microphone),
            "Allow \u201coutside.test\u201d to use your microphone?");
  EXPECT_EQ(mediaCaptureQuestion("a.b", platform::MediaCaptureType::CameraAndMicrophone),
            "Allow \u201ca.b\u201d to use your camera and microphone?");
  EXPECT_EQ(mediaCaptureQuestion("", platform::MediaCaptureType::Camera), "Allow this page to use your camera?");
}

}  // namespace
}  // namespace vivi::gtk
