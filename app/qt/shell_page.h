#pragma once

#include <functional>

#include <QWebEnginePage>

namespace vivi::app::qt {

// A page whose navigation requests go to a decider: true lets one go ahead.
class ShellPage : public QWebEnginePage {
  Q_OBJECT

 public:
  using Decider = std::function<bool(const QUrl& url, NavigationType type, bool isMainFrame)>;

  ShellPage(QWebEngineProfile& profile, Decider decide, QObject* parent = nullptr);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

 private:
  Decider decide_;
};

}  // namespace vivi::app::qt
