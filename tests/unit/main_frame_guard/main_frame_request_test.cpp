#include "native/gtk/extension/main_frame_request.h"

#include <gtest/gtest.h>

#include <string>

#include "native/gtk/extension/refusal_address.h"
#include "native/product_domain.h"

namespace vivi::gtk {
namespace {

std::string product(const std::string& rest) { return "https://" + std::string(kProductDomain) + rest; }
std::string api(const std::string& rest) { return "https://api." + std::string(kProductDomain) + rest; }

struct FrameCase {
  const char* name;
  std::string uri;
  std::string pageUri;
  std::optional<std::string> redirectedFrom;
  bool mainFrame;
};

class MainFrameRequest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(MainFrameRequest, IsToldFromThePageAddress) {
  const FrameCase& c = GetParam();
  std::optional<std::string_view> from;
  if (c.redirectedFrom) from = *c.redirectedFrom;
  EXPECT_EQ(isMainFrameRequest({c.uri, c.pageUri, from}), c.mainFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, MainFrameRequest,
    ::testing::Values(
        FrameCase{"PageAddressIsMain", "https://outside.example/a", "https://outside.example/a", std::nullopt, true},
        FrameCase{"OtherAddressIsNot", "https://outside.example/a", product("/home"), std::nullopt, false},
        FrameCase{"FragmentCounts", "https://outside.example/a#f", "https://outside.example/a", std::nullopt, false},
        FrameCase{"RedirectFromPageIsMain", "https://outside.example/b", product("/go"), product("/go"), true},
        FrameCase{"RedirectFromElsewhereIsNot", product("/go"), product("/go"), product("/frame"), false},
        FrameCase{"NoPageAddressIsNot", "", "", std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct AllowCase {
  const char* name;
  std::string uri;
  bool allowed;
};

class WindowAllowsMainFrame : public ::testing::TestWithParam<AllowCase> {};

TEST_P(WindowAllowsMainFrame, FollowsTheWindowsRules) {
  EXPECT_EQ(windowAllowsMainFrame(GetParam().uri), GetParam().allowed) << GetParam().uri;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WindowAllowsMainFrame,
    ::testing::Values(AllowCase{"ProductPage", product("/desktop"), true},
                      AllowCase{"PaymentPage", "https://checkout.stripe.com/pay", true},
                      AllowCase{"BlankPage", "about:blank", true},
                      AllowCase{"DataPage", "data:text/html,hi", true},
                      AllowCase{"OwnBlob", "blob:" + product("/5c1d"), true},
                      AllowCase{"PaymentBlob", "blob:https://checkout.stripe.com/5c1d", true},
                      AllowCase{"OutsideBlob", "blob:https://outside.example/5c1d", false},
                      AllowCase{"OpaqueBlob", "blob:null/5c1d", false},
                      AllowCase{"UnreadableBlob", "blob:" + product(":99999/5c1d"), false},
                      AllowCase{"Empty", "", false},
                      AllowCase{"Unparsable", product(":99999/desktop"), false},
                      AllowCase{"OutsideHost", "https://outside.example/", false},
                      AllowCase{"MailAddress", "mailto:someone@outside.example", false},
                      AllowCase{"CallbackScheme", "rovorovivuz://done?code=1", false},
                      AllowCase{"SignInStart", api("/auth/desktop/start?x=1"), false},
                      AllowCase{"ExitPage", product("/exit"), false},
                      AllowCase{"ExitPageSlash", product("/exit/?a=b"), false},
                      AllowCase{"NotQuiteExit", product("/exits"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuardedRequestUri, RefusesAMainFrameRequestTheWindowWouldNotAllow) {
  const std::string outside = "https://outside.example/a?b=c";
  EXPECT_EQ(guardedRequestUri({outside, outside, std::nullopt}), refusalAddress(outside));
}

TEST(GuardedRequestUri, RefusesARedirectOfTheMainFrameToTheRedirectTarget) {
  const std::string from = product("/go");
  EXPECT_EQ(guardedRequestUri({product("/exit"), from, std::string_view(from)}), refusalAddress(product("/exit")));
}

TEST(GuardedRequestUri, LeavesAllowedAndSubFrameRequestsAlone) {
  EXPECT_EQ(guardedRequestUri({product("/a"), product("/a"), std::nullopt}), std::nullopt);
  EXPECT_EQ(guardedRequestUri({"https://outside.example/", product("/a"), std::nullopt}), std::nullopt);
  EXPECT_EQ(guardedRequestUri({api("/auth/desktop/start"), product("/a"), std::nullopt}), std::nullopt);
  const std::string ownBlob = "blob:" + product("/5c1d");
  EXPECT_EQ(guardedRequestUri({ownBlob, ownBlob, std::nullopt}), std::nullopt);
  EXPECT_EQ(guardedRequestUri({"blob:https://outside.example/5c1d", product("/a"), std::nullopt}), std::nullopt);
}

class HostileMainFrameRequest : public ::testing::TestWithParam<std::string> {};

// None of these may load in the main frame: each is refused, and the refusal
// carries the very address, so the window decides on what the page asked for.
TEST_P(HostileMainFrameRequest, IsRefusedWithItsOwnAddress) {
  const std::string& uri = GetParam();
  const std::optional<std::string> guarded = guardedRequestUri({uri, uri, std::nullopt});
  ASSERT_TRUE(guarded.has_value()) << uri;
  EXPECT_EQ(refusedTarget(*guarded), uri);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, HostileMainFrameRequest,
    ::testing::Values(std::string("https://\xff\xfe/\x00x", 13), "https://[::1", "https://a.example:99999/",
                      "%%%:%", "https://" + std::string(100000, 'a') + ".example/", ":", "https:",
                      "https://user:pass@" + std::string(kProductDomain) + "@outside.example/",
                      product(":99999/desktop"), "https://[" + std::string(kProductDomain) + "/desktop",
                      std::string(kProductDomain) + "/desktop", std::string("https://\0") + "x",
                      "blob:https://outside.example/5c1d", "blob:null/5c1d",
                      "blob:https://" + std::string(kProductDomain) + "@outside.example/5c1d"));

}  // namespace
}  // namespace vivi::gtk
