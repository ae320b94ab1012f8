#include "native/gtk/system_process_info.h"

#include <glib.h>

#include "native/gtk/os_release.h"

namespace vivi::gtk {
namespace {

platform::OperatingSystemVersion readSystemVersion() {
  // /usr/lib/os-release stands in for a system that has no /etc/os-release.
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    gchar* contents = nullptr;
    gsize length = 0;
    if (g_file_get_contents(path, &contents, &length, nullptr)) {
      const auto version = versionFromOsRelease(std::string_view(contents, length));
      g_free(contents);
      return version;
    }
  }
  return {};
}

}  // namespace

SystemProcessInfo::SystemProcessInfo() : version_(readSystemVersion()) {}

}  // namespace vivi::gtk
