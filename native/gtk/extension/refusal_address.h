#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vivi::gtk {

// A main-frame request that the guard stops is sent to an address of this
// scheme instead. The application answers every request of the scheme with an
// error, so the page stays as it was and the failed load names the target.
inline constexpr std::string_view kRefusalScheme = "vivi-refused";

// The refusal address that carries a target: the scheme, a colon and the
// target with every byte outside the unreserved set percent-encoded.
std::string refusalAddress(std::string_view target);

// The target a refusal address carries; none for any other address and for a
// refusal address that this encoding cannot have made.
std::optional<std::string> refusedTarget(std::string_view address);

}  // namespace vivi::gtk
