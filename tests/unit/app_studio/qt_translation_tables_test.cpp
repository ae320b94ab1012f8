/*
 * Checks the compiled QtTranslationTables through AppLocalizations::of, using a LocaleScreen that
 * reports a fixed locale name and serves those tables. Each case pairs a locale with the five
 * expected sign-in dialog texts. zh_CN and zh_TW read Chinese, while en_US, de_DE and the C locale
 * read English. A direct lookup test shows that an unknown id, an empty id or an unlisted language
 * gives nullopt.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/l10n/app_localizations.h"
#include "app/l10n/qt/qt_translation_tables.h"

namespace vivi::app {
namespace {

// A screen in a given locale that reads the app's compiled tables.
class LocaleScreen final : public platform::ScreenContext {
 public:
  explicit LocaleScreen(std::string locale) : locale_(std::move(locale)) {}
  std::string localeName() const override { return locale_; }
  const platform::TranslationTables& translations() const override { return tables_; }
  // No dialog is needed here, so showDialog always ends without a result.
  std::optional<bool> showDialog(const platform::AlertDialog&) override { return std::nullopt; }

 private:
  std::string locale_;
  qt::QtTranslationTables tables_;
};

struct TextsCase {
  const char* name;
  const char* locale;
  std::vector<std::string> texts;
};

const std::vector<std::string> kEnglish = {"Sign in required", "User name", "Password", "Cancel", "Sign in"};
const std::vector<std::string> kChinese = {"需要登录", "用户名", "密码", "取消", "登录"};

class CompiledTables : public ::testing::TestWithParam<TextsCase> {};

TEST_P(CompiledTables, GiveTheStudioDialogsTexts) {
  LocaleScreen screen(GetParam().locale);

  const std::optional<AppLocalizations> texts = AppLocalizations::of(screen);

  ASSERT_TRUE(texts.has_value());
  // ElementsAreArray checks order too, so title, user name, password, cancel and confirm must come
  // back in that sequence.
  EXPECT_THAT((std::vector<std::string>{texts->studioHttpAuthTitle, texts->studioHttpAuthUserName,
                                        texts->studioHttpAuthPassword, texts->studioHttpAuthCancel,
                                        texts->studioHttpAuthConfirm}),
              ::testing::ElementsAreArray(GetParam().texts));
}

// The case name becomes the test name, so each name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Languages, CompiledTables,
                         ::testing::Values(TextsCase{"English", "en_US", kEnglish},
                                           TextsCase{"SimplifiedChinese", "zh_CN", kChinese},
                                           TextsCase{"OtherChinese", "zh_TW", kChinese},
                                           TextsCase{"OtherLanguagesReadEnglish", "de_DE", kEnglish},
                                           TextsCase{"CLocaleReadsEnglish", "C", kEnglish}),
                         [](const ::testing::TestParamInfo<TextsCase>& info) { return std::string(info.param.name); });

TEST(QtTranslationTables, AnUnknownIdOrLanguageHasNoText) {
  const qt::QtTranslationTables tables;

  EXPECT_EQ(tables.text("en", "noSuchText"), std::nullopt);
  // tables.text does no fallback of its own: a language without a table gives nullopt. The English
  // seen for other locales above comes from how AppLocalizations::of picks the language key.
  EXPECT_EQ(tables.text("fr", "studioHttpAuthTitle"), std::nullopt);
  EXPECT_EQ(tables.text("en", ""), std::nullopt);
  // Keys are language names such as en and zh_CN, not full locales like en_US.
  EXPECT_EQ(tables.text("zh_CN", "studioHttpAuthCancel"), "取消");
}

}  // namespace
}  // namespace vivi::app
