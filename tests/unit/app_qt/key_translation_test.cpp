/*
 * Tests keyPressOf, which turns a Qt key event into the platform's key press: a logical key, a
 * modifier bit set and the repeat flag. Each case gives a Qt key code, Qt modifiers and
 * autoRepeat, and the result they must produce.
 */
#include "app/qt/key_translation.h"

#include <gtest/gtest.h>

namespace vivi::app::qt {
namespace {

using platform::LogicalKey;

// Qt's Control maps to command, Alt to option, Meta to control and Shift to shift.
constexpr std::uint8_t kCommand = platform::Modifier::command;
constexpr std::uint8_t kShift = platform::Modifier::shift;
constexpr std::uint8_t kOption = platform::Modifier::option;
constexpr std::uint8_t kControl = platform::Modifier::control;

struct KeyCase {
  const char* name;
  int key;
  // Qt's modifiers as the event carries them. expectedModifiers is the platform bit set they must
  // become.
  Qt::KeyboardModifiers modifiers;
  bool autoRepeat;
  LogicalKey logicalKey;
  std::uint8_t expectedModifiers;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesTheLogicalKeyAndTheMacModifiers) {
  const KeyCase& c = GetParam();
  // The event has no text, so only the key code, the modifiers and autoRepeat can decide the
  // result.
  const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString(), c.autoRepeat);
  const platform::KeyPress press = keyPressOf(event);
  EXPECT_EQ(press.key, c.logicalKey);
  EXPECT_EQ(press.modifiers, c.expectedModifiers);
  EXPECT_EQ(press.repeat, c.autoRepeat);
}

// The keypad flag is dropped, since keypad Left with Alt gives plain arrowLeft with option. Keys
// outside the known set become other but keep their modifiers. Key_BraceLeft is other, not
// bracketLeft, so only the key code picks the logical key.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    ::testing::Values(
        KeyCase{"Ctrl R", Qt::Key_R, Qt::ControlModifier, false, LogicalKey::keyR, kCommand},
        KeyCase{"Ctrl R repeated", Qt::Key_R, Qt::ControlModifier, true, LogicalKey::keyR, kCommand},
        KeyCase{"F5", Qt::Key_F5, Qt::NoModifier, false, LogicalKey::f5, 0},
        KeyCase{"Ctrl [", Qt::Key_BracketLeft, Qt::ControlModifier, false, LogicalKey::bracketLeft, kCommand},
        KeyCase{"Alt Left", Qt::Key_Left, Qt::AltModifier, false, LogicalKey::arrowLeft, kOption},
        KeyCase{"keypad Left with Alt", Qt::Key_Left, Qt::AltModifier | Qt::KeypadModifier, false,
                LogicalKey::arrowLeft, kOption},
        KeyCase{"Ctrl Shift H", Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier, false, LogicalKey::keyH,
                kCommand | kShift},
        KeyCase{"Super R", Qt::Key_R, Qt::MetaModifier, false, LogicalKey::keyR, kControl},
        KeyCase{"every modifier", Qt::Key_H,
                Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier, false, LogicalKey::keyH,
                kCommand | kShift | kOption | kControl},
        KeyCase{"another key", Qt::Key_Q, Qt::ControlModifier, false, LogicalKey::other, kCommand},
        KeyCase{"Shift [ is a brace", Qt::Key_BraceLeft, Qt::ControlModifier | Qt::ShiftModifier, false,
                LogicalKey::other, kCommand | kShift}));

}  // namespace
}  // namespace vivi::app::qt
