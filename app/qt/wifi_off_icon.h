#pragma once

#include <QPixmap>

namespace vivi::app::qt {

// The Wi-Fi-off icon: the Wi-Fi arcs struck through, in the given colour.
QPixmap wifiOffIcon(int size, const QColor& color, qreal devicePixelRatio);

}  // namespace vivi::app::qt
