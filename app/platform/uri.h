#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vivi::app::platform {

// An RFC 3986 URI reference as the parser gives it: the scheme and the host in
// lower case, the path with its letter case kept, and the whole reference
// written out again.
struct Uri {
  std::string scheme;
  std::string host;
  std::string path;
  std::string text;
};

// The lenient parse: no Uri, instead of an error, when text is not a URI
// reference. The empty text is a valid, empty reference.
std::optional<Uri> tryParseUri(std::string_view text);

}  // namespace vivi::app::platform
