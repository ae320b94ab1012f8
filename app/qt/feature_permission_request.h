#pragma once

#include <functional>
#include <set>
#include <utility>

#include "app/platform/web_view.h"

namespace vivi::app::qt {

// A camera or microphone request of a Qt WebEngine page; the first answer
// counts and later ones are dropped.
class FeaturePermissionRequest : public platform::PermissionRequest {
 public:
  FeaturePermissionRequest(std::set<platform::PermissionResourceType> types, std::function<void(bool granted)> answer)
      : types_(std::move(types)), answer_(std::move(answer)) {}
  ~FeaturePermissionRequest() override { deny(); }

  const std::set<platform::PermissionResourceType>& types() const override { return types_; }

  void grant() override { answer(true); }
  void deny() override { answer(false); }

 private:
  void answer(bool granted) {
    if (!answer_) return;
    auto answer = std::move(answer_);
    answer_ = nullptr;
    answer(granted);
  }

  std::set<platform::PermissionResourceType> types_;
  std::function<void(bool)> answer_;
};

}  // namespace vivi::app::qt
