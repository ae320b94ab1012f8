#pragma once

#include "native/platform/process_info.h"

namespace vivi::gtk {

// The running system, read from its os-release file once.
class SystemProcessInfo final : public platform::ProcessInfo {
 public:
  SystemProcessInfo();

  platform::OperatingSystemVersion operatingSystemVersion() const override { return version_; }
  // The web view can show a page's element full screen.
  bool offersElementFullscreen() const override { return true; }
  // The web view's developer extras can be switched off.
  bool offersInspectableSwitch() const override { return true; }

 private:
  platform::OperatingSystemVersion version_;
};

}  // namespace vivi::gtk
