/*
 * Reads the first UTF-8 character of the key equivalent, turns an upper-case letter into its lower
 * case plus Shift, and names the key by its GDK keyval, with modifier prefixes in a fixed order.
 */
#include "native/gtk/accelerator.h"

#include <gdk/gdk.h>
#include <glib.h>

#include <array>
#include <utility>

namespace vivi::gtk {
namespace {

using platform::ModifierFlags;

constexpr std::array<std::pair<ModifierFlags, const char*>, 4> kModifiers = {{
    {ModifierFlags::Command, "<Primary>"},
    {ModifierFlags::Control, "<Super>"},
    {ModifierFlags::Option, "<Alt>"},
    {ModifierFlags::Shift, "<Shift>"},
}};

bool has(ModifierFlags mask, ModifierFlags flag) {
  return (static_cast<unsigned>(mask) & static_cast<unsigned>(flag)) != 0;
}

}  // namespace

std::string acceleratorFor(const std::string& keyEquivalent, ModifierFlags mask) {
  if (keyEquivalent.empty()) return {};
  const gunichar character = g_utf8_get_char_validated(keyEquivalent.c_str(), static_cast<gssize>(keyEquivalent.size()));
  // -1 means invalid and -2 incomplete UTF-8; either gives no accelerator.
  if (character == static_cast<gunichar>(-1) || character == static_cast<gunichar>(-2)) return {};

  ModifierFlags modifiers = mask;
  gunichar key = character;
  // For example, "Q" with Command becomes "<Primary><Shift>q".
  if (g_unichar_isupper(character)) {
    modifiers = modifiers | ModifierFlags::Shift;
    key = g_unichar_tolower(character);
  }
  const char* name = gdk_keyval_name(gdk_unicode_to_keyval(key));
  // A character without a keyval name gives no accelerator.
  if (name == nullptr) return {};

  std::string accelerator;
  // The array's order, not the mask's bits, fixes the order of the prefixes.
  for (const auto& [flag, text] : kModifiers) {
    if (has(modifiers, flag)) accelerator += text;
  }
  return accelerator + name;
}

}  // namespace vivi::gtk
