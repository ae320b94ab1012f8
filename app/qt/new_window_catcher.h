#pragma once

#include <functional>

#include <QWebEnginePage>

namespace vivi::app::qt {

// Whether a new window's address is a blank page (the engine may add a
// fragment, as in "about:blank#blocked"), whose real address comes later.
bool isBlankWindowAddress(const QUrl& url);

// A hidden page standing in for a window a page opened blank. It never shows
// anything: its first address hands on to route, and then it goes. It also
// goes when its opener closes it, or after a minute without an address.
class NewWindowCatcher : public QWebEnginePage {
  Q_OBJECT

 public:
  using Route = std::function<void(const QUrl& url)>;

  NewWindowCatcher(QWebEngineProfile& profile, Route route, QObject* parent);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

 private:
  Route route_;
};

}  // namespace vivi::app::qt
