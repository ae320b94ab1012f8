#pragma once

#include <optional>

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace vivi::app::qt {

// The loading bar over the top edge of the page: a track that draws nothing
// and lets clicks through, filled from the left to a fraction. The filled
// part is a window of its own, a child of the app's window exactly as large
// as that part, so the page shows through the rest of the track. Qt composes
// the page and everything painted over it again whenever any of it changes;
// a window of its own is drawn alone, so the page pays nothing for the bar
// while it fills, and is composed again only when the bar goes, to show
// what lay below it.
// Without a fraction, or with nothing filled yet, that window is hidden.
class LoadingBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 2;

  explicit LoadingBar(QWidget* parent);
  ~LoadingBar() override;
  void setFraction(std::optional<double> fraction);
  std::optional<double> fraction() const { return fraction_; }

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void placeFilledPart();

  std::optional<double> fraction_;
  QPointer<QWindow> filledPart_;
};

}  // namespace vivi::app::qt
