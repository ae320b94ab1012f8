#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vivi::gtk::testing {

// What the engine makes of an address a page writes: the address it goes to,
// in its normalised form, and the host it loads (none when it loads no host,
// or refuses the address and keeps its text). Bytes beyond ASCII are handed
// over percent-encoded, which the engine reads as the UTF-8 text they encode.
struct EngineReading {
  std::string uri;
  std::optional<std::string> host;
};

EngineReading engineReading(std::string_view text);

}  // namespace vivi::gtk::testing
