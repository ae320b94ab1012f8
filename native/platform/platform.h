/*
 * Gathers every system service the shell uses behind one abstract interface. An implementation
 * owns each service and hands it out by reference. Windows alone are made fresh and handed to the
 * caller.
 */
#pragma once

#include <memory>

#include "native/platform/application.h"
#include "native/platform/bundle.h"
#include "native/platform/digest.h"
#include "native/platform/main_queue.h"
#include "native/platform/panels.h"
#include "native/platform/process_info.h"
#include "native/platform/random_source.h"
#include "native/platform/web_authentication_session.h"
#include "native/platform/web_kit.h"
#include "native/platform/window.h"
#include "native/platform/workspace.h"

namespace vivi::platform {

// Everything the shell asks of the system it runs on.
class Platform {
 public:
  // A virtual destructor lets an implementation be destroyed through a Platform pointer.
  virtual ~Platform() = default;
  virtual Application& application() = 0;
  // The caller owns each window made. The services returned by reference below belong to the
  // Platform and must not be used after it is gone.
  virtual std::unique_ptr<Window> makeWindow(const Rect& contentRect, StyleMask styleMask,
                                             BackingStoreType backing, bool defer) = 0;
  virtual WebKit& webKit() = 0;
  virtual Workspace& workspace() = 0;
  virtual const Bundle& mainBundle() = 0;
  virtual const ProcessInfo& processInfo() = 0;
  virtual RandomSource& randomSource() = 0;
  virtual const Digest& digest() = 0;
  virtual MainQueue& mainQueue() = 0;
  virtual AuthenticationServices& authenticationServices() = 0;
  virtual Panels& panels() = 0;
};

}  // namespace vivi::platform
