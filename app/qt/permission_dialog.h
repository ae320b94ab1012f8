#pragma once

#include <functional>

#include <QUrl>
#include <QWebEnginePage>
#include <QWidget>

namespace vivi::app::qt {

// Asks the user whether the origin may use the camera, the microphone or both.
// answer runs once: true when the user allows it; closing the dialog denies.
void askForPermission(QWidget* parent, const QUrl& origin, QWebEnginePage::Feature feature,
                      std::function<void(bool granted)> answer);

}  // namespace vivi::app::qt
