#pragma once

#include <functional>

#include <QObject>
#include <QTimer>
#include <QUrl>

namespace vivi::app::qt {

// Tells when a main-frame load has not ended within a minute, so that one
// whose server never answered can be given up, as a web view's request times
// out: the engine itself waits for ever on a server that accepts the
// connection and never answers.
class LoadWatchdog : public QObject {
  Q_OBJECT

 public:
  static constexpr int kTimeout = 60'000;  // ms

  LoadWatchdog(std::function<void(const QUrl&)> onTimeout, QObject* parent);

  void started(const QUrl& url);  // a load began
  void ended();                   // it ended, whichever way

 private:
  std::function<void(const QUrl&)> onTimeout_;
  QTimer timer_;
  QUrl url_;
};

}  // namespace vivi::app::qt
