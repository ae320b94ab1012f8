/*
 * Gives a screen widget's locale and dialogs through the ScreenContext interface. The widget is
 * held in a QPointer, so after it is destroyed the locale falls back to the default QLocale and
 * dialogs return none at once.
 */
#include "app/features/create/qt/qt_screen_context.h"

#include <QLocale>

#include "app/features/create/qt/qt_alert_dialog.h"

namespace vivi::app::qt {

QtScreenContext::QtScreenContext(QWidget* screen, const platform::TranslationTables& translations)
    : screen_(screen), translations_(translations) {}

std::string QtScreenContext::localeName() const {
  // QLocale::name gives names such as "zh_CN".
  return (screen_ ? screen_->locale() : QLocale()).name().toStdString();
}

const platform::TranslationTables& QtScreenContext::translations() const { return translations_; }

std::optional<bool> QtScreenContext::showDialog(const platform::AlertDialog& dialog) {
  if (!screen_) {
    return std::nullopt;
  }
  return runAlertDialog(screen_, dialog);
}

}  // namespace vivi::app::qt
