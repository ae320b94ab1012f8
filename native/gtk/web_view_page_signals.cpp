#include "native/gtk/web_view_page_signals.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "native/gtk/document_origin.h"
#include "native/gtk/engine_media_capture.h"
#include "native/gtk/file_url.h"
#include "native/gtk/gobject_ref.h"
#include "native/gtk/gtk_web_view.h"
#include "native/gtk/once_handler.h"
#include "native/gtk/permission_dialog.h"
#include "native/gtk/web_view_authentication.h"

namespace vivi::gtk {
namespace {

// The engine does not say which frame asked; no answer of the window reads it.
constexpr platform::FrameInfo kAskingFrame{true};

WebViewLink& linkFrom(gpointer data) { return *static_cast<WebViewLink*>(data); }

std::shared_ptr<platform::WebView> wrapperOf(WebKitWebView* view) { return WebView::wrapperFor(view); }

// The main window, which the engine's own questions are asked on: the web
// view's window, or for a web view in none (a hidden popup) the
// application's active one.
GtkWindow* windowFor(WebKitWebView* view) {
  GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
  if (GTK_IS_WINDOW(top) && gtk_widget_is_toplevel(top)) return GTK_WINDOW(top);
  GApplication* application = g_application_get_default();
  return GTK_IS_APPLICATION(application) ? gtk_application_get_active_window(GTK_APPLICATION(application)) : nullptr;
}

// A script dialog answered later; the engine's page waits until it is closed.
class ScriptDialogAnswer {
 public:
  explicit ScriptDialogAnswer(WebKitScriptDialog* dialog) : dialog_(webkit_script_dialog_ref(dialog)) {}
  ~ScriptDialogAnswer() { webkit_script_dialog_unref(dialog_); }
  ScriptDialogAnswer(const ScriptDialogAnswer&) = delete;
  ScriptDialogAnswer& operator=(const ScriptDialogAnswer&) = delete;

  void close(bool confirmed) {
    if (webkit_script_dialog_get_dialog_type(dialog_) == WEBKIT_SCRIPT_DIALOG_CONFIRM) {
      webkit_script_dialog_confirm_set_confirmed(dialog_, confirmed);
    }
    webkit_script_dialog_close(dialog_);
  }

 private:
  WebKitScriptDialog* dialog_;
};

gboolean onScriptDialog(WebKitWebView* view, WebKitScriptDialog* dialog, gpointer data) {
  const WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(dialog);
  if (type != WEBKIT_SCRIPT_DIALOG_ALERT && type != WEBKIT_SCRIPT_DIALOG_CONFIRM) return FALSE;
  const auto delegate = linkFrom(data).uiDelegate.lock();
  if (!delegate) return FALSE;

  auto answer = std::make_shared<ScriptDialogAnswer>(dialog);
  const std::string message = webkit_script_dialog_get_message(dialog);
  if (type == WEBKIT_SCRIPT_DIALOG_ALERT) {
    delegate->runJavaScriptAlertPanelWithMessage(
        wrapperOf(view), message, kAskingFrame,
        onceHandler<>([answer] { answer->close(false); }, [answer] { answer->close(false); }));
  } else {
    delegate->runJavaScriptConfirmPanelWithMessage(
        wrapperOf(view), message, kAskingFrame,
        onceHandler<bool>([answer](bool confirmed) { answer->close(confirmed); }, [answer] { answer->close(false); }));
  }
  return TRUE;
}

gboolean onRunFileChooser(WebKitWebView* view, WebKitFileChooserRequest* request, gpointer data) {
  const auto delegate = linkFrom(data).uiDelegate.lock();
  if (!delegate) return FALSE;
  auto held = ObjectRef<WebKitFileChooserRequest>::retain(request);
  platform::OpenPanelParameters parameters;
  parameters.allowsMultipleSelection = webkit_file_chooser_request_get_select_multiple(request);
  auto choose = [held](std::optional<std::vector<platform::Url>> urls) {
    if (!urls) {
      webkit_file_chooser_request_cancel(held.get());
      return;
    }
    std::vector<std::string> paths;
    for (const platform::Url& url : *urls) {
      if (auto path = pathForFileUrl(url)) paths.push_back(std::move(*path));
    }
    std::vector<const gchar*> files;
    for (const std::string& path : paths) files.push_back(path.c_str());
    files.push_back(nullptr);
    webkit_file_chooser_request_select_files(held.get(), files.data());
  };
  delegate->runOpenPanelWithParameters(
      wrapperOf(view), parameters, kAskingFrame,
      onceHandler<std::optional<std::vector<platform::Url>>>(
          std::move(choose), [held] { webkit_file_chooser_request_cancel(held.get()); }));
  return TRUE;
}

// The question is about the document shown in the view, whose origin the
// view recorded when it came: not the address of a load that may have
// started since.
gboolean askMediaCapture(WebKitWebView* view, WebKitUserMediaPermissionRequest* request, WebViewLink& link) {
  const auto type = mediaCaptureTypeOf(webkit_user_media_permission_is_for_audio_device(request),
                                       webkit_user_media_permission_is_for_video_device(request),
                                       webkit_user_media_permission_is_for_display_device(request));
  if (!type) return FALSE;
  const auto delegate = link.uiDelegate.lock();
  if (!delegate) return FALSE;

  auto held = ObjectRef<WebKitPermissionRequest>::retain(WEBKIT_PERMISSION_REQUEST(request));
  auto question = std::make_shared<EngineQuestion>([held] { webkit_permission_request_deny(held.get()); });
  link.questions.add(question);
  auto answer = [held, question](bool allowed) {
    if (!question->close()) return;
    if (allowed) {
      webkit_permission_request_allow(held.get());
    } else {
      webkit_permission_request_deny(held.get());
    }
  };
  auto window = ObjectRef<GtkWindow>::retain(windowFor(view));
  auto decide = [answer, question, window, host = link.documentOrigin.host.value_or(""),
                 type = *type](platform::PermissionDecision decision) {
    switch (decision) {
      case platform::PermissionDecision::Grant:
        answer(true);
        return;
      case platform::PermissionDecision::Deny:
        answer(false);
        return;
      case platform::PermissionDecision::Prompt: {
        const EngineQuestion::Asking asking(question);
        askForMediaCapture(window.get(), host, type, answer);
        return;
      }
    }
  };
  delegate->requestMediaCapturePermissionForOrigin(
      wrapperOf(view), link.documentOrigin, kAskingFrame, *type,
      onceHandler<platform::PermissionDecision>(std::move(decide), [question] { question->refuse(); }));
  return TRUE;
}

gboolean askPointerLock(WebKitWebView* view, WebKitPermissionRequest* request, WebViewLink& link) {
  const auto delegate = link.uiDelegate.lock();
  if (!delegate) return FALSE;
  auto held = ObjectRef<WebKitPermissionRequest>::retain(request);
  auto answer = [held](bool granted) {
    if (granted) {
      webkit_permission_request_allow(held.get());
    } else {
      webkit_permission_request_deny(held.get());
    }
  };
  delegate->_webViewDidRequestPointerLock(
      wrapperOf(view), onceHandler<bool>(std::move(answer), [held] { webkit_permission_request_deny(held.get()); }));
  return TRUE;
}

gboolean onPermissionRequest(WebKitWebView* view, WebKitPermissionRequest* request, gpointer data) {
  if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) {
    return askMediaCapture(view, WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request), linkFrom(data));
  }
  if (WEBKIT_IS_POINTER_LOCK_PERMISSION_REQUEST(request)) return askPointerLock(view, request, linkFrom(data));
  return FALSE;
}

