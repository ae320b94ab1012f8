/*
 * Answers the bundle name and short version with fixed strings. infoString reads a key as text,
 * returning an empty string when the key is absent or its value is not a string.
 */
#include "native/gtk/bundle_info.h"

#include <variant>

namespace vivi::gtk {

std::optional<platform::InfoValue> BundleInfo::objectForInfoDictionaryKey(const std::string& key) const {
  if (key == "CFBundleName") return platform::InfoValue{std::string("Vivi World")};
  if (key == "CFBundleShortVersionString") return platform::InfoValue{std::string(VIVI_SHORT_VERSION)};
  return std::nullopt;
}

std::string infoString(const platform::Bundle& bundle, const std::string& key) {
  const auto value = bundle.objectForInfoDictionaryKey(key);
  // A value of another kind gives an empty string, just as a missing key does.
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text != nullptr ? *text : std::string();
}

}  // namespace vivi::gtk
