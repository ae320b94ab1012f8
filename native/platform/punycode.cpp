/*
 * Encodes one label of code points as Punycode. The encoder first copies the ASCII code points. It
 * then inserts the others from smallest to largest, writing each insertion position as a
 * variable-length base-36 number whose digit thresholds follow a bias adapted after every
 * insertion.
 */
#include "native/platform/punycode.h"

#include <algorithm>
#include <cstdint>

namespace vivi::platform {
namespace {

// These are the standard Bootstring parameters for Punycode.
constexpr std::uint32_t kBase = 36;
constexpr std::uint32_t kTMin = 1;
constexpr std::uint32_t kTMax = 26;
constexpr std::uint32_t kSkew = 38;
constexpr std::uint32_t kDamp = 700;
constexpr std::uint32_t kInitialBias = 72;
constexpr std::uint32_t kInitialN = 128;

// Digits 0 to 25 map to "a" to "z", and 26 to 35 map to "0" to "9". For example, 27 gives "1".
char digitFor(std::uint32_t digit) { return static_cast<char>(digit < 26 ? 'a' + digit : '0' + (digit - 26)); }

// Scales delta down and derives the next bias. For example, delta 1000 on the first insertion with
// one point gives 1000/700 = 1, then 1 + 1 = 2. That is below the 455 threshold, so the result is
// 36*2/(2+38) = 1.
std::uint32_t adapted(std::uint32_t delta, std::uint32_t points, bool first) {
  delta = first ? delta / kDamp : delta / 2;
  delta += delta / points;
  std::uint32_t k = 0;
  while (delta > ((kBase - kTMin) * kTMax) / 2) {
    delta /= kBase - kTMin;
    k += kBase;
  }
  return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}

}  // namespace

std::optional<std::string> punycodeEncoded(std::u32string_view label) {
  std::string out;
  for (const char32_t c : label) {
    if (c < 0x80) out.push_back(static_cast<char>(c));
  }
  const auto basic = static_cast<std::uint32_t>(out.size());
  if (basic > 0) out.push_back('-');

  std::uint32_t n = kInitialN;
  std::uint64_t delta = 0;
  std::uint32_t bias = kInitialBias;
  std::uint32_t handled = basic;
  const auto length = static_cast<std::uint32_t>(label.size());
  // Each round handles the smallest code point not below n. The 64-bit delta is checked so that
  // any step past 32 bits gives none.
  while (handled < length) {
    std::uint32_t next = UINT32_MAX;
    for (const char32_t c : label) {
      if (c >= n) next = std::min<std::uint32_t>(next, c);
    }
    delta += std::uint64_t{next - n} * (handled + 1);
    if (delta > UINT32_MAX) return std::nullopt;
    n = next;
    for (const char32_t c : label) {
      if (c < n && ++delta > UINT32_MAX) return std::nullopt;
      if (c != n) continue;
      const auto deltaNow = static_cast<std::uint32_t>(delta);
      std::uint32_t q = deltaNow;
      // Writes delta as digits with thresholds clamped to 1..26. For example, "ü" (252) with no
      // ASCII starts at delta 124. The loop writes "t" (19) and "d" (3), then "a" (0), giving
      // "tda".
      for (std::uint32_t k = kBase;; k += kBase) {
        const std::uint32_t t = k <= bias ? kTMin : (k >= bias + kTMax ? kTMax : k - bias);
        if (q < t) break;
        out.push_back(digitFor(t + (q - t) % (kBase - t)));
        q = (q - t) / (kBase - t);
      }
      out.push_back(digitFor(q));
      // The first insertion damps by 700 rather than halving.
      bias = adapted(deltaNow, handled + 1, handled == basic);
      delta = 0;
      ++handled;
    }
    ++delta;
    ++n;
  }
  return out;
}

}  // namespace vivi::platform
