#include "native/gtk/main_frame_guard.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "native/gtk/extension/refusal_address.h"

namespace vivi::gtk {
namespace {

// Beside the executable, where the build puts the guard's web-process
// extension.
constexpr std::string_view kWebExtensionsDirectoryName = "web-extensions";
constexpr std::string_view kLinkPreconnectFeature = "LinkPreconnect";

std::filesystem::path webExtensionsDirectory() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return executable.parent_path() / kWebExtensionsDirectoryName;
}

void onRefusalRequest(WebKitURISchemeRequest* request, gpointer /*userData*/) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, "Main-frame navigation refused");
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

}  // namespace

void installMainFrameGuard(WebKitWebContext* context) {
  const std::string scheme(kRefusalScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), onRefusalRequest, nullptr, nullptr);
  const std::filesystem::path directory = webExtensionsDirectory();
  if (directory.empty() || !std::filesystem::is_directory(directory)) {
    g_warning("No main-frame guard extension in %s", directory.c_str());
  }
  webkit_web_context_set_web_extensions_directory(context, directory.c_str());
}

void prepareGuardedSettings(WebKitSettings* settings) {
  WebKitFeatureList* features = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    const char* identifier = webkit_feature_get_identifier(feature);
    if (identifier && kLinkPreconnectFeature == identifier) {
      webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
  }
  webkit_feature_list_unref(features);
}

std::optional<std::string> refusedMainFrameTarget(const char* failingUri) {
  if (!failingUri) return std::nullopt;
  return refusedTarget(failingUri);
}

bool isRefusedMainFrameResponse(WebKitResponsePolicyDecision* decision) {
  return webkit_response_policy_decision_is_main_frame_main_resource(decision) &&
         refusedMainFrameTarget(webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(decision)));
}

}  // namespace vivi::gtk
