/*
 * Tests app::main against a toolkit double, a version reader double and a string stream for
 * errors. On success, main initializes the toolkit, runs the app and returns the toolkit's exit
 * status. When the version cannot be read, it returns 1 after initialization alone and writes one
 * line naming the failure.
 */
#include "app/main.h"

#include <sstream>

#include "app/desktop/desktop_shell.h"
#include "tests/unit/app/shell_fixture.h"

namespace vivi::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::homeUrl;

class Main : public testing::ShellFixture {
 protected:
  testing::ToolkitDouble toolkit{log};
  testing::VersionReaderDouble versionReader;
  std::ostringstream errors;
};

TEST_F(Main, RunsTheAppWithTheVersionAndTheGamesPage) {
  toolkit.exitStatus = 7;
  EXPECT_EQ(app::main(toolkit, versionReader, errors), 7);
  EXPECT_THAT(log, ElementsAre("toolkit.ensureInitialized", "toolkit.runApp"));
  EXPECT_EQ(errors.str(), "");
  ASSERT_TRUE(toolkit.ran);
  EXPECT_EQ(toolkit.ran->title, "Vivi World");
  EXPECT_EQ(toolkit.ran->theme.brightness, platform::Brightness::dark);
  EXPECT_EQ(toolkit.ran->theme.scaffoldBackgroundColor, 0x0B0F18u);
  EXPECT_FALSE(toolkit.ran->debugShowCheckedModeBanner);

  // Its home screen is the shell screen with that version and home page.
  log.clear();
  // The home builder gets the fixture's host and plugins. Its initState must request the home page
  // and set a user agent ending in version 2.3.0, the version the reader double gives by default.
  auto home = toolkit.ran->home(host, plugins);
  home->initState();
  EXPECT_THAT(log, ::testing::Contains("web.loadRequest " + homeUrl()));
  EXPECT_THAT(log, ::testing::Contains(::testing::EndsWith(" RovoRovivuz/2.3.0 (macos)")));
}

TEST_F(Main, EndsWithAMessageWhenTheVersionCannotBeRead) {
  versionReader.answer = platform::Failure{"no version"};
  EXPECT_EQ(app::main(toolkit, versionReader, errors), 1);
  EXPECT_THAT(log, ElementsAre("toolkit.ensureInitialized"));
  EXPECT_FALSE(toolkit.ran);
  EXPECT_EQ(errors.str(), "Vivi World: cannot read the application's version: no version\n");
}

TEST(DesktopShellApp, KeepsItsFields) {
  const DesktopShellApp app("1.2", "https://x.test/games");
  EXPECT_EQ(app.version, "1.2");
  EXPECT_EQ(app.homeUrl, "https://x.test/games");
}

}  // namespace
}  // namespace vivi::app
