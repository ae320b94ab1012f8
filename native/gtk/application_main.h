#pragma once

namespace vivi::gtk {

// Runs the application: opens the display, plays the main interface
// description (the application delegate and the main window) and runs the
// main loop until the application ends. The process's exit status.
int applicationMain(int argc, char** argv);

}  // namespace vivi::gtk
