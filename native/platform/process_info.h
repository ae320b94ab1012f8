#pragma once

namespace vivi::platform {

struct OperatingSystemVersion {
  int majorVersion = 0;
  int minorVersion = 0;
  int patchVersion = 0;
};

// The running system: its version and what it offers.
class ProcessInfo {
 public:
  virtual ~ProcessInfo() = default;
  virtual OperatingSystemVersion operatingSystemVersion() const = 0;
  // Whether a page's element can be shown full screen.
  virtual bool offersElementFullscreen() const = 0;
  // Whether a web view has a switch that keeps the web inspector away.
  virtual bool offersInspectableSwitch() const = 0;
};

}  // namespace vivi::platform
