#pragma once

#include <cstddef>

namespace vivi::bench {

// Addresses in the mixed corpus, and in each corpus of a single kind.
inline constexpr std::size_t kCorpusSize = 4096;
inline constexpr std::size_t kAddressesPerKind = 1024;

}  // namespace vivi::bench
