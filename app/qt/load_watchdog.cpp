/*
 * A single-shot timer that each heard() restarts; it calls onSilence once after kTimeout ms of
 * quiet, and stop() cancels it until the next heard().
 */
#include "app/qt/load_watchdog.h"

namespace vivi::app::qt {

LoadWatchdog::LoadWatchdog(std::function<void()> onSilence, QObject* parent)
    : QObject(parent), onSilence_(std::move(onSilence)) {
  timer_.setSingleShot(true);
  timer_.setInterval(kTimeout);
  connect(&timer_, &QTimer::timeout, this, [this] { onSilence_(); });
}

void LoadWatchdog::heard() { timer_.start(); }

void LoadWatchdog::stop() { timer_.stop(); }

}  // namespace vivi::app::qt
