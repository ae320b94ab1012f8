#pragma once

#include <functional>

#include <QPushButton>
#include <QWidget>

namespace vivi::app::qt {

// The connection-failure panel: opaque, in the window colour, with the
// Wi-Fi-off icon, the message and the retry button centred on it.
class FailureOverlay : public QWidget {
  Q_OBJECT

 public:
  FailureOverlay(QWidget* parent, std::function<void()> onRetry);
  QPushButton* retryButton() const { return retry_; }

 private:
  QPushButton* retry_;
};

}  // namespace vivi::app::qt
