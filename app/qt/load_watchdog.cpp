#include "app/qt/load_watchdog.h"

namespace vivi::app::qt {

LoadWatchdog::LoadWatchdog(std::function<void(const QUrl&)> onTimeout, QObject* parent)
    : QObject(parent), onTimeout_(std::move(onTimeout)) {
  timer_.setSingleShot(true);
  timer_.setInterval(kTimeout);
  connect(&timer_, &QTimer::timeout, this, [this] { onTimeout_(url_); });
}

void LoadWatchdog::started(const QUrl& url) {
  url_ = url;
  timer_.start();
}

void LoadWatchdog::ended() { timer_.stop(); }

}  // namespace vivi::app::qt
