/*
 * Runs the application and ends the process with the status it returns.
 */
#include <cstdlib>

#include "native/gtk/application_main.h"

int main(int argc, char** argv) { std::exit(vivi::gtk::applicationMain(argc, argv)); }
