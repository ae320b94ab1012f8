#pragma once

#include <optional>
#include <utility>

#include "native/platform/sheet.h"

namespace vivi {

// The completion of a sheet that answers a page's request: `answer` gets the
// sheet's first end only, so the request is answered once however often the
// sheet were ended, and what `answer` holds (the page's handler, a panel) is
// let go as soon as it has run.
template <typename Answer>
platform::SheetCompletionHandler answerOnFirstEnd(Answer answer) {
  return [pending = std::optional<Answer>(std::move(answer))](platform::ModalResponse response) mutable {
    if (!pending) return;
    Answer first = std::move(*pending);
    pending.reset();
    first(response);
  };
}

}  // namespace vivi
