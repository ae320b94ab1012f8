#include "tests/unit/gtk/display_environment.h"

#include <memory>

namespace vivi::gtk::testing {
namespace {

constexpr gint64 kPatienceMicroseconds = 30 * G_USEC_PER_SEC;

struct Shared {
  Shared() {
    gchar* made = g_dir_make_tmp("vivi-gtk-tests-XXXXXX", nullptr);
    configuration = made;
    g_free(made);
    g_setenv("XDG_CONFIG_HOME", configuration.c_str(), TRUE);
    gtk_init(nullptr, nullptr);
    application = gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE);
    g_application_register(G_APPLICATION(application), nullptr, nullptr);
    platform = std::make_unique<GtkPlatform>(application);
  }

  std::string configuration;
  GtkApplication* application = nullptr;
  std::unique_ptr<GtkPlatform> platform;
};

Shared& shared() {
  static Shared* instance = new Shared;
  return *instance;
}

}  // namespace

GtkApplication* sharedApplication() { return shared().application; }
GtkPlatform& sharedPlatform() { return *shared().platform; }
std::string configurationDirectory() { return shared().configuration; }

bool runUntil(const std::function<bool()>& condition) {
  const gint64 giveUp = g_get_monotonic_time() + kPatienceMicroseconds;
  while (!condition()) {
    if (g_get_monotonic_time() > giveUp) return false;
    g_main_context_iteration(nullptr, FALSE);
    if (!g_main_context_pending(nullptr)) g_usleep(1000);
  }
  return true;
}

}  // namespace vivi::gtk::testing
