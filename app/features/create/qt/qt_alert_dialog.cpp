/*
 * Shows an AlertDialog as a window-modal QDialog. Each text field writes every edit into its
 * controller. Each button records its result and accepts the dialog. exec runs a nested event loop
 * until the dialog closes; then the dialog is deleted and the recorded result, if any, is
 * returned.
 */
#include "app/features/create/qt/qt_alert_dialog.h"

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vivi::app::qt {

std::optional<bool> runAlertDialog(QWidget* over, const platform::AlertDialog& dialog) {
  // The QPointer becomes null if the dialog is destroyed with its parent during exec, which keeps
  // the later delete from acting on a freed object.
  QPointer<QDialog> window = new QDialog(over);
  window->setWindowModality(Qt::WindowModal);
  window->setWindowTitle(QString::fromStdString(dialog.title));

  auto* layout = new QVBoxLayout(window);
  // The dialog takes exactly the size of its content and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The title shows inside the dialog as well, where no window manager draws
  // a title bar.
  auto* title = new QLabel(QString::fromStdString(dialog.title), window);
  QFont heading = title->font();
  heading.setBold(true);
  // The heading is 1.25 times the label's point size; for example, 10 becomes 12.5.
  heading.setPointSizeF(heading.pointSizeF() * 1.25);
  title->setFont(heading);
  layout->addWidget(title);
  layout->addSpacing(8);
  QLineEdit* focused = nullptr;
  for (const platform::TextField& field : dialog.content) {
    auto* label = new QLabel(QString::fromStdString(field.label), window);
    auto* edit = new QLineEdit(QString::fromStdString(field.controller->text), window);
    edit->setMinimumWidth(280);
    edit->setEchoMode(field.obscureText ? QLineEdit::Password : QLineEdit::Normal);
    label->setBuddy(edit);
    platform::TextEditingController* controller = field.controller;
    // The connection uses window as its context, so it ends with the dialog; each controller must
    // outlive the dialog.
    QObject::connect(edit, &QLineEdit::textChanged, window,
                     [controller](const QString& text) { controller->text = text.toStdString(); });
    layout->addWidget(label);
    layout->addWidget(edit);
    // Only the first autofocus field gets the focus.
    if (field.autofocus && focused == nullptr) {
      focused = edit;
    }
  }

  std::optional<bool> result;
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  for (const platform::TextButton& action : dialog.actions) {
    auto* button = new QPushButton(QString::fromStdString(action.text), window);
    // Only a press of the button itself closes the dialog with its result;
    // Return in a field presses nothing.
    button->setAutoDefault(false);
    button->setFlat(true);
    const bool closesWith = action.result;
    // result is captured by reference; it stays valid because exec blocks until the dialog closes,
    // before this function returns.
    QObject::connect(button, &QPushButton::clicked, window, [&result, closesWith, window] {
      result = closesWith;
      window->accept();
    });
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);

  if (focused != nullptr) {
    focused->setFocus(Qt::OtherFocusReason);
  }
  window->exec();
  // data() is null if the dialog is already gone, and deleting null does nothing.
  delete window.data();
  // Empty when no button closed the dialog.
  return result;
}

}  // namespace vivi::app::qt
