/*
 * Tests how AppLocalizations::of picks a language table from the screen's locale, and that it
 * gives no texts at all if the table or any one text is missing. fillTables writes every text as
 * "language:id", so each field shows which table it came from. The cases map locales of the zh
 * language to zh_CN and all others to en.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/l10n/app_localizations.h"
#include "tests/unit/app_studio/screen_double.h"

namespace vivi::app {
namespace {

// The ids of the five texts AppLocalizations holds. The missing-text test removes each of them in
// turn.
const std::vector<std::string> kIds = {
    "studioHttpAuthTitle", "studioHttpAuthUserName", "studioHttpAuthPassword",
    "studioHttpAuthCancel", "studioHttpAuthConfirm",
};

// Tables whose every text names its table and its id.
void fillTables(testing::TablesDouble& tables) {
  for (const char* language : {"en", "zh_CN"}) {
    for (const std::string& id : kIds) {
      // For example, the title in the zh_CN table reads "zh_CN:studioHttpAuthTitle".
      tables.tables[language][id] = std::string(language) + ":" + id;
    }
  }
}

struct LocaleCase {
  const char* name;
  const char* locale;
  const char* table;
};

class LanguageChoice : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageChoice, TakesEveryTextFromTheLanguagesTable) {
  std::vector<std::string> log;
  testing::ScreenDouble screen(log);
  fillTables(screen.tables);
  screen.locale = GetParam().locale;

  const std::optional<AppLocalizations> texts = AppLocalizations::of(screen);

  ASSERT_TRUE(texts.has_value());
  const std::string table = GetParam().table;
  EXPECT_EQ(texts->studioHttpAuthTitle, table + ":studioHttpAuthTitle");
  EXPECT_EQ(texts->studioHttpAuthUserName, table + ":studioHttpAuthUserName");
  EXPECT_EQ(texts->studioHttpAuthPassword, table + ":studioHttpAuthPassword");
  EXPECT_EQ(texts->studioHttpAuthCancel, table + ":studioHttpAuthCancel");
  EXPECT_EQ(texts->studioHttpAuthConfirm, table + ":studioHttpAuthConfirm");
}

// The language part is matched without regard to case, with "-" or "_" as the separator, and any
// script or region after it is ignored. zh_TW still gets the zh_CN table. "za" and "zha" are not
// zh, so the match is on the whole language part and not a prefix. C and the empty name fall back
// to en.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageChoice,
    ::testing::Values(LocaleCase{"SimplifiedChinese", "zh_CN", "zh_CN"},
                      LocaleCase{"ChineseOfTaiwan", "zh_TW", "zh_CN"},
                      LocaleCase{"ChineseWithScriptTag", "zh-Hans-CN", "zh_CN"},
                      LocaleCase{"ChineseWithoutRegion", "zh", "zh_CN"},
                      LocaleCase{"ChineseInCapitals", "ZH_CN", "zh_CN"},
                      LocaleCase{"AmericanEnglish", "en_US", "en"},
                      LocaleCase{"BritishEnglish", "en-GB", "en"},
                      LocaleCase{"FrenchFallsBackToEnglish", "fr_FR", "en"},
                      LocaleCase{"JapaneseFallsBackToEnglish", "ja_JP", "en"},
                      LocaleCase{"CLocaleFallsBackToEnglish", "C", "en"},
                      LocaleCase{"EmptyNameFallsBackToEnglish", "", "en"},
                      LocaleCase{"ZhuangIsNotChinese", "za_CN", "en"},
                      LocaleCase{"ALanguageStartingWithZhIsNotChinese", "zha_CN", "en"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

TEST(AppLocalizations, NoTextsWhenTheLanguagesTableIsMissing) {
  std::vector<std::string> log;
  testing::ScreenDouble screen(log);
  fillTables(screen.tables);
  // A zh_CN locale whose table is gone gives no texts. It does not fall back to en.
  screen.tables.tables.erase("zh_CN");
  screen.locale = "zh_CN";

  EXPECT_FALSE(AppLocalizations::of(screen).has_value());
}

TEST(AppLocalizations, NoTextsWhenOneTextIsMissing) {
  // Each id is removed from the en table on a fresh screen, so only one text is missing at a time,
  // and a failure names that id.
  for (const std::string& id : kIds) {
    std::vector<std::string> log;
    testing::ScreenDouble screen(log);
    fillTables(screen.tables);
    screen.tables.tables["en"].erase(id);

    EXPECT_FALSE(AppLocalizations::of(screen).has_value()) << id;
  }
}

}  // namespace
}  // namespace vivi::app
