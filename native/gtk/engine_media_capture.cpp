/*
 * Maps a request's flags to a capture type. For example, audio and video give CameraAndMicrophone,
 * while any display request gives none.
 */
#include "native/gtk/engine_media_capture.h"

namespace vivi::gtk {

std::optional<platform::MediaCaptureType> mediaCaptureTypeOf(bool audio, bool video, bool display) {
  if (display || (!audio && !video)) return std::nullopt;
  if (audio && video) return platform::MediaCaptureType::CameraAndMicrophone;
  return video ? platform::MediaCaptureType::Camera : platform::MediaCaptureType::Microphone;
}

}  // namespace vivi::gtk
