/*
 * Table test for acceleratorFor, which turns a key equivalent and modifier flags into a GTK
 * accelerator string. Command becomes Primary, Control becomes Super and Option becomes Alt. An
 * upper-case letter adds Shift and is written in lower case, with no second Shift when Shift is
 * already set. Brackets take their key names, and empty or invalid UTF-8 text gives an empty
 * string.
 */
#include "native/gtk/accelerator.h"

#include <gtest/gtest.h>

namespace vivi::gtk {
namespace {

using platform::ModifierFlags;

struct AcceleratorCase {
  const char* name;
  const char* keyEquivalent;
  ModifierFlags mask;
  const char* expected;
};

class Accelerator : public ::testing::TestWithParam<AcceleratorCase> {};

TEST_P(Accelerator, MapsTheKeyEquivalentAndItsModifiers) {
  const AcceleratorCase& c = GetParam();
  EXPECT_EQ(acceleratorFor(c.keyEquivalent, c.mask), c.expected);
}

// For H with Command the result reads Primary, then the Shift added for the capital, then the
// lowered letter, giving <Primary><Shift>h.
INSTANTIATE_TEST_SUITE_P(
    Cases, Accelerator,
    ::testing::Values(
        AcceleratorCase{"CommandIsPrimary", "q", ModifierFlags::Command, "<Primary>q"},
        AcceleratorCase{"UpperCaseLetterAddsShift", "H", ModifierFlags::Command, "<Primary><Shift>h"},
        AcceleratorCase{"UpperCaseWithShiftAlreadySet", "Z", ModifierFlags::Command | ModifierFlags::Shift,
                        "<Primary><Shift>z"},
        AcceleratorCase{"ControlIsSuper", "f", ModifierFlags::Control | ModifierFlags::Command, "<Primary><Super>f"},
        AcceleratorCase{"OptionIsAlt", "o", ModifierFlags::Option | ModifierFlags::Command, "<Primary><Alt>o"},
        AcceleratorCase{"LeftBracket", "[", ModifierFlags::Command, "<Primary>bracketleft"},
        AcceleratorCase{"RightBracket", "]", ModifierFlags::Command, "<Primary>bracketright"},
        AcceleratorCase{"NoModifiers", "x", ModifierFlags::None, "x"},
        AcceleratorCase{"EmptyKeyHasNoAccelerator", "", ModifierFlags::Command, ""},
        AcceleratorCase{"InvalidTextHasNoAccelerator", "\xff", ModifierFlags::Command, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vivi::gtk
