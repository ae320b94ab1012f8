/*
 * Answers HTTP Basic challenges with a sheet on the window asking for a user name and password;
 * any other method, or a space refused three times, gets the engine's default handling. The
 * completion handler is moved into the sheet's answer and called when the sheet ends.
 */
#include <utility>

#include "native/main_window.h"
#include "native/sheet_answer.h"

namespace vivi {

using platform::AuthChallengeDisposition;

void MainWindow::didReceiveAuthenticationChallenge(const std::shared_ptr<platform::WebView>& /*webView*/,
                                                   const platform::AuthenticationChallenge& challenge,
                                                   platform::AuthChallengeCompletionHandler completionHandler) {
  // Failure counts 0, 1 and 2 each get the sheet; a fourth try goes to default handling.
  if (challenge.protectionSpace.authenticationMethod != platform::AuthenticationMethod::HttpBasic ||
      challenge.previousFailureCount > 2) {
    completionHandler(AuthChallengeDisposition::PerformDefaultHandling, std::nullopt);
    return;
  }

  platform::Panels& panels = platform_.panels();
  const auto alert = panels.makeAlert();
  alert->setMessageText("Preview site sign-in");
  // With no host in the protection space, the informative text is empty.
  alert->setInformativeText(challenge.protectionSpace.host.value_or(""));
  // The user field sits 30 points above the password field inside a 56-point view.
  const auto user = panels.makeTextField({0, 30, 240, 24});
  user->setPlaceholderString("Username");
  const auto password = panels.makeSecureTextField({0, 0, 240, 24});
  password->setPlaceholderString("Password");
  const auto fields = panels.makeView({0, 0, 240, 56});
  fields->addSubview(user);
  fields->addSubview(password);
  alert->setAccessoryView(fields);
  alert->addButtonWithTitle("OK");
  alert->addButtonWithTitle("Cancel");
  alert->setInitialFirstResponder(user);

  // The first button (OK) answers with the typed credential, kept for the session only; any other
  // response, Cancel included, cancels the challenge.
  auto answer = [user, password, completionHandler = std::move(completionHandler)](platform::ModalResponse response) {
    if (response == platform::kAlertFirstButtonReturn) {
      completionHandler(AuthChallengeDisposition::UseCredential,
                        platform::Credential{user->stringValue(), password->stringValue(),
                                             platform::CredentialPersistence::ForSession});
    } else {
      completionHandler(AuthChallengeDisposition::CancelAuthenticationChallenge, std::nullopt);
    }
  };
  alert->beginSheetModalForWindow(*window_, answerOnFirstEnd(std::move(answer)));
}

}  // namespace vivi
