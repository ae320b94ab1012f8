/*
 * Entry point: initializes the toolkit, reads the version, and runs the desktop shell on the
 * product's games page; an unreadable version prints a message and returns 1.
 */
#include "app/main.h"

#include <string>
#include <variant>

#include "app/desktop/desktop_shell.h"
#include "app/product.h"

namespace vivi::app {

int main(platform::Toolkit& toolkit, platform::VersionReader& versionReader, std::ostream& errors) {
  // Initialization comes before the version is read from the platform.
  toolkit.ensureInitialized();
  const platform::Outcome<platform::PackageInfo> info = versionReader.fromPlatform();
  if (const auto* failure = std::get_if<platform::Failure>(&info)) {
    errors << "Vivi World: cannot read the application's version: " << failure->message << '\n';
    return 1;
  }
  const std::string homeUrl = "https://" + std::string(kProductDomain) + "/games";
  const DesktopShellApp app(std::get<platform::PackageInfo>(info).version, homeUrl);
  return toolkit.runApp(app);
}

}  // namespace vivi::app
