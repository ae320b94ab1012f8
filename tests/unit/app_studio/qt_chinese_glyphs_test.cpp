/*
 * Checks that the fonts installed for Simplified Chinese can draw each character of the app's
 * Chinese texts. These are two fixed sample strings plus the zh_CN translations of the five
 * sign-in dialog texts. A character passes when any Simplified Chinese family contains it, and a
 * failure prints the text and the code point in hex.
 */
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

#include <gtest/gtest.h>

#include "app/l10n/qt/qt_translation_tables.h"

namespace vivi::app {
namespace {

// The app's Chinese texts draw as boxes on a machine without a font that has
// their glyphs; the set-up installs one.
TEST(ChineseGlyphs, AnInstalledFontDrawsEveryChineseText) {
  // An empty family list fails at once, since no character could pass.
  const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  ASSERT_FALSE(families.isEmpty()) << "no font for Simplified Chinese is installed";

  const qt::QtTranslationTables tables;
  QStringList texts = {QStringLiteral("网络连接失败 / Connection failed"), QStringLiteral("重试 / Retry")};
  for (const char* id : {"studioHttpAuthTitle", "studioHttpAuthUserName", "studioHttpAuthPassword",
                         "studioHttpAuthCancel", "studioHttpAuthConfirm"}) {
    const std::optional<std::string> text = tables.text("zh_CN", id);
    ASSERT_TRUE(text.has_value()) << id;
    texts.append(QString::fromStdString(*text));
  }
  for (const QString& text : texts) {
    for (const char32_t character : text.toUcs4()) {
      const bool drawn = std::any_of(families.begin(), families.end(), [character](const QString& family) {
        // The Latin letters, spaces and slashes in the samples must also be found in one of these
        // families.
        return QFontMetrics(QFont(family)).inFontUcs4(character);
      });
      EXPECT_TRUE(drawn) << text.toStdString() << ": U+" << std::hex << static_cast<unsigned>(character);
    }
  }
}

}  // namespace
}  // namespace vivi::app
