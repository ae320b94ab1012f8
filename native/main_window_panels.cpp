/*
 * Answers the web views' requests for user interface. Camera and microphone access is granted
 * without asking on the product domain and its subdomains, and left to a prompt elsewhere. Script
 * alerts, confirmations and file choosers run as sheets on the window, and each completion is
 * wrapped by answerOnFirstEnd before the sheet gets it. Pointer lock is granted to every request.
 */
#include <utility>

#include "native/main_window.h"
#include "native/product_domain.h"
#include "native/sheet_answer.h"

namespace vivi {

using platform::PermissionDecision;

void MainWindow::requestMediaCapturePermissionForOrigin(const std::shared_ptr<platform::WebView>& /*webView*/,
                                                        const platform::SecurityOrigin& origin,
                                                        const platform::FrameInfo& /*frame*/,
                                                        platform::MediaCaptureType /*type*/,
                                                        platform::PermissionDecisionHandler decisionHandler) {
  // Exact and case-sensitive, on the host as the origin gives it.
  const std::string host = origin.host.value_or("");
  const std::string domain(kProductDomain);
  // The leading dot makes a lookalike host that merely ends in the same letters fail, while any
  // subdomain passes: for domain d, "cam.d" is granted and "xd" is not.
  const std::string subdomainSuffix = "." + domain;
  if (host == domain || host.ends_with(subdomainSuffix)) {
    decisionHandler(PermissionDecision::Grant);
  } else {
    decisionHandler(PermissionDecision::Prompt);
  }
}

void MainWindow::runJavaScriptAlertPanelWithMessage(const std::shared_ptr<platform::WebView>& /*webView*/,
                                                    const std::string& message, const platform::FrameInfo& /*frame*/,
                                                    std::function<void()> completionHandler) {
  const auto alert = platform_.panels().makeAlert();
  alert->setMessageText(message);
  alert->addButtonWithTitle("OK");
  // The sheet's response is ignored, since an alert only reports that it closed.
  auto answer = [completionHandler = std::move(completionHandler)](platform::ModalResponse) { completionHandler(); };
  alert->beginSheetModalForWindow(*window_, answerOnFirstEnd(std::move(answer)));
}

void MainWindow::runJavaScriptConfirmPanelWithMessage(const std::shared_ptr<platform::WebView>& /*webView*/,
                                                      const std::string& message,
                                                      const platform::FrameInfo& /*frame*/,
                                                      std::function<void(bool)> completionHandler) {
  const auto alert = platform_.panels().makeAlert();
  alert->setMessageText(message);
  alert->addButtonWithTitle("OK");
  alert->addButtonWithTitle("Cancel");
  auto answer = [completionHandler = std::move(completionHandler)](platform::ModalResponse response) {
    // Only the first button, OK, confirms; Cancel or any other response reports false.
    completionHandler(response == platform::kAlertFirstButtonReturn);
  };
  alert->beginSheetModalForWindow(*window_, answerOnFirstEnd(std::move(answer)));
}

void MainWindow::runOpenPanelWithParameters(const std::shared_ptr<platform::WebView>& /*webView*/,
                                            const platform::OpenPanelParameters& parameters,
                                            const platform::FrameInfo& /*frame*/,
                                            platform::OpenPanelCompletionHandler completionHandler) {
  const auto panel = platform_.panels().makeOpenPanel();
  // Multiple selection follows the page's file input.
  panel->setAllowsMultipleSelection(parameters.allowsMultipleSelection);
  // Captures the panel so it lives until the sheet ends and its chosen URLs can be read.
  auto answer = [panel, completionHandler = std::move(completionHandler)](platform::ModalResponse response) {
    // Only OK hands over the chosen URLs; any other response, such as a cancel, gives none.
    if (response == platform::kModalResponseOK) {
      completionHandler(panel->URLs());
    } else {
      completionHandler(std::nullopt);
    }
  };
  panel->beginSheetModalForWindow(*window_, answerOnFirstEnd(std::move(answer)));
}

void MainWindow::_webViewDidRequestPointerLock(const std::shared_ptr<platform::WebView>& /*webView*/,
                                               std::function<void(bool)> completionHandler) {
  // Granted at once, with no prompt.
  completionHandler(true);
}

}  // namespace vivi
