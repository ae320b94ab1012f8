#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace vivi::app::platform {

// Why an asynchronous operation did not complete.
struct Failure {
  std::string message;
};

// The end of an operation that gives no value: no failure means it succeeded.
using Completion = std::function<void(std::optional<Failure>)>;

// The end of an operation that gives a value, or its failure.
template <typename T>
using Outcome = std::variant<T, Failure>;
template <typename T>
using ValueCompletion = std::function<void(Outcome<T>)>;

}  // namespace vivi::app::platform
