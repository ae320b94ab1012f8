#include <gtest/gtest.h>

#include "native/main_frame_route.h"
#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

// An address written with "{d}" for the product domain, and where the window
// sends it.
struct RouteCase {
  const char* text;
  MainFrameRoute route;
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << testing::withDomain(c.text); }

class MainFrameRouteOf : public ::testing::TestWithParam<RouteCase> {};

TEST_P(MainFrameRouteOf, FollowsTheWindowsOrder) {
  const auto url = testing::address(GetParam().text);
  ASSERT_TRUE(url);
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

}  // namespace
}  // namespace vivi
