/*
 * Maps key presses to reload, back and home through a table. The first entry whose key and full
 * modifier set match wins. KeyPress.repeat is not read, so a held key repeats its action.
 */
#include <array>

#include "app/desktop/desktop_shell_state.h"

namespace vivi::app::desktop_shell {
namespace {

using platform::LogicalKey;
using platform::Modifier;

enum class Action { reload, back, home };

struct Shortcut {
  LogicalKey key;
  std::uint8_t modifiers;  // exactly these held, the others not
  Action action;
};

// Modifiers must match exactly: Command with Shift and R carries bits 3, which is not 1, so it
// matches no entry and the press goes on.
constexpr std::array<Shortcut, 5> kShortcuts = {{
    {LogicalKey::keyR, Modifier::command, Action::reload},
    {LogicalKey::f5, 0, Action::reload},
    {LogicalKey::bracketLeft, Modifier::command, Action::back},
    {LogicalKey::arrowLeft, Modifier::option, Action::back},
    {LogicalKey::keyH, Modifier::command | Modifier::shift, Action::home},
}};

}  // namespace

bool ShellState::keyPressed(const platform::KeyPress& press) {
  for (const Shortcut& shortcut : kShortcuts) {
    if (shortcut.key != press.key || shortcut.modifiers != press.modifiers) continue;
    switch (shortcut.action) {
      case Action::reload:
        reload();
        break;
      case Action::back:
        _back();
        break;
      case Action::home:
        loadHome();
        break;
    }
    // Returning true stops the press from going further.
    return true;
  }
  return false;
}

}  // namespace vivi::app::desktop_shell
