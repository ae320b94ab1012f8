#pragma once

#include <optional>
#include <string>

#include "native/platform/geometry.h"

namespace vivi::gtk {

// Window frames saved under their autosave names in a key file: one group a
// name, with the keys x, y, width and height.
class FrameStore {
 public:
  explicit FrameStore(std::string path);
  // The user's configuration directory/vivi-world/window-frames.ini.
  static FrameStore inUserConfigDirectory();

  // The frame saved under the name; none when there is none, or when the
  // file cannot be read or holds no whole frame for it, or one no screen
  // could show (an empty size, a coordinate beyond a million pixels).
  std::optional<platform::Rect> load(const std::string& name) const;
  // Saves the frame under the name, keeping the other names' frames; a file
  // that cannot be read is replaced. False when the file cannot be written.
  bool save(const std::string& name, const platform::Rect& frame) const;

 private:
  std::string path_;
};

}  // namespace vivi::gtk
