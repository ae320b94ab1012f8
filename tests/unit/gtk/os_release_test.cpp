/*
 * Checks versionFromOsRelease against os-release contents. Only the VERSION_ID key is read. Its
 * value may have double quotes, single quotes or none, and a carriage return at the end is
 * ignored. Up to three dot-separated parts are read as numbers. Reading stops at the first part
 * that is not a number, and anything missing gives 0.
 */
#include "native/gtk/os_release.h"

#include <gtest/gtest.h>

namespace vivi::gtk {
namespace {

struct OsReleaseCase {
  const char* name;
  const char* contents;
  int major;
  int minor;
  int patch;
};

class OsRelease : public ::testing::TestWithParam<OsReleaseCase> {};

TEST_P(OsRelease, ReadsTheVersionId) {
  const OsReleaseCase& c = GetParam();
  const auto version = versionFromOsRelease(c.contents);
  EXPECT_EQ(version.majorVersion, c.major);
  EXPECT_EQ(version.minorVersion, c.minor);
  EXPECT_EQ(version.patchVersion, c.patch);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OsRelease,
    ::testing::Values(
        OsReleaseCase{"MajorOnly", "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nID=debian\n", 12, 0, 0},
        OsReleaseCase{"MajorAndMinor", "VERSION_ID=\"12.5\"\n", 12, 5, 0},
        OsReleaseCase{"LeadingZeroMinor", "VERSION_ID=22.04\n", 22, 4, 0},
        OsReleaseCase{"ThreeParts", "VERSION_ID='3.19.1'\n", 3, 19, 1},
        OsReleaseCase{"CarriageReturn", "VERSION_ID=\"40\"\r\n", 40, 0, 0},
        OsReleaseCase{"RollingReleaseDate", "VERSION_ID=20240101\n", 20240101, 0, 0},
        OsReleaseCase{"OtherKeysAreNotTaken", "VERSION=\"12 (bookworm)\"\nVERSION_CODENAME=bookworm\n", 0, 0, 0},
        OsReleaseCase{"NotANumber", "VERSION_ID=\"sid\"\n", 0, 0, 0},
        OsReleaseCase{"Empty", "", 0, 0, 0},
        OsReleaseCase{"StopsAtTheFirstBadPart", "VERSION_ID=\"7.x.3\"\n", 7, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vivi::gtk
