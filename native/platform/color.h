/*
 * An RGBA color in doubles, opaque black by default, compared field by field.
 */
#pragma once

namespace vivi::platform {

struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;
  friend bool operator==(const Color&, const Color&) = default;

  static Color colorWithRed(double red, double green, double blue, double alpha) {
    return Color{red, green, blue, alpha};
  }
};

}  // namespace vivi::platform
