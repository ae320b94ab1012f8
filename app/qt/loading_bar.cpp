#include "app/qt/loading_bar.h"

#include <QPainter>

namespace vivi::app::qt {

LoadingBar::LoadingBar(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFixedHeight(kHeight);
}

void LoadingBar::setFraction(double fraction) {
  if (fraction == fraction_) return;
  fraction_ = fraction;
  update();
}

void LoadingBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int filled = static_cast<int>(width() * fraction_ + 0.5);
  painter.fillRect(0, 0, filled, height(), palette().color(QPalette::Highlight));
}

}  // namespace vivi::app::qt
