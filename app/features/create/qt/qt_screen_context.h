#pragma once

#include <QPointer>
#include <QWidget>

#include "app/platform/screen_context.h"

namespace vivi::app::qt {

// A screen context for a widget: the widget's locale, and dialogs over its
// window.
class QtScreenContext final : public platform::ScreenContext {
 public:
  QtScreenContext(QWidget* screen, const platform::TranslationTables& translations);

  std::string localeName() const override;
  const platform::TranslationTables& translations() const override;
  std::optional<bool> showDialog(const platform::AlertDialog& dialog) override;

 private:
  QPointer<QWidget> screen_;
  const platform::TranslationTables& translations_;
};

}  // namespace vivi::app::qt
