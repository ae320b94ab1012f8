/*
 * An interface that looks up one key of the application's information dictionary, whose values are
 * text, a number or a flag.
 */
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace vivi::platform {

using InfoValue = std::variant<std::string, double, bool>;

// The application's information dictionary.
class Bundle {
 public:
  virtual ~Bundle() = default;
  virtual std::optional<InfoValue> objectForInfoDictionaryKey(const std::string& key) const = 0;
};

}  // namespace vivi::platform
