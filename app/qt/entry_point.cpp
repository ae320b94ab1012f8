// The App library's entry point, the one symbol it exports.
#include <iostream>

#include "app/main.h"
#include "app/qt/build_version_reader.h"
#include "app/qt/qt_toolkit.h"

extern "C" __attribute__((visibility("default"))) int vivi_app_main(int argc, char** argv) {
  vivi::app::qt::QtToolkit toolkit(argc, argv);
  vivi::app::qt::BuildVersionReader versionReader;
  return vivi::app::main(toolkit, versionReader, std::cerr);
}
