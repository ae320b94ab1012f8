/*
 * Loads each language's compiled Qt table from the resource file ":/i18n/app_<language>.qm" on
 * first use and caches it, including a failed load, in tables_.
 */
#include "app/l10n/qt/qt_translation_tables.h"

#include <QString>

namespace vivi::app::qt {

std::optional<std::string> QtTranslationTables::text(std::string_view language, std::string_view id) const {
  auto table = tables_.find(language);
  if (table == tables_.end()) {
    auto translator = std::make_unique<QTranslator>();
    const QString file = QStringLiteral(":/i18n/app_") + QString::fromUtf8(language.data(), qsizetype(language.size())) +
                         QStringLiteral(".qm");
    if (!translator->load(file)) {
      // A table that fails to load is cached as null, so the file is not tried again and later
      // lookups return none.
      translator.reset();
    }
    table = tables_.emplace(std::string(language), std::move(translator)).first;
  }
  if (!table->second) {
    return std::nullopt;
  }
  // Tables are compiled with text ids: the id is the source text, with no context.
  const QString text = table->second->translate(nullptr, std::string(id).c_str());
  // A null result is taken to mean the id has no entry.
  if (text.isNull()) {
    return std::nullopt;
  }
  return text.toStdString();
}

}  // namespace vivi::app::qt