// The page that the engine's open questions were about is gone with its web
// process: they are refused before the window hears of it.
void onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason, gpointer data) {
  linkFrom(data).questions.refuseAll();
  if (const auto delegate = linkFrom(data).navigationDelegate.lock()) {
    delegate->webViewWebContentProcessDidTerminate(wrapperOf(view));
  }
}

// A new document replaces the one the open questions were about; its origin
// is what later questions are judged by.
void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  WebViewLink& link = linkFrom(data);
  link.documentOrigin = documentOriginAt(webkit_web_view_get_uri(view));
  link.questions.refuseAll();
}

// The view's address also changes, with no load, when the document's own
// address changes: a page written by another document takes that document's
// address (and it is of the same origin), a page's history entries keep its
// origin. While a load goes on, the address is that of a document that is not
// there yet, and says nothing of the one shown.
void onUriChanged(WebKitWebView* view, GParamSpec*, gpointer data) {
  if (webkit_web_view_is_loading(view)) return;
  linkFrom(data).documentOrigin = documentOriginAt(webkit_web_view_get_uri(view));
}

// The engine does not take back the questions of a view that goes.
void onDestroy(GtkWidget*, gpointer data) { linkFrom(data).questions.refuseAll(); }

}  // namespace

gboolean decideNavigationResponse(WebKitWebView* view, WebKitResponsePolicyDecision* decision, WebViewLink& link) {
  const auto delegate = link.navigationDelegate.lock();
  if (!delegate) return FALSE;

  platform::NavigationResponse navigationResponse;
  navigationResponse.isForMainFrame = webkit_response_policy_decision_is_main_frame_main_resource(decision);
  WebKitURIResponse* response = webkit_response_policy_decision_get_response(decision);
  const char* uri = webkit_uri_response_get_uri(response);
  if (uri != nullptr && *uri != '\0') navigationResponse.response.url = platform::Url::parse(uri);
  const char* scheme = uri != nullptr ? g_uri_peek_scheme(uri) : nullptr;
  if (scheme != nullptr && (g_str_equal(scheme, "http") || g_str_equal(scheme, "https"))) {
    navigationResponse.response.httpStatusCode = static_cast<int>(webkit_uri_response_get_status_code(response));
  }

  auto held = ObjectRef<WebKitPolicyDecision>::retain(WEBKIT_POLICY_DECISION(decision));
  // The engine shows whatever it is told to use, bytes it has no viewer for
  // as text. An allowed response it cannot show fails instead, as a load the
  // engine cannot show does: nothing is shown or saved, and the page stays.
  const bool showable = webkit_response_policy_decision_is_mime_type_supported(decision);
  auto answer = [held, showable](platform::NavigationResponsePolicy policy) {
    if (policy == platform::NavigationResponsePolicy::Allow && showable) {
      webkit_policy_decision_use(held.get());
    } else {
      webkit_policy_decision_ignore(held.get());
    }
  };
  auto unanswered = [answer] { answer(platform::NavigationResponsePolicy::Allow); };
  delegate->decidePolicyForNavigationResponse(
      wrapperOf(view), navigationResponse,
      onceHandler<platform::NavigationResponsePolicy>(std::move(answer), std::move(unanswered)));
  return TRUE;
}

void connectPageSignals(WebKitWebView* view, WebViewLink& link) {
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), &link);
  g_signal_connect(view, "script-dialog", G_CALLBACK(onScriptDialog), &link);
  g_signal_connect(view, "run-file-chooser", G_CALLBACK(onRunFileChooser), &link);
  g_signal_connect(view, "permission-request", G_CALLBACK(onPermissionRequest), &link);
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), &link);
  g_signal_connect(view, "notify::uri", G_CALLBACK(onUriChanged), &link);
  g_signal_connect(view, "destroy", G_CALLBACK(onDestroy), &link);
  connectAuthentication(view, link);
}

}  // namespace vivi::gtk
