/*
 * Parses numeric hosts and writes them back out in one form. endsInNumber tells whether a host's
 * last label is a decimal or hex number, and so whether it should be read as IPv4. ipv4Serialised
 * accepts up to four decimal, octal or hex parts and writes the dotted-quad form. ipv6Serialised
 * reads colon groups with at most one "::" and an optional dotted IPv4 tail, then writes
 * lower-case hex with the longest zero run compressed. Each returns none on malformed input.
 */
#include "native/platform/ip_address.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "native/platform/percent_encoding.h"

namespace vivi::platform {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto at = text.find(separator);
    // A text without the separator yields one part, so the result is never empty.
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// The labels of a host, a single empty label after a trailing dot dropped.
std::vector<std::string_view> labelsOf(std::string_view host) {
  auto labels = split(host, '.');
  if (labels.size() > 1 && labels.back().empty()) labels.pop_back();
  return labels;
}

// One part of an IPv4 host; none when it is no number. Values beyond 32 bits
// are held at 2^32, which no part may reach.
std::optional<std::uint64_t> ipv4Number(std::string_view part) {
  if (part.empty()) return std::nullopt;
  unsigned radix = 10;
  // "0x" alone reads as 0, and a leading zero makes the rest octal: "010" is 8 and "08" fails.
  if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
    radix = 16;
    part.remove_prefix(2);
  } else if (part.size() >= 2 && part[0] == '0') {
    radix = 8;
    part.remove_prefix(1);
  }
  std::uint64_t value = 0;
  for (const char c : part) {
    const int digit = hexDigitValue(c);
    if (digit < 0 || static_cast<unsigned>(digit) >= radix) return std::nullopt;
    // Holding at 2^32 keeps value * radix far inside 64 bits.
    value = std::min<std::uint64_t>(value * radix + static_cast<unsigned>(digit), std::uint64_t{1} << 32);
  }
  return value;
}

}  // namespace

bool endsInNumber(std::string_view host) {
  const std::string_view last = labelsOf(host).back();
  if (!last.empty() && std::all_of(last.begin(), last.end(), isDigit)) return true;
  if (last.size() < 2 || last[0] != '0' || (last[1] != 'x' && last[1] != 'X')) return false;
  const std::string_view digits = last.substr(2);
  return std::all_of(digits.begin(), digits.end(), [](char c) { return hexDigitValue(c) >= 0; });
}

std::optional<std::string> ipv4Serialised(std::string_view host) {
  const auto parts = labelsOf(host);
  if (parts.size() > 4) return std::nullopt;
  std::vector<std::uint64_t> numbers;
  for (const auto part : parts) {
    const auto number = ipv4Number(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return std::nullopt;
  }
  // The last part fills the bytes the others leave. With three parts, "192.168.1" gives [192, 168,
  // 1], the last must stay below 2^16, and the address prints as 192.168.0.1.
  const std::size_t restBytes = 5 - numbers.size();
  if (numbers.back() >= (std::uint64_t{1} << (8 * restBytes))) return std::nullopt;
  std::uint64_t address = numbers.back();
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) address += numbers[i] << (8 * (3 - i));

  std::string out;
  for (int shift = 24; shift >= 0; shift -= 8) {
    if (!out.empty()) out.push_back('.');
    out += std::to_string((address >> shift) & 0xff);
  }
  return out;
}

