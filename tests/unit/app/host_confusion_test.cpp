// The host-confusion table (tests/unit/host_confusion_cases.h) through the
// app's parser: where it gives an address that stays in the shell, the engine
// loads an in-shell host too. Addresses it cannot parse never reach the rule.

#include <gtest/gtest.h>

#include "app/desktop/desktop_shell.h"
#include "tests/unit/app/shell_fixture.h"

namespace vivi::app {
namespace {

using vivi::testing::HostCase;

// Each case comes from the shared host-confusion table: the address text, whether it should stay
// in the shell, and the host the engine would load.
class HostConfusion : public ::testing::TestWithParam<HostCase> {};

// Only addresses that both parse and pass stayInShell reach the check. For those, the table must
// mark the address as staying. A failure message names the parsed host next to the host the engine
// loads, or "nothing".
TEST_P(HostConfusion, LetsNoOutsideHostStay) {
  const HostCase& c = GetParam();
  // withDomain fills the product domain into the table's text before parsing, as the other rule
  // tests do.
  const std::string text = testing::withDomain(c.text);
  const auto uri = platform::tryParseUri(text);
  if (!uri || !stayInShell(*uri)) return;
  EXPECT_TRUE(c.stays) << text << " stays with host " << uri->host << ", the engine loads "
                       << (c.host ? testing::withDomain(*c.host) : "nothing");
}

// Each table group is its own instantiation, so a failing case is reported under its group's name.
INSTANTIATE_TEST_SUITE_P(UserInformation, HostConfusion, ::testing::ValuesIn(vivi::testing::kHostConfusionUserInformation));
INSTANTIATE_TEST_SUITE_P(Backslashes, HostConfusion, ::testing::ValuesIn(vivi::testing::kHostConfusionBackslashes));
INSTANTIATE_TEST_SUITE_P(NamesAroundTheDomain, HostConfusion,
                         ::testing::ValuesIn(vivi::testing::kHostConfusionNamesAroundTheDomain));
INSTANTIATE_TEST_SUITE_P(LetterCase, HostConfusion, ::testing::ValuesIn(vivi::testing::kHostConfusionLetterCase));
INSTANTIATE_TEST_SUITE_P(UnicodeAndPunycode, HostConfusion,
                         ::testing::ValuesIn(vivi::testing::kHostConfusionUnicodeAndPunycode));
INSTANTIATE_TEST_SUITE_P(PercentEncoding, HostConfusion, ::testing::ValuesIn(vivi::testing::kHostConfusionPercentEncoding));
INSTANTIATE_TEST_SUITE_P(IpAddresses, HostConfusion, ::testing::ValuesIn(vivi::testing::kHostConfusionIpAddresses));
INSTANTIATE_TEST_SUITE_P(Ports, HostConfusion, ::testing::ValuesIn(vivi::testing::kHostConfusionPorts));
INSTANTIATE_TEST_SUITE_P(Whitespace, HostConfusion, ::testing::ValuesIn(vivi::testing::kHostConfusionWhitespace));

}  // namespace
}  // namespace vivi::app
