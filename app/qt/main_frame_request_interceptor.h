#pragma once

#include <functional>

#include <QWebEngineUrlRequestInterceptor>

namespace vivi::app::qt {

// Tells, for each request a page sends for its main frame, whether it carries
// a body (a method other than GET and HEAD, as a form's POST). The engine
// calls it on the UI thread, before the request leaves.
class MainFrameRequestInterceptor : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT

 public:
  using OnRequest = std::function<void(bool hasBody)>;

  explicit MainFrameRequestInterceptor(OnRequest onRequest, QObject* parent = nullptr);

  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

 private:
  OnRequest onRequest_;
};

}  // namespace vivi::app::qt
