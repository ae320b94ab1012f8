/*
 * Shows a window-modal question over the parent asking whether a site may use the camera, the
 * microphone or both, and calls the answer exactly once.
 */
#include "app/qt/permission_dialog.h"

#include <memory>

#include <QMessageBox>
#include <QPushButton>

namespace vivi::app::qt {
namespace {

QString whatIsAsked(QWebEnginePage::Feature feature) {
  switch (feature) {
    case QWebEnginePage::MediaAudioCapture:
      return QStringLiteral("your microphone");
    case QWebEnginePage::MediaVideoCapture:
      return QStringLiteral("your camera");
    // Any other feature, the combined audio and video capture among them, is worded as both
    // devices.
    default:
      return QStringLiteral("your camera and microphone");
  }
}

}  // namespace

void askForPermission(QWidget* parent, const QUrl& origin, QWebEnginePage::Feature feature,
                      std::function<void(bool granted)> answer) {
  auto* dialog = new QMessageBox(parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setIcon(QMessageBox::Question);
  const QString site = origin.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                                              QUrl::RemoveFragment);
  const QString question = QStringLiteral("“%1” wants to use %2.").arg(site, whatIsAsked(feature));
  dialog->setWindowTitle(question);
  dialog->setText(question);
  dialog->setInformativeText(QStringLiteral("Closing this dialog denies it."));
  QPushButton* deny = dialog->addButton(QStringLiteral("Do&n’t Allow"), QMessageBox::RejectRole);
  QPushButton* allow = dialog->addButton(QStringLiteral("&Allow"), QMessageBox::AcceptRole);
  // Both Enter and Escape pick deny, so only a deliberate Allow grants.
  dialog->setDefaultButton(deny);
  dialog->setEscapeButton(deny);
  // Both finished and destroyed can fire, finished and then destroyed on a normal close; the
  // shared, cleared callback lets only the first one answer.
  auto once = std::make_shared<std::function<void(bool)>>(std::move(answer));
  auto give = [once](bool granted) {
    if (!*once) return;
    auto answerNow = std::move(*once);
    *once = nullptr;
    answerNow(granted);
  };
  // Closing the window without a button leaves clickedButton not equal to allow, which denies.
  QObject::connect(dialog, &QMessageBox::finished, dialog,
                   [dialog, allow, give](int) { give(dialog->clickedButton() == allow); });
  // Gone without an answer (its window closed with the app): denied.
  QObject::connect(dialog, &QObject::destroyed, [give] { give(false); });
  // open() returns at once, and the answer arrives later through the connected signals.
  dialog->open();
}

}  // namespace vivi::app::qt
