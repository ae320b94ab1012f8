#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vivi::gtk {

// A handler, to be copied freely, that hands its answer on exactly once: the
// first answer given, or the fallback when the last copy goes without one, so
// the engine never waits for an answer that will not come.
template <typename... Args>
std::function<void(Args...)> onceHandler(std::type_identity_t<std::function<void(Args...)>> answer,
                                         std::function<void()> fallback) {
  struct Holder {
    std::function<void(Args...)> answer;
    std::function<void()> fallback;
    ~Holder() {
      if (answer) fallback();
    }
  };
  auto holder = std::make_shared<Holder>();
  holder->answer = std::move(answer);
  holder->fallback = std::move(fallback);
  return [holder](Args... args) {
    if (auto given = std::exchange(holder->answer, nullptr)) given(std::forward<Args>(args)...);
  };
}

}  // namespace vivi::gtk
