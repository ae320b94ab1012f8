#include "native/gtk/extension/refusal_address.h"

#include <gtest/gtest.h>

#include <string>

namespace vivi::gtk {
namespace {

class RefusalAddressRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusalAddressRoundTrip, CarriesTheTargetUnchanged) {
  const std::string address = refusalAddress(GetParam());
  EXPECT_EQ(address.rfind("vivi-refused:", 0), 0u) << address;
  EXPECT_EQ(refusedTarget(address), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RefusalAddressRoundTrip,
    ::testing::Values("https://outside.example/path?q=1&r=%2F#frag", "mailto:someone@outside.example",
                      "https://viviworld.example/exit", "vivi-refused:https%3A%2F%2Fnested.example",
                      "https://outside.example/caf\xc3\xa9 space", std::string("a\0b", 3), "x"));

TEST(RefusalAddress, EncodesEveryReservedByte) {
  EXPECT_EQ(refusalAddress("https://a.example/p?q#f"), "vivi-refused:https%3A%2F%2Fa.example%2Fp%3Fq%23f");
}

class NotARefusalAddress : public ::testing::TestWithParam<std::string> {};

TEST_P(NotARefusalAddress, CarriesNoTarget) { EXPECT_EQ(refusedTarget(GetParam()), std::nullopt); }

INSTANTIATE_TEST_SUITE_P(
    Addresses, NotARefusalAddress,
    ::testing::Values("", "vivi-refused", "vivi-refused:", "https://outside.example/",
                      "vivi-refusedx:abc", "VIVI-REFUSED:abc", "about:blank", "vivi-refused:%zz",
                      "vivi-refused:abc%4", "vivi-refused:abc%", "vivi-refused:a b", "vivi-refused:a/b",
                      "vivi-refused:https://outside.example/"));

}  // namespace
}  // namespace vivi::gtk
