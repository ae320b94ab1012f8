/*
 * Opens an address with the desktop's handler for it and tells done whether Qt could open it.
 */
#include "app/qt/qt_url_launcher.h"

#include <QDesktopServices>
#include <QUrl>

namespace vivi::app::qt {

void QtUrlLauncher::launchUrl(const std::string& url, platform::ValueCompletion<bool> done) {
  const bool opened = QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url)));
  if (done) done(opened);
}

}  // namespace vivi::app::qt
