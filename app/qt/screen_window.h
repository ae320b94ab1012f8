#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "app/platform/toolkit.h"
#include "app/qt/failure_overlay.h"
#include "app/qt/loading_bar.h"

namespace vivi::app::qt {

// The app's window: it hosts one stateful screen and draws its layers, the
// page at the bottom, the loading bar over its top edge and the failure
// overlay over both. Key presses anywhere in the window go to the screen's
// shortcuts first.
class ScreenWindow : public QWidget, public platform::ScreenHost {
  Q_OBJECT

 public:
  ScreenWindow(const QString& title, const platform::ScreenFactory& home, platform::Plugins& plugins);
  ~ScreenWindow() override;

  bool isShown() const override;
  void setState(const std::function<void()>& change) override;
  void reportUncaughtError(const platform::Failure& failure) override;

  LoadingBar* loadingBar() const { return loadingBar_; }
  FailureOverlay* failureOverlay() const { return failureOverlay_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void draw(const platform::ScreenLayers& layers);
  void placeLayers();

  bool shown_ = false;
  bool focused_ = false;
  QPointer<QWidget> page_;
  LoadingBar* loadingBar_;
  FailureOverlay* failureOverlay_;
  std::unique_ptr<platform::ScreenState> state_;
};

}  // namespace vivi::app::qt
