#pragma once

#include <QTranslator>

#include <map>
#include <memory>
#include <string>

#include "app/platform/translation_tables.h"

namespace vivi::app::qt {

// The app's translation tables as Qt Linguist compiles them: one file
// ":/i18n/app_<language>.qm" for each language, loaded on first use.
class QtTranslationTables final : public platform::TranslationTables {
 public:
  std::optional<std::string> text(std::string_view language, std::string_view id) const override;

 private:
  // The loaded tables; none for a language without a table.
  mutable std::map<std::string, std::unique_ptr<QTranslator>, std::less<>> tables_;
};

}  // namespace vivi::app::qt
