/*
 * Tests webHost, which turns the raw host of an address into the form the web engine loads, or
 * nullopt when there is none. It also tests the Punycode encoder used for non-ASCII names. Domain
 * cases cover percent-decoding, lower-casing, characters let through or refused, and mapping to
 * ASCII. IPv4 cases cover hex, octal and short forms rewritten as four decimal parts, and IPv6
 * cases cover the compressed form written back. A separate test checks that an overlong label is
 * refused, both directly and through domainToAscii.
 */
#include "native/platform/url_host.h"

#include <gtest/gtest.h>

#include "native/platform/domain_to_ascii.h"
#include "native/platform/punycode.h"

namespace vivi {
namespace {

// host is the expected result, and nullopt means the raw host is refused.
struct HostCase {
  const char* raw;
  std::optional<std::string> host;
};

// Lets gtest name a failing case by its raw host.
void PrintTo(const HostCase& c, std::ostream* os) { *os << c.raw; }

class WebHost : public ::testing::TestWithParam<HostCase> {};

TEST_P(WebHost, IsTheHostTheEngineLoads) { EXPECT_EQ(platform::webHost(GetParam().raw), GetParam().host); }

// Escapes are decoded before any check, so %41 becomes A and then a. An escape that decodes to
// '%', a control byte, or bytes that are not valid UTF-8 (a bad sequence, a surrogate, an overlong
// form) are refused. So are an empty host, a lone soft hyphen that maps to nothing, a space, '<',
// '^' and '|'. Punctuation such as _ ~ $ & and empty labels pass, upper-case non-ASCII is folded
// before encoding, and full-width letters map to plain ASCII.
INSTANTIATE_TEST_SUITE_P(Domains, WebHost,
                         ::testing::Values(HostCase{"Api.Example.TEST", "api.example.test"},
                                           HostCase{"%41PI.example", "api.example"}, HostCase{"a%2Eb", "a.b"},
                                           HostCase{"a_b~c$d&e(f)g+h,i;j=k!*'\"{}`", "a_b~c$d&e(f)g+h,i;j=k!*'\"{}`"},
                                           HostCase{"a..b.", "a..b."}, HostCase{"", std::nullopt},
                                           HostCase{"%zz", std::nullopt}, HostCase{"a%25b", std::nullopt},
                                           HostCase{"\u00ad", std::nullopt}, HostCase{"a b", std::nullopt},
                                           HostCase{"a<b", std::nullopt}, HostCase{"a^b", std::nullopt},
                                           HostCase{"a|b", std::nullopt}, HostCase{"a%7Fb", std::nullopt},
                                           HostCase{"%C3%28", std::nullopt}, HostCase{"%ED%A0%80", std::nullopt},
                                           HostCase{"%C0%AE", std::nullopt},
                                           HostCase{"m\u00fcnchen.example", "xn--mnchen-3ya.example"},
                                           HostCase{"M\u00dcNCHEN.example", "xn--mnchen-3ya.example"},
                                           HostCase{"\uff4d\uff55\uff4e\uff49\uff43\uff48.example", "munich.example"}));

INSTANTIATE_TEST_SUITE_P(Ipv4, WebHost,
                         ::testing::Values(HostCase{"1.2.3.4", "1.2.3.4"}, HostCase{"0x7f.1", "127.0.0.1"},
                                           HostCase{"017700000001", "127.0.0.1"}, HostCase{"0x", "0.0.0.0"},
                                           HostCase{"1.2.3.4.", "1.2.3.4"}, HostCase{"4294967295", "255.255.255.255"},
                                           HostCase{"1.0xffffff", "1.255.255.255"},
                                           HostCase{"4294967296", std::nullopt}, HostCase{"256.1.1.1", std::nullopt},
                                           HostCase{"1.2.3.4.5", std::nullopt}, HostCase{"1.2.3.09", std::nullopt},
                                           HostCase{"1.0x1000000", std::nullopt}, HostCase{"example.1", std::nullopt},
                                           HostCase{"example.0x", std::nullopt}, HostCase{"1.example", "1.example"}));

// The longest run of zero groups is compressed, and the first run wins a tie; a single zero group
// is written as 0. Hex is lower-cased without leading zeros, and an IPv4 tail becomes two groups,
// so 192.168 becomes c0a8. Refused cases are more than eight groups, two '::', a lone edge colon,
// groups of five digits, incomplete or bad IPv4 tails, non-hex digits, empty brackets and a
// missing ']'.
INSTANTIATE_TEST_SUITE_P(
    Ipv6, WebHost,
    ::testing::Values(HostCase{"[::1]", "[::1]"}, HostCase{"[0:0:0:0:0:0:0:1]", "[::1]"}, HostCase{"[::]", "[::]"},
                      HostCase{"[1::]", "[1::]"}, HostCase{"[1:0:0:2:0:0:0:3]", "[1:0:0:2::3]"},
                      HostCase{"[1:0:0:0:2:0:0:3]", "[1::2:0:0:3]"}, HostCase{"[1:0:0:2:0:0:3:4]", "[1::2:0:0:3:4]"},
                      HostCase{"[0:0:1:0:0:0:0:0]", "[0:0:1::]"}, HostCase{"[1:2:3:4:5:6:7::]", "[1:2:3:4:5:6:7:0]"},
                      HostCase{"[::1:2:3:4:5:6:7]", "[0:1:2:3:4:5:6:7]"},
                      HostCase{"[ABCD:EF01::0001]", "[abcd:ef01::1]"},
                      HostCase{"[::ffff:192.168.0.1]", "[::ffff:c0a8:1]"},
                      HostCase{"[1:2:3:4:5:6:7:8]", "[1:2:3:4:5:6:7:8]"}, HostCase{"[1:2:3:4:5:6:7:8:9]", std::nullopt},
                      HostCase{"[::1:2:3:4:5:6:7:8]", std::nullopt}, HostCase{"[1::2::3]", std::nullopt},
                      HostCase{"[:1]", std::nullopt}, HostCase{"[1:]", std::nullopt},
                      HostCase{"[12345::]", std::nullopt}, HostCase{"[::1.2.3]", std::nullopt},
                      HostCase{"[::1.2.3.04]", std::nullopt}, HostCase{"[::256.0.0.1]", std::nullopt},
                      HostCase{"[g::]", std::nullopt}, HostCase{"[]", std::nullopt}, HostCase{"[::1", std::nullopt},
                      HostCase{"[", std::nullopt}));

// encoded is the expected output without any xn-- prefix.
struct PunycodeCase {
  std::u32string label;
  std::string encoded;
};

class Punycode : public ::testing::TestWithParam<PunycodeCase> {};

TEST_P(Punycode, EncodesTheLabel) { EXPECT_EQ(platform::punycodeEncoded(GetParam().label), GetParam().encoded); }

// Basic code points are copied first and followed by '-' whenever any exist, even with nothing
// after them, so abc gives abc-. A label with no basic code points has no '-'.
INSTANTIATE_TEST_SUITE_P(
    Cases, Punycode,
    ::testing::Values(PunycodeCase{U"m\u00fcnchen", "mnchen-3ya"}, PunycodeCase{U"\u65e5\u672c\u8a9e", "wgv71a119e"},
                      PunycodeCase{U"\U0001f600", "e28h"}, PunycodeCase{U"fa\u00df", "fa-hia"},
                      PunycodeCase{U"\u0644\u064a\u0647\u0645\u0627\u0628\u062a\u0643\u0644\u0645\u0648\u0634"
                                   U"\u0639\u0631\u0628\u064a\u061f",
                                   "egbpdaj6bu4bxfgehfvwxn"},
                      PunycodeCase{U"3\u5e74B\u7d44\u91d1\u516b\u5148\u751f", "3B-ww4c5e180e575a65lsy2b"},
                      PunycodeCase{U"abc", "abc-"}));

// 5000 basic characters followed by U+10FFFF make the first delta about (0x10FFFF - 0x80) * 5001,
// roughly 5.57e9, which is past 2^32. Encoding returns nullopt, and domainToAscii passes on the
// same refusal for the UTF-8 form.
TEST(PunycodeLimits, RefuseALabelBeyondThe32BitArithmetic) {
  std::u32string label(5000, U'a');
  label.push_back(U'\U0010ffff');
  EXPECT_EQ(platform::punycodeEncoded(label), std::nullopt);
  std::string utf8(5000, 'a');
  utf8 += "\xf4\x8f\xbf\xbf";
  EXPECT_EQ(platform::domainToAscii(utf8), std::nullopt);
}

}  // namespace
}  // namespace vivi
