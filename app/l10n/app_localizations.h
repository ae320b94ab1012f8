#pragma once

#include <optional>
#include <string>

#include "app/platform/screen_context.h"

namespace vivi::app {

// The app's texts in the user's language. The app speaks English and
// Simplified Chinese; any other language gets the English texts.
class AppLocalizations final {
 public:
  // The texts for the language of the context's locale; none when the
  // context's translation tables lack that language's table or one of its
  // texts.
  static std::optional<AppLocalizations> of(const platform::ScreenContext& context);

  // The studio page's HTTP-authentication dialog.
  std::string studioHttpAuthTitle;
  std::string studioHttpAuthUserName;
  std::string studioHttpAuthPassword;
  std::string studioHttpAuthCancel;
  std::string studioHttpAuthConfirm;
};

}  // namespace vivi::app
