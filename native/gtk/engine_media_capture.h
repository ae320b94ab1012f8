#pragma once

#include <optional>

#include "native/platform/media_capture.h"

namespace vivi::gtk {

// What a request for capture devices wants, in the platform's terms: the
// camera, the microphone or both. None for a request the window is not asked
// about (the screen, or no device at all), which the engine keeps to itself.
std::optional<platform::MediaCaptureType> mediaCaptureTypeOf(bool audio, bool video, bool display);

}  // namespace vivi::gtk
