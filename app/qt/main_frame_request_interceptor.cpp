/*
 * Passes each main-frame request to the callback as whether it carries a body; requests for other
 * resource types are ignored.
 */
#include "app/qt/main_frame_request_interceptor.h"

namespace vivi::app::qt {

MainFrameRequestInterceptor::MainFrameRequestInterceptor(OnRequest onRequest, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), onRequest_(std::move(onRequest)) {}

void MainFrameRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame) return;
  const QByteArray method = info.requestMethod();
  // Any method but GET and HEAD counts as a body, POST for one.
  onRequest_(method != "GET" && method != "HEAD");
}

}  // namespace vivi::app::qt
