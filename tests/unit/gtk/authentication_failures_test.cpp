/*
 * Tests AuthenticationFailures, which keeps a retry count per protection space made of host, port,
 * realm and scheme. challenged with false marks a first attempt, resets the count and returns 0.
 * Each retry adds one. succeeded resets the space, so its next refusal counts 1.
 */
#include <gtest/gtest.h>

#include "native/gtk/authentication_failures.h"

namespace vivi::gtk {
namespace {

const ProtectionSpaceKey kPreview{"viviworld.example", 8443, "Vivi Preview", 2};

TEST(AuthenticationFailures, CountRetriesUntilAFirstAttemptOrASuccess) {
  AuthenticationFailures failures;
  // A first attempt gives 0 whatever came before it.
  EXPECT_EQ(failures.challenged(kPreview, false), 0);
  EXPECT_EQ(failures.challenged(kPreview, true), 1);
  EXPECT_EQ(failures.challenged(kPreview, true), 2);
  EXPECT_EQ(failures.challenged(kPreview, true), 3);
  EXPECT_EQ(failures.challenged(kPreview, true), 4);
  // A new first attempt resets the count, even after four retries.
  EXPECT_EQ(failures.challenged(kPreview, false), 0);
  EXPECT_EQ(failures.challenged(kPreview, true), 1);
  failures.succeeded(kPreview);
  // A credential that worked and is refused later starts the count afresh.
  EXPECT_EQ(failures.challenged(kPreview, true), 1);
}

TEST(AuthenticationFailures, KeepOneCountPerProtectionSpace) {
  AuthenticationFailures failures;
  const ProtectionSpaceKey otherPort{kPreview.host, 443, kPreview.realm, kPreview.scheme};
  const ProtectionSpaceKey otherRealm{kPreview.host, kPreview.port, "Studio", kPreview.scheme};
  const ProtectionSpaceKey otherScheme{kPreview.host, kPreview.port, kPreview.realm, 3};
  const ProtectionSpaceKey otherHost{"outside.test", kPreview.port, kPreview.realm, kPreview.scheme};
  failures.challenged(kPreview, false);
  failures.challenged(kPreview, true);
  EXPECT_EQ(failures.challenged(kPreview, true), 2);
  for (const auto& space : {otherPort, otherRealm, otherScheme, otherHost}) {
    // Each space that differs from kPreview in one field starts its own count at 1 and leaves
    // kPreview's count at 2.
    EXPECT_EQ(failures.challenged(space, true), 1);
  }
  failures.succeeded(otherHost);
  // A success in another space leaves kPreview alone, so its count goes from 2 to 3.
  EXPECT_EQ(failures.challenged(kPreview, true), 3);
}

}  // namespace
}  // namespace vivi::gtk
