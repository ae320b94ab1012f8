/*
 * Parses text strictly with QUrl into the platform's Uri: the scheme is lower-cased, and the host,
 * path and whole address are fully encoded. Empty text gives an empty Uri; text that QUrl rejects
 * gives nullopt.
 */
#include <QString>
#include <QUrl>

#include "app/platform/uri.h"

namespace vivi::app::platform {

std::optional<Uri> tryParseUri(std::string_view text) {
  if (text.empty()) return Uri{};
  const QUrl url(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QUrl::StrictMode);
  if (!url.isValid()) return std::nullopt;
  return Uri{
      .scheme = url.scheme().toLower().toStdString(),
      .host = url.host(QUrl::FullyEncoded).toStdString(),
      .path = url.path(QUrl::FullyEncoded).toStdString(),
      .text = url.toString(QUrl::FullyEncoded).toStdString(),
  };
}

}  // namespace vivi::app::platform
