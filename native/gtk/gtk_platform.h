/*
 * Joins the GTK and WebKitGTK services behind the platform interface for one GtkApplication, each
 * as a member object handed out by reference. Every accessor returns a member, so the references
 * stay good for as long as the platform object exists. Windows are the one thing made anew on each
 * call: each gets the GtkApplication and the shared screen registry.
 */
#pragma once

#include <gtk/gtk.h>

#include "native/gtk/bundle_info.h"
#include "native/gtk/gtk_application.h"
#include "native/gtk/gtk_digest.h"
#include "native/gtk/gtk_main_queue.h"
#include "native/gtk/gtk_panels.h"
#include "native/gtk/gtk_screen.h"
#include "native/gtk/gtk_web_authentication_session.h"
#include "native/gtk/gtk_web_kit.h"
#include "native/gtk/gtk_workspace.h"
#include "native/gtk/system_process_info.h"
#include "native/gtk/system_random.h"
#include "native/platform/platform.h"

namespace vivi::gtk {

// The platform on GTK 3 and WebKitGTK, for one running GtkApplication.
class GtkPlatform final : public platform::Platform {
 public:
  // The GtkApplication pointer is stored, not referenced; the application has to outlive the
  // platform.
  explicit GtkPlatform(GtkApplication* application);

  platform::Application& application() override { return application_; }
  std::unique_ptr<platform::Window> makeWindow(const platform::Rect& contentRect, platform::StyleMask styleMask,
                                               platform::BackingStoreType backing, bool defer) override;
  platform::WebKit& webKit() override { return webKit_; }
  platform::Workspace& workspace() override { return workspace_; }
  const platform::Bundle& mainBundle() override { return bundle_; }
  const platform::ProcessInfo& processInfo() override { return processInfo_; }
  platform::RandomSource& randomSource() override { return random_; }
  const platform::Digest& digest() override { return digest_; }
  platform::MainQueue& mainQueue() override { return mainQueue_; }
  platform::AuthenticationServices& authenticationServices() override { return authenticationServices_; }
  platform::Panels& panels() override { return panels_; }

 private:
  // Declaration order matters: application_ is built from bundle_ and screens_, and it is declared
  // after them so both already exist when it is constructed.
  GtkApplication* gtkApplication_;
  BundleInfo bundle_;
  ScreenRegistry screens_;
  Application application_;
  WebKit webKit_;
  Workspace workspace_;
  SystemProcessInfo processInfo_;
  SystemRandom random_;
  Digest digest_;
  MainQueue mainQueue_;
  AuthenticationServices authenticationServices_;
  Panels panels_;
};

}  // namespace vivi::gtk
