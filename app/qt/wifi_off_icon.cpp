/*
 * Paints the Wi-Fi-off icon into a transparent, antialiased pixmap that is size logical pixels
 * wide and high. The pixmap is scaled by the device pixel ratio, so it stays sharp on dense
 * screens.
 */
#include "app/qt/wifi_off_icon.h"

#include <QPainter>
#include <QPen>

namespace vivi::app::qt {

QPixmap wifiOffIcon(int size, const QColor& color, qreal devicePixelRatio) {
  QPixmap pixmap(static_cast<int>(size * devicePixelRatio), static_cast<int>(size * devicePixelRatio));
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  QPen pen(color, s * 0.08, Qt::SolidLine, Qt::RoundCap);
  painter.setPen(pen);
  const QPointF centre(s / 2, s * 0.78);
  // Three arcs opening upwards around the dot at the bottom.
  for (qreal radius : {s * 0.42, s * 0.28, s * 0.14}) {
    // QPainter angles are in sixteenths of a degree. Each arc starts at 45° and spans 90°, running
    // from upper right to upper left.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 45 * 16, 90 * 16);
  }
  painter.setBrush(color);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(centre, s * 0.05, s * 0.05);
  // The stroke through it.
  painter.setPen(pen);
  painter.drawLine(QPointF(s * 0.15, s * 0.12), QPointF(s * 0.85, s * 0.88));
  return pixmap;
}

}  // namespace vivi::app::qt
