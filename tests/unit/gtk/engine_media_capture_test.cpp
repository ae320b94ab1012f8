#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "native/gtk/engine_media_capture.h"

namespace vivi::gtk {
namespace {

using platform::MediaCaptureType;

struct DeviceCase {
  const char* name;
  bool audio;
  bool video;
  bool display;
  std::optional<MediaCaptureType> type;
};

class CaptureRequests : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(CaptureRequests, AskTheWindowOnlyAboutTheCameraAndTheMicrophone) {
  EXPECT_EQ(mediaCaptureTypeOf(GetParam().audio, GetParam().video, GetParam().display), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, CaptureRequests,
    ::testing::Values(DeviceCase{"Camera", false, true, false, MediaCaptureType::Camera},
                      DeviceCase{"Microphone", true, false, false, MediaCaptureType::Microphone},
                      DeviceCase{"Both", true, true, false, MediaCaptureType::CameraAndMicrophone},
                      DeviceCase{"Screen", false, false, true, std::nullopt},
                      DeviceCase{"ScreenWithItsSound", true, false, true, std::nullopt},
                      DeviceCase{"Nothing", false, false, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vivi::gtk
