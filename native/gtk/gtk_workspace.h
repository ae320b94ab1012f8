#pragma once

#include "native/platform/workspace.h"

namespace vivi::gtk {

// Opens addresses in the applications the desktop has chosen for their schemes.
class Workspace final : public platform::Workspace {
 public:
  bool openURL(const platform::Url& url) override;
};

}  // namespace vivi::gtk
