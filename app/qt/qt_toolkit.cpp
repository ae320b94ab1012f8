/*
 * Runs the app on Qt Widgets. ensureInitialized creates the single QApplication. runApp builds the
 * app's shell, themes the application and hands the web-view and URL-launcher plugins to a
 * ScreenWindow, then enters the event loop. runApp dereferences application_, so ensureInitialized
 * must come first.
 */
#include "app/qt/qt_toolkit.h"

#include <QColor>
#include <QPalette>
#include <QStyleFactory>

#include "app/qt/qt_url_launcher.h"
#include "app/qt/qt_web_view_platform.h"
#include "app/qt/screen_window.h"

namespace vivi::app::qt {
namespace {

// Takes 0xRRGGBB from the low 24 bits and drops the top byte: 0xFF1A2B3C gives red 0x1A, green
// 0x2B, blue 0x3C.
QColor colorOf(std::uint32_t rgb) { return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Qt's Fusion style in a dark palette whose window colour is the screen background.
void applyTheme(QApplication& application, const platform::Theme& theme) {
  // Fusion is set for every theme; only a dark theme also replaces the palette.
  application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (theme.brightness != platform::Brightness::dark) return;
  const QColor background = colorOf(theme.scaffoldBackgroundColor);
  QPalette palette;
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, QColor(0xE6, 0xE8, 0xEE));
  // Shades step up from the background: fields 30% lighter, alternate rows 60%, buttons and
  // tooltips twice as light.
  palette.setColor(QPalette::Base, background.lighter(130));
  palette.setColor(QPalette::AlternateBase, background.lighter(160));
  palette.setColor(QPalette::Text, QColor(0xE6, 0xE8, 0xEE));
  palette.setColor(QPalette::Button, background.lighter(200));
  palette.setColor(QPalette::ButtonText, QColor(0xE6, 0xE8, 0xEE));
  palette.setColor(QPalette::ToolTipBase, background.lighter(200));
  palette.setColor(QPalette::ToolTipText, QColor(0xE6, 0xE8, 0xEE));
  palette.setColor(QPalette::Highlight, QColor(0x8A, 0xB4, 0xF8));
  palette.setColor(QPalette::HighlightedText, background);
  palette.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
  application.setPalette(palette);
}

}  // namespace

QtToolkit::QtToolkit(int& argc, char** argv) : argc_(argc), argv_(argv) {}

QtToolkit::~QtToolkit() = default;

void QtToolkit::ensureInitialized() {
  if (application_) return;
  QCoreApplication::setApplicationName(QStringLiteral("vivi-world-app"));
  application_ = std::make_unique<QApplication>(argc_, argv_);
}

int QtToolkit::runApp(const platform::AppElement& app) {
  const platform::AppShell shell = app.build();
  applyTheme(*application_, shell.theme);
  // The plugins, web views and window live in this frame, so they outlast exec() and are destroyed
  // only after the event loop returns.
  QtWebViewPlatform webViews;
  QtUrlLauncher urlLauncher;
  platform::Plugins plugins{webViews, urlLauncher};
  ScreenWindow window(QString::fromStdString(shell.title), shell.home, plugins);
  window.show();
  return application_->exec();
}

}  // namespace vivi::app::qt
