/*
 * Reads and writes frames in a GLib key file that has one group for each autosave name. Every call
 * opens the file afresh, so each save rewrites the whole file and keeps the other groups as read.
 * KeyFile owns the GKeyFile and frees it on every return path.
 */
#include "native/gtk/frame_store.h"

#include <glib.h>

#include <array>
#include <cmath>

namespace vivi::gtk {
namespace {

constexpr std::array<const char*, 4> kKeys = {"x", "y", "width", "height"};
// No screen reaches this far: a frame beyond it was not written by a window.
constexpr int kFarthest = 1'000'000;

struct KeyFile {
  KeyFile() : file(g_key_file_new()) {}
  ~KeyFile() { g_key_file_free(file); }
  KeyFile(const KeyFile&) = delete;
  KeyFile& operator=(const KeyFile&) = delete;

  bool read(const std::string& path) { return g_key_file_load_from_file(file, path.c_str(), G_KEY_FILE_NONE, nullptr); }
  // Drops whatever a failed read left behind.
  void clear() {
    g_key_file_free(file);
    file = g_key_file_new();
  }

  GKeyFile* file;
};

}  // namespace

FrameStore::FrameStore(std::string path) : path_(std::move(path)) {}

FrameStore FrameStore::inUserConfigDirectory() {
  gchar* path = g_build_filename(g_get_user_config_dir(), "vivi-world", "window-frames.ini", nullptr);
  FrameStore store(path);
  g_free(path);
  return store;
}

std::optional<platform::Rect> FrameStore::load(const std::string& name) const {
  KeyFile keys;
  if (!keys.read(path_)) return std::nullopt;
  // The values are held in kKeys order: x, y, width, height.
  std::array<int, 4> values{};
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    GError* error = nullptr;
    // A missing group or key, or a value that is not an integer, sets the error and ends the load
    // with none.
    values[i] = g_key_file_get_integer(keys.file, name.c_str(), kKeys[i], &error);
    if (error != nullptr) {
      g_error_free(error);
      return std::nullopt;
    }
  }
  // A width or height of zero or less cannot be shown, so the frame is rejected.
  if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
  for (const int value : values) {
    if (value < -kFarthest || value > kFarthest) return std::nullopt;
  }
  return platform::Rect{static_cast<double>(values[0]), static_cast<double>(values[1]),
                        static_cast<double>(values[2]), static_cast<double>(values[3])};
}

bool FrameStore::save(const std::string& name, const platform::Rect& frame) const {
  KeyFile keys;
  // A missing or unreadable file starts from an empty key file, dropping anything a failed read
  // parsed.
  if (!keys.read(path_)) keys.clear();
  const std::array<double, 4> values = {frame.x, frame.y, frame.width, frame.height};
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    // Each coordinate is rounded to the nearest integer, with halves rounded away from zero: 10.5
    // becomes 11 and -10.5 becomes -11.
    g_key_file_set_integer(keys.file, name.c_str(), kKeys[i], static_cast<int>(std::lround(values[i])));
  }
  gchar* directory = g_path_get_dirname(path_.c_str());
  // The directory is created with user-only permissions before writing; if that fails, save
  // returns false without writing.
  const bool made = g_mkdir_with_parents(directory, 0700) == 0;
  g_free(directory);
  return made && g_key_file_save_to_file(keys.file, path_.c_str(), nullptr);
}

}  // namespace vivi::gtk
