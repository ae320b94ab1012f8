#include "native/gtk/web_view_page_signals.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "native/gtk/authentication_failures.h"
#include "native/gtk/file_url.h"
#include "native/gtk/gobject_ref.h"
#include "native/gtk/gtk_web_view.h"
#include "native/gtk/once_handler.h"
#include "native/gtk/permission_dialog.h"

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

platform::SecurityOrigin topLevelOrigin(WebKitWebView* view) {
  platform::SecurityOrigin origin;
  const char* uri = webkit_web_view_get_uri(view);
  if (uri == nullptr) return origin;
  WebKitSecurityOrigin* engineOrigin = webkit_security_origin_new_for_uri(uri);
  if (const char* protocol = webkit_security_origin_get_protocol(engineOrigin)) origin.protocol = protocol;
  if (const char* host = webkit_security_origin_get_host(engineOrigin)) origin.host = host;
  origin.port = webkit_security_origin_get_port(engineOrigin);
  webkit_security_origin_unref(engineOrigin);
  return origin;
}

gboolean askMediaCapture(WebKitWebView* view, WebKitUserMediaPermissionRequest* request, WebViewLink& link) {
  const bool audio = webkit_user_media_permission_is_for_audio_device(request);
  const bool video = webkit_user_media_permission_is_for_video_device(request);
  if (webkit_user_media_permission_is_for_display_device(request) || (!audio && !video)) return FALSE;
  const auto delegate = link.uiDelegate.lock();
  if (!delegate) return FALSE;

  const auto type = audio && video ? platform::MediaCaptureType::CameraAndMicrophone
                    : video        ? platform::MediaCaptureType::Camera
                                   : platform::MediaCaptureType::Microphone;
  const platform::SecurityOrigin origin = topLevelOrigin(view);
  auto held = ObjectRef<WebKitPermissionRequest>::retain(WEBKIT_PERMISSION_REQUEST(request));
  auto allowOrDeny = [held](bool allowed) {
    if (allowed) {
      webkit_permission_request_allow(held.get());
    } else {
      webkit_permission_request_deny(held.get());
    }
  };
  auto ownView = ObjectRef<WebKitWebView>::retain(view);
  auto decide = [allowOrDeny, ownView, host = origin.host.value_or(""), type](platform::PermissionDecision decision) {
    switch (decision) {
      case platform::PermissionDecision::Grant:
        allowOrDeny(true);
        return;
      case platform::PermissionDecision::Deny:
        allowOrDeny(false);
        return;
      case platform::PermissionDecision::Prompt:
        askForMediaCapture(windowFor(ownView.get()), host, type, allowOrDeny);
        return;
    }
  };
  delegate->requestMediaCapturePermissionForOrigin(
      wrapperOf(view), origin, kAskingFrame, type,
      onceHandler<platform::PermissionDecision>(std::move(decide), [allowOrDeny] { allowOrDeny(false); }));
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

platform::AuthenticationMethod methodOf(WebKitAuthenticationScheme scheme) {
  switch (scheme) {
    case WEBKIT_AUTHENTICATION_SCHEME_HTTP_BASIC:
      return platform::AuthenticationMethod::HttpBasic;
    case WEBKIT_AUTHENTICATION_SCHEME_HTTP_DIGEST:
      return platform::AuthenticationMethod::HttpDigest;
    case WEBKIT_AUTHENTICATION_SCHEME_HTML_FORM:
      return platform::AuthenticationMethod::HtmlForm;
    case WEBKIT_AUTHENTICATION_SCHEME_NTLM:
      return platform::AuthenticationMethod::Ntlm;
    case WEBKIT_AUTHENTICATION_SCHEME_NEGOTIATE:
      return platform::AuthenticationMethod::Negotiate;
    case WEBKIT_AUTHENTICATION_SCHEME_CLIENT_CERTIFICATE_REQUESTED:
    case WEBKIT_AUTHENTICATION_SCHEME_CLIENT_CERTIFICATE_PIN_REQUESTED:
      return platform::AuthenticationMethod::ClientCertificate;
    case WEBKIT_AUTHENTICATION_SCHEME_SERVER_TRUST_EVALUATION_REQUESTED:
      return platform::AuthenticationMethod::ServerTrust;
    default:
      break;
  }
  return platform::AuthenticationMethod::Default;
}

// Every web view of the process shares the engine's session, so the count of
// failures is shared too.
AuthenticationFailures& authenticationFailures() {
  static AuthenticationFailures failures;
  return failures;
}

ProtectionSpaceKey protectionSpaceOf(WebKitAuthenticationRequest* request) {
  const char* host = webkit_authentication_request_get_host(request);
  const char* realm = webkit_authentication_request_get_realm(request);
  return ProtectionSpaceKey{host != nullptr ? host : "", static_cast<int>(webkit_authentication_request_get_port(request)),
                            realm != nullptr ? realm : "",
                            static_cast<int>(webkit_authentication_request_get_scheme(request))};
}

void onAuthenticated(WebKitAuthenticationRequest* request, WebKitCredential*, gpointer) {
  authenticationFailures().succeeded(protectionSpaceOf(request));
}

gboolean onAuthenticate(WebKitWebView* view, WebKitAuthenticationRequest* request, gpointer data) {
  const auto delegate = linkFrom(data).navigationDelegate.lock();
  if (!delegate) return FALSE;

  const ProtectionSpaceKey space = protectionSpaceOf(request);
  platform::AuthenticationChallenge challenge;
  const char* host = webkit_authentication_request_get_host(request);
  if (host != nullptr && *host != '\0') challenge.protectionSpace.host = host;
  challenge.protectionSpace.port = space.port;
  if (const char* realm = webkit_authentication_request_get_realm(request)) challenge.protectionSpace.realm = realm;
  challenge.protectionSpace.authenticationMethod = methodOf(webkit_authentication_request_get_scheme(request));
  challenge.previousFailureCount =
      authenticationFailures().challenged(space, webkit_authentication_request_is_retry(request));
  g_signal_connect(request, "authenticated", G_CALLBACK(onAuthenticated), nullptr);

  auto held = ObjectRef<WebKitAuthenticationRequest>::retain(request);
  // Default handling is the engine's own, which only the signal's return can
  // ask for; given later, the load goes on without a credential.
  auto answeredNow = std::make_shared<bool>(true);
  auto defaultNow = std::make_shared<bool>(false);
  auto answer = [held, answeredNow, defaultNow](platform::AuthChallengeDisposition disposition,
                                                std::optional<platform::Credential> credential) {
    switch (disposition) {
      case platform::AuthChallengeDisposition::UseCredential: {
        WebKitCredential* given =
            credential ? webkit_credential_new(credential->user.c_str(), credential->password.c_str(),
                                               WEBKIT_CREDENTIAL_PERSISTENCE_FOR_SESSION)
                       : nullptr;
        webkit_authentication_request_authenticate(held.get(), given);
        if (given != nullptr) webkit_credential_free(given);
        return;
      }
      case platform::AuthChallengeDisposition::PerformDefaultHandling:
        if (*answeredNow) {
          *defaultNow = true;
        } else {
          webkit_authentication_request_authenticate(held.get(), nullptr);
        }
        return;
      case platform::AuthChallengeDisposition::CancelAuthenticationChallenge:
        webkit_authentication_request_cancel(held.get());
        return;
    }
  };
  delegate->didReceiveAuthenticationChallenge(
      wrapperOf(view), challenge,
      onceHandler<platform::AuthChallengeDisposition, std::optional<platform::Credential>>(
          std::move(answer), [held] { webkit_authentication_request_cancel(held.get()); }));
  *answeredNow = false;
  return *defaultNow ? FALSE : TRUE;
}

void onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason, gpointer data) {
  if (const auto delegate = linkFrom(data).navigationDelegate.lock()) {
    delegate->webViewWebContentProcessDidTerminate(wrapperOf(view));
  }
}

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
  g_signal_connect(view, "authenticate", G_CALLBACK(onAuthenticate), &link);
}

}  // namespace vivi::gtk
