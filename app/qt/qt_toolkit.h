/*
 * Qt Widgets toolkit that keeps argc by reference and argv until ensureInitialized passes them to
 * the QApplication, which needs them valid while it lives.
 */
#pragma once

#include <memory>

#include <QApplication>

#include "app/platform/toolkit.h"

namespace vivi::app::qt {

// Qt Widgets as the app's toolkit.
class QtToolkit : public platform::Toolkit {
 public:
  QtToolkit(int& argc, char** argv);
  ~QtToolkit() override;

  void ensureInitialized() override;
  int runApp(const platform::AppElement& app) override;

 private:
  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> application_;
};

}  // namespace vivi::app::qt
