#pragma once

#include <QWidget>

namespace vivi::app::qt {

// A thin bar filled from the left to a fraction; the rest of it is transparent
// and lets clicks through to what lies below.
class LoadingBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 2;

  explicit LoadingBar(QWidget* parent);
  void setFraction(double fraction);
  double fraction() const { return fraction_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double fraction_ = 0.0;
};

}  // namespace vivi::app::qt
