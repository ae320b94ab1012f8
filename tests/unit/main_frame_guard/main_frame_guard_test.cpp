#include "native/gtk/main_frame_guard.h"

#include <gtest/gtest.h>

#include <string>

#include "native/gtk/extension/refusal_address.h"

namespace vivi::gtk {
namespace {

TEST(RefusedMainFrameTarget, ReadsTheTargetOfARefusalAddressOnly) {
  const std::string target = "https://outside.example/a?b=c#d";
  EXPECT_EQ(refusedMainFrameTarget(refusalAddress(target).c_str()), target);
  EXPECT_EQ(refusedMainFrameTarget("https://outside.example/a"), std::nullopt);
  EXPECT_EQ(refusedMainFrameTarget("vivi-refused:%zz"), std::nullopt);
  EXPECT_EQ(refusedMainFrameTarget(nullptr), std::nullopt);
}

}  // namespace
}  // namespace vivi::gtk
