#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "native/gtk/gtk_platform.h"

namespace vivi::gtk::testing {

// The one registered GTK application of the test program and the platform on
// it; the user configuration directory is a fresh temporary one.
GtkApplication* sharedApplication();
GtkPlatform& sharedPlatform();
std::string configurationDirectory();

// Turns the main loop until the condition holds, giving up after a generous
// while so a broken case fails instead of hanging; whether it held.
bool runUntil(const std::function<bool()>& condition);

}  // namespace vivi::gtk::testing
