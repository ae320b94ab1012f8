#include "app/l10n/app_localizations.h"

#include <string_view>
#include <utility>

namespace vivi::app {
namespace {

constexpr std::string_view kEnglish = "en";
constexpr std::string_view kSimplifiedChinese = "zh_CN";

// The language code of a locale name: everything before the first "_", "-"
// or ".", in lower case.
std::string languageCode(const std::string& localeName) {
  std::string code = localeName.substr(0, localeName.find_first_of("_-."));
  for (char& c : code) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return code;
}

// The table for a locale: Chinese in any region or script reads the
// Simplified Chinese texts, every other language the English ones.
std::string_view tableFor(const std::string& localeName) {
  return languageCode(localeName) == "zh" ? kSimplifiedChinese : kEnglish;
}

}  // namespace

std::optional<AppLocalizations> AppLocalizations::of(const platform::ScreenContext& context) {
  const std::string_view language = tableFor(context.localeName());
  const platform::TranslationTables& tables = context.translations();
  AppLocalizations texts;
  const std::pair<std::string_view, std::string*> entries[] = {
      {"studioHttpAuthTitle", &texts.studioHttpAuthTitle},
      {"studioHttpAuthUserName", &texts.studioHttpAuthUserName},
      {"studioHttpAuthPassword", &texts.studioHttpAuthPassword},
      {"studioHttpAuthCancel", &texts.studioHttpAuthCancel},
      {"studioHttpAuthConfirm", &texts.studioHttpAuthConfirm},
  };
  for (const auto& [id, text] : entries) {
    std::optional<std::string> found = tables.text(language, id);
    if (!found) {
      return std::nullopt;
    }
    *text = std::move(*found);
  }
  return texts;
}

}  // namespace vivi::app
