/*
 * Drives QtScreenContext::showDialog against real Qt widgets. showDialog blocks while the modal
 * dialog runs, so the fixture first queues a zero-delay timer. That timer fires inside the
 * dialog's event loop, finds the active modal widget, and collects its labels, line edits and
 * buttons. It also records that the dialog opened and its title, then hands everything to the
 * test's actOn. The tests check the layout, and that Go gives true, Back false, and Escape,
 * closing, rejecting or the screen's destruction give no result.
 */
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/features/create/qt/qt_screen_context.h"
#include "app/l10n/qt/qt_translation_tables.h"

namespace vivi::app {
namespace {

using ::testing::ElementsAre;

// The open dialog as the user finds it.
struct OpenDialog {
  QDialog* window;
  QList<QLabel*> labels;
  QList<QLineEdit*> fields;
  QList<QPushButton*> buttons;
};

class QtAlertDialog : public ::testing::Test {
 protected:
  // Members are built in declaration order, so tables and screen exist before context takes them.
  // The screen is a top-level widget held by a unique_ptr so that a test can destroy it while a
  // dialog is open.
  QtAlertDialog() : screen(std::make_unique<QWidget>()), context(screen.get(), tables) {
    screen->resize(640, 480);
    screen->show();
  }

  // Shows a dialog like the studio's over the screen; `actOn` plays the user
  // once it is open. A dialog the user leaves open is dismissed after a while, so a
  // broken test fails instead of hanging.
  std::optional<bool> show(std::function<void(OpenDialog&)> actOn) {
    // With zero delay the lambda runs once an event loop spins, which is the modal loop that
    // showDialog starts, so the dialog is already the active modal widget.
    QTimer::singleShot(0, [this, actOn] {
      auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      OpenDialog open{window, window->findChildren<QLabel*>(), window->findChildren<QLineEdit*>(),
                      window->findChildren<QPushButton*>()};
      opened = true;
      title = window->windowTitle();
      // Ten-second backstop with the window as context object, so it does not fire once that
      // dialog object is gone.
      QTimer::singleShot(10000, window, &QDialog::reject);
      actOn(open);
    });
    // Two fields, the first autofocused and the second obscured, and two actions mapped to false
    // and true. showDialog returns the chosen action's result, or nullopt when the dialog ends
    // another way.
    return context.showDialog(platform::AlertDialog{
        .title = "Title",
        .content = {{.controller = &user, .label = "Name", .autofocus = true},
                    {.controller = &password, .label = "Secret", .obscureText = true}},
        .actions = {{.text = "Back", .result = false}, {.text = "Go", .result = true}},
    });
  }

  qt::QtTranslationTables tables;
  std::unique_ptr<QWidget> screen;
  qt::QtScreenContext context;
  platform::TextEditingController user;
  platform::TextEditingController password;
  bool opened = false;
  QString title;
};

TEST_F(QtAlertDialog, ShowsTitleLabelledFieldsAndButtonsInOrder) {
  const std::optional<bool> result = show([](OpenDialog& dialog) {
    EXPECT_TRUE(dialog.window->isModal());
    // The dialog's parent is a top-level window itself.
    EXPECT_EQ(dialog.window->parentWidget()->window(), dialog.window->parentWidget());
    // Three labels: the title shown inside the dialog plus one per field. Each field label is the
    // buddy of its line edit.
    ASSERT_EQ(dialog.labels.size(), 3);
    ASSERT_EQ(dialog.fields.size(), 2);
    EXPECT_EQ(dialog.labels[0]->text(), "Title");
    EXPECT_EQ(dialog.labels[1]->text(), "Name");
    EXPECT_EQ(dialog.labels[1]->buddy(), dialog.fields[0]);
    EXPECT_EQ(dialog.labels[2]->text(), "Secret");
    EXPECT_EQ(dialog.labels[2]->buddy(), dialog.fields[1]);
    EXPECT_LT(dialog.labels[0]->geometry().y(), dialog.fields[0]->geometry().y());
    EXPECT_LT(dialog.fields[0]->geometry().y(), dialog.fields[1]->geometry().y());
    EXPECT_EQ(dialog.fields[0]->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(dialog.fields[1]->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.fields[0]->text(), "");
    EXPECT_EQ(dialog.fields[1]->text(), "");
    EXPECT_EQ(dialog.window->focusWidget(), dialog.fields[0]);
    ASSERT_EQ(dialog.buttons.size(), 2);
    EXPECT_EQ(dialog.buttons[0]->text(), "Back");
    EXPECT_EQ(dialog.buttons[1]->text(), "Go");
    // Buttons keep the given order from left to right, Back before Go.
    EXPECT_LT(dialog.buttons[0]->geometry().x(), dialog.buttons[1]->geometry().x());
    dialog.window->reject();
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(title, "Title");
  // reject() is not one of the actions, so it yields nullopt rather than false.
  EXPECT_EQ(result, std::nullopt);
}

TEST_F(QtAlertDialog, ConfirmGivesTrueWithTheTypedTexts) {
  const std::optional<bool> result = show([](OpenDialog& dialog) {
    QTest::keyClicks(dialog.fields[0], " maker ");
    QTest::keyClicks(dialog.fields[1], "let me in");
    QTest::mouseClick(dialog.buttons[1], Qt::LeftButton);
  });
  EXPECT_EQ(result, true);
  // The typed texts reach the controllers untrimmed, with their spaces kept.
  EXPECT_EQ(user.text, " maker ");
  EXPECT_EQ(password.text, "let me in");
}

TEST_F(QtAlertDialog, CancelGivesFalse) {
  const std::optional<bool> result = show([](OpenDialog& dialog) {
    QTest::keyClicks(dialog.fields[0], "maker");
    QTest::mouseClick(dialog.buttons[0], Qt::LeftButton);
  });
  EXPECT_EQ(result, false);
}

TEST_F(QtAlertDialog, EscapeGivesNoResult) {
  const std::optional<bool> result =
      show([](OpenDialog& dialog) { QTest::keyClick(dialog.fields[1], Qt::Key_Escape); });
  EXPECT_TRUE(opened);
  EXPECT_EQ(result, std::nullopt);
}

TEST_F(QtAlertDialog, ClosingTheWindowGivesNoResult) {
  const std::optional<bool> result = show([](OpenDialog& dialog) { dialog.window->close(); });
  EXPECT_TRUE(opened);
  EXPECT_EQ(result, std::nullopt);
}

TEST_F(QtAlertDialog, ReturnInAFieldPressesNoButton) {
  bool stillOpen = false;
  const std::optional<bool> result = show([&stillOpen](OpenDialog& dialog) {
    // Neither Return nor Enter in a field triggers a button, so the dialog is still visible until
    // the test rejects it.
    QTest::keyClick(dialog.fields[0], Qt::Key_Return);
    QTest::keyClick(dialog.fields[1], Qt::Key_Enter);
    stillOpen = dialog.window->isVisible();
    dialog.window->reject();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, std::nullopt);
}

TEST_F(QtAlertDialog, ScreenGoingAwayGivesNoResult) {
  // Destroying the screen while its dialog is open ends the dialog with no result.
  const std::optional<bool> result = show([this](OpenDialog&) { screen.reset(); });
  EXPECT_TRUE(opened);
  EXPECT_EQ(result, std::nullopt);
  // With the screen gone, a later showDialog returns nullopt without showing anything; no timer is
  // queued here, so an opened dialog would never be answered.
  EXPECT_EQ(context.showDialog(platform::AlertDialog{.title = "Late", .content = {}, .actions = {}}), std::nullopt);
}

}  // namespace
}  // namespace vivi::app
