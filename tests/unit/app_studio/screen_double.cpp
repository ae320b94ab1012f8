/*
 * Implements the lookup and dialog methods of the in-memory screen doubles, logging each call to
 * the shared event log.
 */
#include "tests/unit/app_studio/screen_double.h"

namespace vivi::app::testing {

// The call is logged before the lookup, so misses appear in the log too. A missing language and a
// missing id both give nullopt.
std::optional<std::string> TablesDouble::text(std::string_view language, std::string_view id) const {
  log_.push_back("tables.text " + std::string(language) + " " + std::string(id));
  const auto table = tables.find(std::string(language));
  if (table == tables.end()) {
    return std::nullopt;
  }
  const auto found = table->second.find(std::string(id));
  if (found == table->second.end()) {
    return std::nullopt;
  }
  return found->second;
}

// The dialog and its field texts at opening are recorded before user runs, so a test sees the
// state the dialog was shown with. With no user set the dialog ends with nullopt, as if dismissed.
std::optional<bool> ScreenDouble::showDialog(const platform::AlertDialog& dialog) {
  log_.push_back("screen.showDialog " + dialog.title);
  shown.push_back(dialog);
  std::vector<std::string> texts;
  for (const platform::TextField& field : dialog.content) {
    texts.push_back(field.controller->text);
  }
  textsAtOpening.push_back(texts);
  return user ? user(dialog) : std::nullopt;
}

}  // namespace vivi::app::testing
