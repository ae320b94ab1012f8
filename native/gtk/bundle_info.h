#pragma once

#include <string>

#include "native/platform/bundle.h"

namespace vivi::gtk {

// The application's information dictionary, fixed when it is built.
class BundleInfo final : public platform::Bundle {
 public:
  std::optional<platform::InfoValue> objectForInfoDictionaryKey(const std::string& key) const override;
};

// The text under the key; empty when there is none or it is no text.
std::string infoString(const platform::Bundle& bundle, const std::string& key);

}  // namespace vivi::gtk
