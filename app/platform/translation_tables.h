#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vivi::app::platform {

// The app's translation tables, one for each language the app speaks,
// compiled into the app.
class TranslationTables {
 public:
  virtual ~TranslationTables() = default;
  // The text with this id in the table of the language ("en", "zh_CN"); none
  // when there is no such table or the table has no such text.
  virtual std::optional<std::string> text(std::string_view language, std::string_view id) const = 0;
};

}  // namespace vivi::app::platform
