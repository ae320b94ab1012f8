/*
 * Checks mainFrameRoute, which sorts a parsed main-frame address into one MainFrameRoute value,
 * and blobOrigin, which takes out the address that a blob: URL carries. Each RouteCase text is
 * expanded with withDomain and parsed, and a text that fails to parse stops that case. The address
 * table shows the order of the tests: sign-in start, then the exit page, then the in-shell rule,
 * and Workspace for everything else. The blob table shows that a blob: address is routed by the
 * origin inside it, and never to Home.
 */
#include <gtest/gtest.h>

#include "native/main_frame_route.h"
#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

// An address written with "{d}" for the product domain, and where the window
// sends it.
struct RouteCase {
  // Raw address with the "{d}" placeholder, expanded only when the case runs or is printed.
  const char* text;
  // The route that mainFrameRoute must return for the parsed address.
  MainFrameRoute route;
};

// Names a failing case by its expanded address, since googletest cannot print the struct by
// itself.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << testing::withDomain(c.text); }

class MainFrameRouteOf : public ::testing::TestWithParam<RouteCase> {};

TEST_P(MainFrameRouteOf, FollowsTheWindowsOrder) {
  const auto url = testing::address(GetParam().text);
  ASSERT_TRUE(url);
  // A rovorovivuz sign-in address still gets SystemSignIn because the sign-in rule ignores the
  // scheme, while "/auth/desktop/start/x" falls through to Window since it only passes the
  // in-shell rule.
  EXPECT_EQ(mainFrameRoute(*url), GetParam().route);
}

// The sign-in start address and the exit page stay as well: they are tested
// before the in-shell rule, which would let them load.
INSTANTIATE_TEST_SUITE_P(
    Addresses, MainFrameRouteOf,
    ::testing::Values(RouteCase{"https://api.{d}/auth/desktop/start?x=1", MainFrameRoute::SystemSignIn},
                      RouteCase{"http://API.{d}:8443/auth/desktop/start", MainFrameRoute::SystemSignIn},
                      RouteCase{"https://{d}/exit", MainFrameRoute::Home},
                      RouteCase{"https://api.{d}/exit/", MainFrameRoute::Home},
                      RouteCase{"https://{d}/desktop", MainFrameRoute::Window},
                      RouteCase{"https://api.{d}/auth/desktop/start/x", MainFrameRoute::Window},
                      RouteCase{"about:blank", MainFrameRoute::Window},
                      RouteCase{"https://outside.example/exit", MainFrameRoute::Workspace},
                      RouteCase{"mailto:someone@{d}", MainFrameRoute::Workspace},
                      RouteCase{"rovorovivuz://api.{d}/auth/desktop/start", MainFrameRoute::SystemSignIn}));

// A blob: address shows in the window only when the origin it carries is a
// web origin that stays; any other one goes nowhere, the browser included.
INSTANTIATE_TEST_SUITE_P(
    Blobs, MainFrameRouteOf,
    ::testing::Values(RouteCase{"blob:https://{d}/5c1d", MainFrameRoute::Window},
                      RouteCase{"blob:http://www.{d}:8443/5c1d#part", MainFrameRoute::Window},
                      RouteCase{"BLOB:https://checkout.stripe.com/5c1d", MainFrameRoute::Window},
                      RouteCase{"blob:https://accounts.google.com/5c1d", MainFrameRoute::Window},
                      RouteCase{"blob:https://{d}/exit", MainFrameRoute::Window},
                      RouteCase{"blob:https://outside.example/5c1d", MainFrameRoute::Refused},
                      RouteCase{"blob:https://outside.example/5c1d?https://{d}/", MainFrameRoute::Refused},
                      RouteCase{"blob:https://{d}.outside.example/5c1d", MainFrameRoute::Refused},
                      RouteCase{"blob:https://{d}@outside.example/5c1d", MainFrameRoute::Refused},
                      RouteCase{"blob:https://outside.example\\@{d}/5c1d", MainFrameRoute::Refused},
                      RouteCase{"blob:null/5c1d", MainFrameRoute::Refused},
                      RouteCase{"blob:about:blank", MainFrameRoute::Refused},
                      RouteCase{"blob:data:text/html,x", MainFrameRoute::Refused},
                      RouteCase{"blob:blob:https://{d}/5c1d", MainFrameRoute::Refused},
                      RouteCase{"blob:file:///{d}/5c1d", MainFrameRoute::Refused},
                      RouteCase{"blob:rovorovivuz://{d}/5c1d", MainFrameRoute::Refused},
                      RouteCase{"blob:https:///5c1d", MainFrameRoute::Refused},
                      RouteCase{"blob:{d}/5c1d", MainFrameRoute::Refused},
                      RouteCase{"blob:", MainFrameRoute::Refused}));

// The origin keeps the scheme, host, port and path of the inner address but drops its query and
// fragment.
TEST(BlobOrigin, IsTheAddressAfterTheSchemeAndOnlyForBlobs) {
  EXPECT_EQ(blobOrigin(*testing::address("blob:https://{d}:8443/5c1d?q#f")), testing::address("https://{d}:8443/5c1d"));
  // An address whose scheme is not blob has no origin at all, even on the product domain.
  EXPECT_EQ(blobOrigin(*testing::address("https://{d}/5c1d")), std::nullopt);
  // A bare "blob:" parses but carries nothing after the scheme, so no origin comes out.
  EXPECT_EQ(blobOrigin(*testing::address("blob:")), std::nullopt);
}

}  // namespace
}  // namespace vivi
