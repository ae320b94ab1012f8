/*
 * Finds, checks and installs the web-process extension that guards main-frame navigations, and
 * sets up what the shell side needs to recognise its work. The extension directory is found from
 * the executable's own path, and the extension is trial-loaded here, so a missing or broken
 * extension is reported before any page loads. Installing registers the refusal scheme, whose
 * every request fails, and points the context at the extension directory. The two checks below
 * then recognise, through refusedTarget, loads and responses that the guard stopped.
 */
#include "native/gtk/main_frame_guard.h"

#include <gmodule.h>

#include <string_view>
#include <system_error>

#include "native/gtk/extension/refusal_address.h"

namespace vivi::gtk {
namespace {

// Where the guard's web-process extension lies, relative to the executable's
// directory: in the build tree and once installed.
constexpr std::string_view kBuiltExtensionsDirectory = "web-extensions";
// Both values are set at build time; the installed directory is read relative to the executable's
// directory.
constexpr std::string_view kInstalledExtensionsDirectory = VIVI_INSTALLED_GUARD_DIRECTORY;
constexpr std::string_view kExtensionFileName = VIVI_GUARD_EXTENSION_FILE_NAME;
// The symbol the web process calls to start an extension; loadProblem treats a file without it as
// no extension.
constexpr const char* kExtensionEntryPoint = "webkit_web_extension_initialize";
constexpr std::string_view kLinkPreconnectFeature = "LinkPreconnect";

// Loads the extension as the web process will, and lets it go again; what
// went wrong, if anything.
std::optional<std::string> loadProblem(const std::filesystem::path& extension) {
  // Lazy, local binding resolves only what is used and keeps the extension's symbols out of this
  // process's global namespace while it is probed.
  GModule* module =
      g_module_open(extension.c_str(), static_cast<GModuleFlags>(G_MODULE_BIND_LAZY | G_MODULE_BIND_LOCAL));
  if (module == nullptr) return std::string(extension) + " cannot be loaded: " + g_module_error();
  gpointer entry = nullptr;
  const bool found = g_module_symbol(module, kExtensionEntryPoint, &entry) && entry != nullptr;
  // The result is taken before closing, so a successful probe leaves nothing loaded.
  g_module_close(module);
  if (!found) return std::string(extension) + " is no web-process extension";
  return std::nullopt;
}

void onRefusalRequest(WebKitURISchemeRequest* request, gpointer /*userData*/) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, "Main-frame navigation refused");
  webkit_uri_scheme_request_finish_error(request, error);
  // The error is freed here, after the request has been finished with it.
  g_error_free(error);
}

}  // namespace

std::variant<std::filesystem::path, std::string> findMainFrameGuard() {
  std::error_code error;
  // /proc/self/exe links to the running executable, so the search depends on neither the working
  // directory nor argv[0].
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "the executable's own path cannot be read: " + error.message();
  const std::filesystem::path home = executable.parent_path();
  // The build location is tried first, and the first directory that holds the file decides: a file
  // there that fails to load is reported without trying the other location.
  for (const std::string_view relative : {kBuiltExtensionsDirectory, kInstalledExtensionsDirectory}) {
    const std::filesystem::path directory = (home / relative).lexically_normal();
    const std::filesystem::path extension = directory / kExtensionFileName;
    // A failing existence check counts as absent, and the next directory is tried.
    if (!std::filesystem::exists(extension, error)) continue;
    if (const auto problem = loadProblem(extension)) return *problem;
    // The directory, not the file, is returned, because the context is pointed at a directory of
    // extensions.
    return directory;
  }
  return "its web-process extension " + std::string(kExtensionFileName) + " is in neither " +
         (home / kBuiltExtensionsDirectory).string() + " nor " +
         (home / kInstalledExtensionsDirectory).lexically_normal().string();
}

void installMainFrameGuard(WebKitWebContext* context) {
  const auto found = findMainFrameGuard();
  if (const auto* problem = std::get_if<std::string>(&found)) {
    // g_error ends the process, so nothing below runs without a directory and no page of this
    // context loads unguarded.
    g_error("No main-frame guard: %s", problem->c_str());
  }
  const std::string scheme(kRefusalScheme);
  // Every request to the refusal scheme fails with permission denied, so a navigation the guard
  // sent there ends as a failed load carrying the refusal address.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), onRefusalRequest, nullptr, nullptr);
  webkit_web_context_set_web_extensions_directory(context, std::get<std::filesystem::path>(found).c_str());
}

void prepareGuardedSettings(WebKitSettings* settings) {
  // Each engine feature is matched by identifier, and only LinkPreconnect is turned off in these
  // settings; the list is released after the loop.
  WebKitFeatureList* features = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    const char* identifier = webkit_feature_get_identifier(feature);
    // The null check comes first, because a string_view cannot be built from a null pointer.
    if (identifier && kLinkPreconnectFeature == identifier) {
      webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
  }
  webkit_feature_list_unref(features);
}

std::optional<std::string> refusedMainFrameTarget(const char* failingUri) {
  // A failure with no failing address cannot be one the guard stopped.
  if (!failingUri) return std::nullopt;
  return refusedTarget(failingUri);
}

bool isRefusedMainFrameResponse(WebKitResponsePolicyDecision* decision) {
  // Only the main resource of the main frame counts; the optional from refusedMainFrameTarget
  // converts to true when the request's address is a refusal address.
  return webkit_response_policy_decision_is_main_frame_main_resource(decision) &&
         refusedMainFrameTarget(webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(decision)));
}

}  // namespace vivi::gtk
