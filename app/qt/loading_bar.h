#pragma once

#include <optional>

#include <QWidget>

namespace vivi::app::qt {

// A thin bar filled from the left to a fraction; the rest of it is transparent
// and lets clicks through to what lies below. Without a fraction it draws
// nothing: it stays in place, since showing and hiding a widget over the web
// view makes the whole view draw again.
class LoadingBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 2;

  explicit LoadingBar(QWidget* parent);
  void setFraction(std::optional<double> fraction);
  std::optional<double> fraction() const { return fraction_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<double> fraction_;
};

}  // namespace vivi::app::qt
