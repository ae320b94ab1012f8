#include "native/gtk/frame_store.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vivi::gtk {
namespace {

class FrameStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gchar* made = g_dir_make_tmp("vivi-frames-XXXXXX", nullptr);
    ASSERT_NE(made, nullptr);
    directory_ = made;
    g_free(made);
    path_ = directory_ + "/vivi-world/window-frames.ini";
  }
  void TearDown() override {
    g_remove(path_.c_str());
    g_rmdir((directory_ + "/vivi-world").c_str());
    g_rmdir(directory_.c_str());
  }

  void write(const std::string& contents) {
    g_mkdir_with_parents((directory_ + "/vivi-world").c_str(), 0700);
    std::ofstream(path_, std::ios::binary) << contents;
  }
  std::string read() const {
    std::ostringstream contents;
    contents << std::ifstream(path_, std::ios::binary).rdbuf();
    return contents.str();
  }

  std::string directory_;
  std::string path_;
};

TEST_F(FrameStoreTest, NoFileNoFrame) { EXPECT_EQ(FrameStore(path_).load("ViruDezeDurudo"), std::nullopt); }

TEST_F(FrameStoreTest, SavedFrameComesBackAndOtherNamesStay) {
  const FrameStore store(path_);
  ASSERT_TRUE(store.save("Other", {1, 2, 3, 4}));
  ASSERT_TRUE(store.save("ViruDezeDurudo", {50, 320.4, 1000, 700}));

  EXPECT_EQ(store.load("ViruDezeDurudo"), (platform::Rect{50, 320, 1000, 700}));
  EXPECT_EQ(store.load("Other"), (platform::Rect{1, 2, 3, 4}));
  EXPECT_EQ(store.load("Unknown"), std::nullopt);
}

struct DamagedCase {
  const char* name;
  const char* contents;
};

class DamagedFile : public FrameStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFile, GivesNoFrameAndIsReplacedAtTheNextSave) {
  write(GetParam().contents);
  const FrameStore store(path_);

  EXPECT_EQ(store.load("ViruDezeDurudo"), std::nullopt);
  ASSERT_TRUE(store.save("ViruDezeDurudo", {10, 20, 800, 600}));
  EXPECT_EQ(store.load("ViruDezeDurudo"), (platform::Rect{10, 20, 800, 600}));
  EXPECT_EQ(read().find("garbage"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(DamagedCase{"NotAKeyFile", "\xff\xfe garbage [[[ \n=\n"},
                      DamagedCase{"MissingKey", "[ViruDezeDurudo]\nx=1\ny=2\nwidth=3\n"},
                      DamagedCase{"NotANumber", "[ViruDezeDurudo]\nx=garbage\ny=2\nwidth=3\nheight=4\n"},
                      DamagedCase{"EmptySize", "[ViruDezeDurudo]\nx=1\ny=2\nwidth=0\nheight=-4\n"},
                      DamagedCase{"FarPlace", "[ViruDezeDurudo]\nx=2147483647\ny=2\nwidth=800\nheight=600\n"},
                      DamagedCase{"FarBelow", "[ViruDezeDurudo]\nx=1\ny=-1000001\nwidth=800\nheight=600\n"},
                      DamagedCase{"HugeSize", "[ViruDezeDurudo]\nx=1\ny=2\nwidth=800\nheight=2147483647\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameStoreTest, UnwritablePlaceIsNoFailureOfTheCaller) {
  write("");
  const FrameStore store(path_ + "/inside-a-file/window-frames.ini");
  EXPECT_FALSE(store.save("ViruDezeDurudo", {1, 2, 3, 4}));
  EXPECT_EQ(store.load("ViruDezeDurudo"), std::nullopt);
}

}  // namespace
}  // namespace vivi::gtk
