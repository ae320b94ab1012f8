/*
 * Turns a UTF-8 domain into ASCII in three passes. It decodes the bytes to code points, then drops
 * ignored characters and maps the rest. Last it splits on dots, keeps ASCII labels as they are and
 * writes any other label as "xn--" followed by its Punycode.
 */
#include "native/platform/domain_to_ascii.h"

#include <algorithm>

#include "native/platform/punycode.h"

namespace vivi::platform {
namespace {

// The code points of a UTF-8 text; none for an invalid, overlong or
// surrogate sequence.
std::optional<std::u32string> decodedUtf8(std::string_view bytes) {
  std::u32string out;
  // The lead byte fixes the length; lead bytes that could only start overlong two-byte forms, or
  // values past the last code point, are refused here.
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      length = 1;
      c = lead;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
      length = 2;
      c = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      length = 3;
      c = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      length = 4;
      c = lead & 0x07;
    } else {
      return std::nullopt;
    }
    if (i + length > bytes.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xc0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3f);
    }
    // Overlong three- and four-byte forms and surrogates are refused; a truncated sequence has
    // already failed above.
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff) return std::nullopt;
    out.push_back(c);
    i += length;
  }
  return out;
}

bool isIgnored(char32_t c) {
  return c == 0xad || c == 0x34f || (c >= 0x180b && c <= 0x180d) || c == 0x180f || c == 0x200b || c == 0x2060 ||
         (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff || (c >= 0xe0100 && c <= 0xe01ef);
}

char32_t mapped(char32_t c) {
  // Full-width forms are shifted onto ASCII first, so a full-width capital is also lower-cased by
  // the steps below.
  if (c >= 0xff01 && c <= 0xff5e) c -= 0xfee0;
  if (c == 0x3002 || c == 0xff0e || c == 0xff61) return U'.';
  if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
  if (c >= 0xc0 && c <= 0xde && c != 0xd7) return c + 0x20;
  return c;
}

}  // namespace

std::optional<std::string> domainToAscii(std::string_view utf8) {
  const auto decoded = decodedUtf8(utf8);
  if (!decoded) return std::nullopt;
  std::u32string domain;
  for (const char32_t c : *decoded) {
    // Ignored characters are dropped before the split, so one standing between dots vanishes
    // without leaving a label.
    if (!isIgnored(c)) domain.push_back(mapped(c));
  }

  std::string out;
  std::u32string_view rest(domain);
  while (true) {
    const auto dot = rest.find(U'.');
    const std::u32string_view label = rest.substr(0, dot);
    // An empty label passes as ASCII, so "a..b" and a trailing dot come through unchanged.
    if (std::all_of(label.begin(), label.end(), [](char32_t c) { return c < 0x80; })) {
      for (const char32_t c : label) out.push_back(static_cast<char>(c));
    } else {
      const auto encoded = punycodeEncoded(label);
      if (!encoded) return std::nullopt;
      out += "xn--" + *encoded;
    }
    if (dot == std::u32string_view::npos) return out;
    out.push_back('.');
    rest.remove_prefix(dot + 1);
  }
}

}  // namespace vivi::platform
