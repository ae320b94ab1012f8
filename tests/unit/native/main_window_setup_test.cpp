#include <gtest/gtest.h>

#include "native/main_window.h"
#include "tests/unit/native/platform_double.h"

namespace vivi {
namespace {

TEST(MainWindowSetup, TitlesTheWindow) {
  testing::FakePlatform platform;
  auto window = std::make_shared<MainWindow>(platform, platform::Rect{0, 0, 100, 100},
                                             platform::StyleMask::Titled, platform::BackingStoreType::Buffered, false);
  window->awakeFromNib();
  EXPECT_EQ(platform.window->title, "Vivi World");
}

}  // namespace
}  // namespace vivi
