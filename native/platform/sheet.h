#pragma once

#include <functional>

namespace vivi::platform {

// How a sheet ended.
using ModalResponse = long;
// The buttons of an alert, in the order they were added.
constexpr ModalResponse kAlertFirstButtonReturn = 1000;
constexpr ModalResponse kAlertSecondButtonReturn = 1001;
// An open panel's choose and cancel.
constexpr ModalResponse kModalResponseOK = 1;
constexpr ModalResponse kModalResponseCancel = 0;
// A sheet closed without a button, or that ended with its window.
constexpr ModalResponse kModalResponseAbort = -1001;

// Called exactly once, when the sheet has ended. A window shows one sheet at
// a time; one begun while another shows waits until the earlier have ended.
using SheetCompletionHandler = std::function<void(ModalResponse)>;

}  // namespace vivi::platform
