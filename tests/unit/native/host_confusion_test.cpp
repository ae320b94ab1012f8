// The host-confusion table (tests/unit/host_confusion_cases.h) through the
// window's own URL type: it sees the host the engine loads.

#include <gtest/gtest.h>

#include "native/main_window.h"
#include "native/product_domain.h"
#include "tests/unit/host_confusion_cases.h"
#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

std::string confusable(std::string_view text) { return testing::confusable(text, kProductDomain); }

using testing::HostCase;

class HostConfusion : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostConfusion, SeesTheHostTheEngineLoads) {
  const HostCase& c = GetParam();
  const auto url = platform::Url::parse(confusable(c.text));
  if (!c.host) {
    EXPECT_FALSE(url && url->host()) << "host " << *url->host();
    if (url) {
      EXPECT_FALSE(MainWindow::stays(*url));
    }
    return;
  }
  ASSERT_TRUE(url);
  EXPECT_EQ(url->host(), confusable(*c.host));
  EXPECT_EQ(MainWindow::stays(*url), c.stays);
}

INSTANTIATE_TEST_SUITE_P(UserInformation, HostConfusion, ::testing::ValuesIn(testing::kHostConfusionUserInformation));

INSTANTIATE_TEST_SUITE_P(Backslashes, HostConfusion, ::testing::ValuesIn(testing::kHostConfusionBackslashes));

INSTANTIATE_TEST_SUITE_P(NamesAroundTheDomain, HostConfusion, ::testing::ValuesIn(testing::kHostConfusionNamesAroundTheDomain));

INSTANTIATE_TEST_SUITE_P(LetterCase, HostConfusion, ::testing::ValuesIn(testing::kHostConfusionLetterCase));

INSTANTIATE_TEST_SUITE_P(UnicodeAndPunycode, HostConfusion, ::testing::ValuesIn(testing::kHostConfusionUnicodeAndPunycode));

INSTANTIATE_TEST_SUITE_P(PercentEncoding, HostConfusion, ::testing::ValuesIn(testing::kHostConfusionPercentEncoding));

INSTANTIATE_TEST_SUITE_P(IpAddresses, HostConfusion, ::testing::ValuesIn(testing::kHostConfusionIpAddresses));

INSTANTIATE_TEST_SUITE_P(Ports, HostConfusion, ::testing::ValuesIn(testing::kHostConfusionPorts));

INSTANTIATE_TEST_SUITE_P(Whitespace, HostConfusion, ::testing::ValuesIn(testing::kHostConfusionWhitespace));

}  // namespace
}  // namespace vivi
