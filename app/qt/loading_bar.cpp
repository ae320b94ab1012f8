#include "app/qt/loading_bar.h"

#include <QPainter>
#include <QRasterWindow>

namespace vivi::app::qt {
namespace {

// The bar's filled part: a window in one colour that takes neither clicks
// nor the keyboard focus.
class FilledPart : public QRasterWindow {
 public:
  FilledPart(QWindow* parent, const QColor& colour) : QRasterWindow(parent), colour_(colour) {
    setFlags(flags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(), size()), colour_);
  }

 private:
  QColor colour_;
};

}  // namespace

LoadingBar::LoadingBar(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFixedHeight(kHeight);
}

LoadingBar::~LoadingBar() { delete filledPart_; }

void LoadingBar::setFraction(std::optional<double> fraction) {
  if (fraction == fraction_) return;
  fraction_ = fraction;
  placeFilledPart();
}

void LoadingBar::moveEvent(QMoveEvent*) { placeFilledPart(); }

void LoadingBar::resizeEvent(QResizeEvent*) { placeFilledPart(); }

// The app's window has a window of its own on the screen from now on.
void LoadingBar::showEvent(QShowEvent*) { placeFilledPart(); }

void LoadingBar::placeFilledPart() {
  const int filled = fraction_ ? static_cast<int>(width() * *fraction_ + 0.5) : 0;
  QWindow* host = window()->windowHandle();
  if (filled <= 0 || host == nullptr || !isVisible()) {
    if (filledPart_) filledPart_->hide();
    return;
  }
  if (!filledPart_) filledPart_ = new FilledPart(host, palette().color(QPalette::Highlight));
  filledPart_->setGeometry(QRect(mapTo(window(), QPoint()), QSize(filled, height())));
  filledPart_->show();
}

}  // namespace vivi::app::qt
