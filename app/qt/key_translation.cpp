/*
 * Turns a Qt key event into the platform's KeyPress by mapping a few keys to logical keys and each
 * held modifier to its bit.
 */
#include "app/qt/key_translation.h"

namespace vivi::app::qt {
namespace {

// Only the keys the shortcuts read are named; every other key becomes other.
platform::LogicalKey logicalKeyOf(int key) {
  switch (key) {
    case Qt::Key_R:
      return platform::LogicalKey::keyR;
    case Qt::Key_H:
      return platform::LogicalKey::keyH;
    case Qt::Key_F5:
      return platform::LogicalKey::f5;
    case Qt::Key_BracketLeft:
      return platform::LogicalKey::bracketLeft;
    case Qt::Key_Left:
      return platform::LogicalKey::arrowLeft;
    default:
      return platform::LogicalKey::other;
  }
}

}  // namespace

platform::KeyPress keyPressOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  std::uint8_t modifiers = 0;
  // Ctrl sets command, Shift sets shift, Alt sets option and Meta sets control, so Ctrl+R gives
  // keyR with the command bit.
  if (held & Qt::ControlModifier) modifiers |= platform::Modifier::command;
  if (held & Qt::ShiftModifier) modifiers |= platform::Modifier::shift;
  if (held & Qt::AltModifier) modifiers |= platform::Modifier::option;
  if (held & Qt::MetaModifier) modifiers |= platform::Modifier::control;
  return platform::KeyPress{.key = logicalKeyOf(event.key()), .modifiers = modifiers, .repeat = event.isAutoRepeat()};
}

}  // namespace vivi::app::qt
