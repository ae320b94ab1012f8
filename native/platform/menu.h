/*
 * Declares menus and their items. A menu owns its items through shared pointers. An item can own a
 * submenu in turn, which makes a tree. An item refers to its target only weakly.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "native/platform/responder.h"
#include "native/platform/selector.h"

namespace vivi::platform {

// Each flag is a single distinct bit, so combined masks never overlap.
enum class ModifierFlags : unsigned {
  None = 0,
  Shift = 0x20000,
  Control = 0x40000,
  Option = 0x80000,
  Command = 0x100000,
};

// This is constexpr, so combined masks such as Command | Shift can be compile-time constants.
constexpr ModifierFlags operator|(ModifierFlags a, ModifierFlags b) {
  return static_cast<ModifierFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Needed because MenuItem holds a shared pointer to a Menu before Menu is defined.
class Menu;

// One entry of a menu. Its action goes to its target when it has one, else to
// whatever holds the keyboard focus in the key window and on up.
class MenuItem {
 public:
  MenuItem(std::string title, Selector action, std::string keyEquivalent);
  static std::shared_ptr<MenuItem> separatorItem();

  const std::string& title() const { return title_; }
  const Selector& action() const { return action_; }
  // One character; an upper-case letter means Shift belongs to the shortcut.
  const std::string& keyEquivalent() const { return keyEquivalent_; }
  ModifierFlags keyEquivalentModifierMask() const { return modifierMask_; }
  void setKeyEquivalentModifierMask(ModifierFlags mask) { modifierMask_ = mask; }
  std::shared_ptr<Responder> target() const { return target_.lock(); }
  bool hasTarget() const { return hasTarget_; }
  void setTarget(std::weak_ptr<Responder> target);
  const std::shared_ptr<Menu>& submenu() const { return submenu_; }
  void setSubmenu(std::shared_ptr<Menu> submenu) { submenu_ = std::move(submenu); }
  bool isSeparatorItem() const { return separator_; }

 private:
  std::string title_;
  Selector action_;
  std::string keyEquivalent_;
  // A new item's shortcut needs Command unless the mask is changed. separatorItem() clears it to
  // None.
  ModifierFlags modifierMask_ = ModifierFlags::Command;
  // Held weakly so the menu never keeps its target alive. target() locks it and returns null once
  // the target is gone.
  std::weak_ptr<Responder> target_;
  // Tells "never set" apart from "set but since destroyed", which target() alone cannot.
  bool hasTarget_ = false;
  // Null for an item that opens no submenu. The submenu is shared, so one menu can hang under
  // several items.
  std::shared_ptr<Menu> submenu_;
  bool separator_ = false;
};

class Menu {
 public:
  explicit Menu(std::string title = {}) : title_(std::move(title)) {}

  const std::string& title() const { return title_; }
  const std::vector<std::shared_ptr<MenuItem>>& items() const { return items_; }
  void addItem(std::shared_ptr<MenuItem> item) { items_.push_back(std::move(item)); }
  std::shared_ptr<MenuItem> addItemWithTitle(std::string title, Selector action,
                                             std::string keyEquivalent);

 private:
  std::string title_;
  std::vector<std::shared_ptr<MenuItem>> items_;
};

}  // namespace vivi::platform
