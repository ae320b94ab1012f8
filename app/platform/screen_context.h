#pragma once

#include <optional>
#include <string>

#include "app/platform/dialog.h"
#include "app/platform/translation_tables.h"

namespace vivi::app::platform {

// Where a screen is shown: its locale, the app's texts and the window that
// dialogs are shown over.
class ScreenContext {
 public:
  virtual ~ScreenContext() = default;
  // The locale's name: its language code, then possibly "_" or "-" and the
  // rest ("zh_CN", "en-US"), or "C".
  virtual std::string localeName() const = 0;
  virtual const TranslationTables& translations() const = 0;
  // Shows the dialog modally over the screen and waits until it is closed:
  // the result of the button that closed it, or none when it was dismissed
  // without a button.
  virtual std::optional<bool> showDialog(const AlertDialog& dialog) = 0;
};

}  // namespace vivi::app::platform
