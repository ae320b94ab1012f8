/*
 * Builds the question for a page's camera and microphone and shows it as a modal dialog, whose
 * response is reduced to allowed or not.
 */
#include "native/gtk/permission_dialog.h"

#include <utility>

#include "native/gtk/sheet_queue.h"

namespace vivi::gtk {
namespace {

const char* deviceName(platform::MediaCaptureType type) {
  switch (type) {
    case platform::MediaCaptureType::Camera:
      return "camera";
    case platform::MediaCaptureType::Microphone:
      return "microphone";
    case platform::MediaCaptureType::CameraAndMicrophone:
      // Both devices, and any value the switch does not name, fall through to the combined name
      // below.
      break;
  }
  return "camera and microphone";
}

}  // namespace

std::string mediaCaptureQuestion(const std::string& host, platform::MediaCaptureType type) {
  // An empty host becomes this page; otherwise the host is quoted, e.g. host a.test with
  // Microphone asks "Allow “a.test” to use your microphone?".
  const std::string page = host.empty() ? "this page" : "\u201c" + host + "\u201d";
  return "Allow " + page + " to use your " + deviceName(type) + "?";
}

void askForMediaCapture(GtkWindow* window, const std::string& host, platform::MediaCaptureType type,
                        std::function<void(bool allowed)> answer) {
  // The question goes through "%s", so a percent sign in a host is not read as a format.
  GtkWidget* dialog =
      gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s",
                             mediaCaptureQuestion(host, type).c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), "Camera and microphone");
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), "Deny", GTK_RESPONSE_REJECT, "Allow", GTK_RESPONSE_ACCEPT, nullptr);
  // Deny is the default response, so activating the default denies.
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_REJECT);
  // Only Allow counts as consent; any other response, such as closing the dialog, denies.
  beginSheet(window, GTK_DIALOG(dialog),
             [answer = std::move(answer)](int response) { answer(response == GTK_RESPONSE_ACCEPT); });
}

}  // namespace vivi::gtk
