#include "native/gtk/main_frame_guard.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vivi::gtk {
namespace {

TEST(PrepareGuardedSettings, TurnsOffLinkPreconnectAndNothingElse) {
  WebKitSettings* settings = webkit_settings_new();
  WebKitSettings* untouched = webkit_settings_new();
  prepareGuardedSettings(settings);

  WebKitFeatureList* features = webkit_settings_get_all_features();
  bool found = false;
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    if (std::string_view(webkit_feature_get_identifier(feature)) == "LinkPreconnect") {
      found = true;
      EXPECT_TRUE(webkit_settings_get_feature_enabled(untouched, feature));
      EXPECT_FALSE(webkit_settings_get_feature_enabled(settings, feature));
    } else {
      EXPECT_EQ(webkit_settings_get_feature_enabled(settings, feature),
                webkit_settings_get_feature_enabled(untouched, feature))
          << webkit_feature_get_identifier(feature);
    }
  }
  EXPECT_TRUE(found);
  webkit_feature_list_unref(features);
  g_object_unref(untouched);
  g_object_unref(settings);
}

}  // namespace
}  // namespace vivi::gtk
