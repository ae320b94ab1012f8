/*
 * Sends every navigation the engine asks to accept to the decider given at construction; its
 * answer is returned as the page's.
 */
#include "app/qt/shell_page.h"

namespace vivi::app::qt {

ShellPage::ShellPage(QWebEngineProfile& profile, Decider decide, QObject* parent)
    : QWebEnginePage(&profile, parent), decide_(std::move(decide)) {}

bool ShellPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  return decide_(url, type, isMainFrame);
}

}  // namespace vivi::app::qt
