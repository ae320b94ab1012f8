/*
 * Tests the studio page's permission handler against a table of requested resource sets. Only a
 * request for the microphone alone is granted. Camera, camera with microphone, and an empty set
 * are denied. Each request must leave exactly one answer and nothing else in the log, so no dialog
 * is shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/app_studio/studio_fixture.h"

namespace vivi::app {
namespace {

using platform::PermissionResourceType;
using ::testing::ElementsAre;

struct PermissionCase {
  const char* name;
  std::set<PermissionResourceType> types;
  const char* answer;
};

class StudioPermission : public testing::StudioFixture, public ::testing::TestWithParam<PermissionCase> {
 protected:
  StudioPermission() {
    setUpPage("https://viviworld.example/studio");
    // Clearing the set-up entries leaves the answer as the only entry.
    log.clear();
  }
};

TEST_P(StudioPermission, AnswersOnceAndShowsNothing) {
  // Calls the permission handler the platform double received, with a fresh request double per
  // case.
  requestPermission(GetParam().types);

  EXPECT_THAT(log, ElementsAre(GetParam().answer));
}

INSTANTIATE_TEST_SUITE_P(
    Table, StudioPermission,
    ::testing::Values(PermissionCase{"MicrophoneAloneIsGranted", {PermissionResourceType::microphone}, "permission.grant"},
                      PermissionCase{"CameraAloneIsDenied", {PermissionResourceType::camera}, "permission.deny"},
                      PermissionCase{"CameraWithMicrophoneIsDenied",
                                     {PermissionResourceType::camera, PermissionResourceType::microphone},
                                     "permission.deny"},
                      PermissionCase{"NeitherIsDenied", {}, "permission.deny"}),
    [](const ::testing::TestParamInfo<PermissionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vivi::app
