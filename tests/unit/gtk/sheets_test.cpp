/*
 * Drives alerts, open panels and permission questions begun as sheets on a GTK window, then
 * answers the shown GTK dialogs directly to check what the platform completions receive. Sheets on
 * one window show one at a time, in the order begun. Each completion runs once, synchronously
 * inside gtk_dialog_response. A window that goes away, or an EngineQuestion that is withdrawn or
 * refused, ends its sheets at once. Because a sheet appears only after the main loop turns, each
 * test waits for it with runUntil before looking it up with sheetsOn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "native/gtk/engine_question.h"
#include "native/gtk/gtk_panels.h"
#include "native/gtk/gtk_window.h"
#include "native/gtk/permission_dialog.h"
#include "native/gtk/sheet_queue.h"
#include "tests/unit/gtk/display_environment.h"
#include "tests/unit/gtk/shown_sheets.h"

namespace vivi::gtk {
namespace {

using testing::runUntil;
using testing::sheetsOn;
using testing::sharedPlatform;

GtkWidget* widgetOf(const std::shared_ptr<platform::View>& view) {
  // A reference dynamic_cast, so a view that is not a GTK Widget throws std::bad_cast instead of
  // giving null.
  return dynamic_cast<const Widget&>(*view).widget();
}

class SheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    made = sharedPlatform().makeWindow({0, 0, 400, 300}, platform::StyleMask::Titled,
                                       platform::BackingStoreType::Buffered, false);
    // The GTK side of the made window, which sheetsOn takes as the parent to look for.
    window = Window::from(*made);
    window->show();
  }

  // An alert begun on the window whose ends are recorded.
  std::shared_ptr<platform::Alert> beginAlert(const char* message, std::vector<platform::ModalResponse>& ends) {
    auto alert = sharedPlatform().panels().makeAlert();
    alert->setMessageText(message);
    alert->addButtonWithTitle("OK");
    alert->addButtonWithTitle("Cancel");
    // ends is captured by reference, so it has to outlive the alert's end; callers that drop the
    // returned alert still expect its sheet to show and end.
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
  // 1001 maps to the second button added, Cancel. The completion has already run by the time
  // gtk_dialog_response returns, while the second alert is still waiting.
  gtk_dialog_response(GTK_DIALOG(shown), 1001);
  EXPECT_EQ(first, std::vector<platform::ModalResponse>{platform::kAlertSecondButtonReturn});
  EXPECT_TRUE(second.empty());

  // The next sheet is a new dialog, so it is told apart from the first by pointer.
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

  // Destroying the platform window ends both sheets before reset returns: the shown alert with
  // Abort, and the waiting open panel with Cancel and no chosen URLs.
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
  // The field given here is the one focused when the dialog appears, and Tab then moves to the
  // next subview added.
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

  // Platform coordinates grow upward, so the user field at y 30 sits above the password field at y
  // 0; in GTK allocations that becomes a gap of 30 downward.
  GtkAllocation above{};
  GtkAllocation below{};
  gtk_widget_get_allocation(widgetOf(user), &above);
  gtk_widget_get_allocation(widgetOf(password), &below);
  EXPECT_EQ(below.y - above.y, 30);
  EXPECT_EQ(above.width, 240);

  // The spaces are kept as typed: the completion must see the text without trimming.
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
  // Each response is tried on a fresh question, and the loop waits for the dialog to go before
  // asking again, so sheetsOn sees only the new one.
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

// The message of a shown dialog.
std::string textOf(GtkWindow* dialog) {
  // The text property comes back as a newly allocated copy, or null, which g_free accepts.
  gchar* text = nullptr;
  g_object_get(dialog, "text", &text, nullptr);
  std::string copied = text != nullptr ? text : "";
  g_free(text);
  return copied;
}

TEST_F(SheetsTest, SheetsOfAQuestionTakenBackEndOnceAndTheNextSheetShows) {
  auto refusals = 0;
  const auto question = std::make_shared<EngineQuestion>([&refusals] { ++refusals; });
  std::vector<platform::ModalResponse> shownEnds;
  std::vector<platform::ModalResponse> waitingEnds;
  std::vector<platform::ModalResponse> otherEnds;
  {
    // Sheets begun while an Asking is alive belong to that question; "other" is begun outside
    // either scope, between the two asked ones.
    const EngineQuestion::Asking asking(question);
    beginAlert("asked", shownEnds);
  }
  beginAlert("other", otherEnds);
  {
    const EngineQuestion::Asking asking(question);
    beginAlert("asked again", waitingEnds);
  }
  ASSERT_TRUE(runUntil([&] { return sheetsOn(window->gtkWindow()).size() == 1; }));

  // Withdrawing ends both the shown and the waiting sheet of the question with Abort, without
  // calling the refusal. It leaves "other" queued, and that sheet then shows; close afterwards
  // reports false.
  question->withdraw();

  EXPECT_EQ(shownEnds, std::vector<platform::ModalResponse>{platform::kModalResponseAbort});
  EXPECT_EQ(waitingEnds, std::vector<platform::ModalResponse>{platform::kModalResponseAbort});
  EXPECT_TRUE(otherEnds.empty());
  EXPECT_EQ(refusals, 0);
  EXPECT_FALSE(question->close());
  ASSERT_TRUE(runUntil([&] {
    const auto shown = sheetsOn(window->gtkWindow());
    return shown.size() == 1 && textOf(shown.front()) == "other";
  }));
  gtk_dialog_response(GTK_DIALOG(sheetsOn(window->gtkWindow()).front()), 1000);
  EXPECT_EQ(otherEnds, std::vector<platform::ModalResponse>{platform::kAlertFirstButtonReturn});
  EXPECT_EQ(shownEnds.size(), 1u);
  EXPECT_EQ(waitingEnds.size(), 1u);
}

TEST_F(SheetsTest, QuestionWhosePageWentIsRefusedOnceUnlessAnsweredBefore) {
  auto refusals = 0;
  const auto answered = std::make_shared<EngineQuestion>([&refusals] { ++refusals; });
  // close returns true only the first time, and refuse on a question already closed does not call
  // the refusal.
  EXPECT_TRUE(answered->close());
  EXPECT_FALSE(answered->close());
  answered->refuse();
  EXPECT_EQ(refusals, 0);

  const auto open = std::make_shared<EngineQuestion>([&refusals] { ++refusals; });
  std::vector<bool> answers;
  {
    const EngineQuestion::Asking asking(open);
    askForMediaCapture(window->gtkWindow(), "outside.test", platform::MediaCaptureType::Camera,
                       [&answers](bool allowed) { answers.push_back(allowed); });
  }
  ASSERT_TRUE(runUntil([&] { return sheetsOn(window->gtkWindow()).size() == 1; }));
  // The first refuse calls the refusal once, answers the permission sheet with false and takes it
  // away; the second does nothing.
  open->refuse();
  open->refuse();
  EXPECT_EQ(refusals, 1);
  EXPECT_FALSE(open->close());
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(runUntil([&] { return sheetsOn(window->gtkWindow()).empty(); }));
}

TEST(PermissionQuestion, NamesTheHostAndWhatItWants) {
  EXPECT_EQ(mediaCaptureQuestion("outside.test", platform::MediaCaptureType::Camera),
            "Allow \u201coutside.test\u201d to use your camera?");
  EXPECT_EQ(mediaCaptureQuestion("outside.test", platform::MediaCaptureType::Microphone),
            "Allow \u201coutside.test\u201d to use your microphone?");
  EXPECT_EQ(mediaCaptureQuestion("a.b", platform::MediaCaptureType::CameraAndMicrophone),
            "Allow \u201ca.b\u201d to use your camera and microphone?");
  // An empty host gives "this page" instead of a quoted name.
  EXPECT_EQ(mediaCaptureQuestion("", platform::MediaCaptureType::Camera), "Allow this page to use your camera?");
}

}  // namespace
}  // namespace vivi::gtk
