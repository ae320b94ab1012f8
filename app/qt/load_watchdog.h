#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

namespace vivi::app::qt {

// Tells when nothing has been heard of a main-frame load for a minute, so
// that one whose server stays silent can be given up, as a web view's request
// times out: the engine itself waits for ever on a server that accepts the
// connection and never answers.
class LoadWatchdog : public QObject {
  Q_OBJECT

 public:
  static constexpr int kTimeout = 60'000;  // ms

  LoadWatchdog(std::function<void()> onSilence, QObject* parent);

  void heard();  // something of the load was heard: the minute starts again
  void stop();   // the load ended, whichever way

 private:
  std::function<void()> onSilence_;
  QTimer timer_;
};

}  // namespace vivi::app::qt
