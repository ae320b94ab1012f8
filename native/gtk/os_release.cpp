/*
 * Reads the system version from os-release text. versionId picks the VERSION_ID value, and
 * versionFromOsRelease reads up to three dot-separated numbers from it.
 */
#include "native/gtk/os_release.h"

#include <array>
#include <charconv>

namespace vivi::gtk {
namespace {

std::string_view versionId(std::string_view contents) {
  constexpr std::string_view kKey = "VERSION_ID=";
  while (!contents.empty()) {
    const std::size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    contents = end == std::string_view::npos ? std::string_view() : contents.substr(end + 1);
    // Only the first VERSION_ID line counts; every line before it is skipped.
    if (line.substr(0, kKey.size()) != kKey) continue;
    line.remove_prefix(kKey.size());
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    // A matching pair of single or double quotes is stripped, so "22.04" becomes 22.04; a lone
    // quote stays.
    if (line.size() >= 2 && (line.front() == '"' || line.front() == '\'') && line.back() == line.front()) {
      line = line.substr(1, line.size() - 2);
    }
    return line;
  }
  return {};
}

}  // namespace

platform::OperatingSystemVersion versionFromOsRelease(std::string_view contents) {
  const std::string_view text = versionId(contents);
  std::array<int, 3> parts{};
  const char* next = text.data();
  const char* const end = text.data() + text.size();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto [stop, error] = std::from_chars(next, end, parts[i]);
    // A part that does not start with a digit becomes 0 and ends parsing: 12.x gives 12.0.0.
    if (error != std::errc()) {
      parts[i] = 0;
      break;
    }
    // For 22.04, 22 stops at the dot, then 04 reads as 4 and reaches the end, giving 22.4.0.
    if (stop == end || *stop != '.') break;
    next = stop + 1;
  }
  return {parts[0], parts[1], parts[2]};
}

}  // namespace vivi::gtk
