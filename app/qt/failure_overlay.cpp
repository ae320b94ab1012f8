/*
 * Builds the connection-failure panel: an opaque widget in its parent's window colour with an
 * icon, a message and a retry button stacked in one centred column.
 */
#include "app/qt/failure_overlay.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/qt/wifi_off_icon.h"

namespace vivi::app::qt {
namespace {

constexpr int kIconSize = 64;

}  // namespace

FailureOverlay::FailureOverlay(QWidget* parent, std::function<void()> onRetry) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette colours = palette();
  // The parent must not be null: its window colour is copied so the panel covers the page
  // opaquely, whatever the panel's own palette says.
  colours.setColor(QPalette::Window, parent->palette().color(QPalette::Window));
  setPalette(colours);

  auto* icon = new QLabel(this);
  // The icon is drawn in the text colour at the screen's pixel ratio, so it stays sharp on
  // high-density displays.
  icon->setPixmap(wifiOffIcon(kIconSize, palette().color(QPalette::WindowText), devicePixelRatioF()));
  icon->setAlignment(Qt::AlignCenter);

  auto* message = new QLabel(QStringLiteral("网络连接失败 / Connection failed"), this);
  message->setAlignment(Qt::AlignCenter);
  QFont font = message->font();
  // A quarter larger than the label's font, for example 10 pt becomes 12.5 pt.
  font.setPointSizeF(font.pointSizeF() * 1.25);
  message->setFont(font);

  retry_ = new QPushButton(QStringLiteral("重试 / Retry"), this);
  retry_->setCursor(Qt::PointingHandCursor);
  retry_->setStyleSheet(QStringLiteral(
      "QPushButton { background: palette(highlight); color: palette(highlighted-text); border: none;"
      " min-height: 20px; border-radius: 18px; padding: 8px 24px; font-weight: 600; }"
      "QPushButton:hover { background: palette(link); }"));
  // The callback is moved into the lambda and runs on every click.
  connect(retry_, &QPushButton::clicked, this, [onRetry = std::move(onRetry)] { onRetry(); });

  auto* column = new QVBoxLayout(this);
  // The stretches above and below keep the column in the vertical middle.
  column->addStretch();
  column->addWidget(icon, 0, Qt::AlignHCenter);
  column->addSpacing(16);
  column->addWidget(message, 0, Qt::AlignHCenter);
  column->addSpacing(24);
  column->addWidget(retry_, 0, Qt::AlignHCenter);
  column->addStretch();
}

}  // namespace vivi::app::qt