std::optional<std::string> ipv6Serialised(std::string_view input) {
  std::array<std::uint16_t, 8> pieces{};
  std::size_t pieceIndex = 0;
  std::optional<std::size_t> compress;
  std::size_t i = 0;
  const auto at = [&input](std::size_t index) { return index < input.size() ? input[index] : '\0'; };

  if (at(0) == ':') {
    if (at(1) != ':') return std::nullopt;
    i = 2;
    // A lone leading colon fails, while "::" sets the compression point.
    compress = ++pieceIndex;
  }
  while (i < input.size()) {
    if (pieceIndex == 8) return std::nullopt;
    if (input[i] == ':') {
      if (compress) return std::nullopt;
      ++i;
      compress = ++pieceIndex;
      continue;
    }
    unsigned value = 0;
    std::size_t length = 0;
    // At most four hex digits make a piece; a fifth then fails below as an unexpected character.
    while (length < 4 && hexDigitValue(at(i)) >= 0) {
      value = value * 16 + static_cast<unsigned>(hexDigitValue(input[i]));
      ++i;
      ++length;
    }
    if (at(i) == '.') {
      if (length == 0 || pieceIndex > 6) return std::nullopt;
      // Steps back over the digits just read so they are read again as the first decimal number of
      // an IPv4 tail, which needs two free pieces.
      i -= length;
      std::size_t numbersSeen = 0;
      while (i < input.size()) {
        std::optional<unsigned> ipv4Piece;
        if (numbersSeen > 0) {
          if (input[i] != '.' || numbersSeen >= 4) return std::nullopt;
          ++i;
        }
        if (!isDigit(at(i))) return std::nullopt;
        while (isDigit(at(i))) {
          const auto digit = static_cast<unsigned>(input[i] - '0');
          if (!ipv4Piece) {
            ipv4Piece = digit;
          } else if (*ipv4Piece == 0) {
            return std::nullopt;
          } else {
            ipv4Piece = *ipv4Piece * 10 + digit;
          }
          if (*ipv4Piece > 255) return std::nullopt;
          ++i;
        }
        // Each pair of numbers shares one piece, so 1.2 becomes 0x0102.
        pieces[pieceIndex] = static_cast<std::uint16_t>(pieces[pieceIndex] * 0x100 + *ipv4Piece);
        ++numbersSeen;
        if (numbersSeen == 2 || numbersSeen == 4) ++pieceIndex;
      }
      if (numbersSeen != 4) return std::nullopt;
      break;
    }
    if (at(i) == ':') {
      ++i;
      // A colon may not end the address.
      if (i == input.size()) return std::nullopt;
    } else if (i < input.size()) {
      return std::nullopt;
    }
    pieces[pieceIndex] = static_cast<std::uint16_t>(value);
    ++pieceIndex;
  }
  if (compress) {
    // Moves the pieces after the "::" to the end. "1::2" fills [1, 0, 2] with compression at 2,
    // and one swap carries the 2 to piece 7.
    std::size_t swaps = pieceIndex - *compress;
    pieceIndex = 7;
    while (pieceIndex != 0 && swaps > 0) {
      std::swap(pieces[pieceIndex], pieces[*compress + swaps - 1]);
      --pieceIndex;
      --swaps;
    }
  } else if (pieceIndex != 8) {
    return std::nullopt;
  }

  std::optional<std::size_t> runStart;
  // Starting at 1 means only runs of two or more zeros compress, and the strict comparison keeps
  // the first of equal runs.
  std::size_t runLength = 1;
  for (std::size_t start = 0; start < 8;) {
    std::size_t end = start;
    while (end < 8 && pieces[end] == 0) ++end;
    if (end - start > runLength) {
      runStart = start;
      runLength = end - start;
    }
    start = end == start ? start + 1 : end;
  }

  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t index = 0; index < 8; ++index) {
    if (runStart && index == *runStart) {
      // At index 0 the run writes both colons; elsewhere the previous piece already wrote one, so
      // [1, 0, 0, 0, 0, 0, 0, 2] gives "1::2".
      out += index == 0 ? "::" : ":";
      index += runLength - 1;
      continue;
    }
    std::string piece;
    for (int shift = 12; shift >= 0; shift -= 4) {
      const unsigned nibble = (pieces[index] >> shift) & 0xf;
      // Leading zeros are dropped, but the last nibble always prints, so a zero piece is "0".
      if (!piece.empty() || nibble != 0 || shift == 0) piece.push_back(kHex[nibble]);
    }
    out += piece;
    if (index != 7) out.push_back(':');
  }
  return out;
}

}  // namespace vivi::platform
