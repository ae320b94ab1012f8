/*
 * Builds menu items and menus. A separator is an item with empty title, action and shortcut, and
 * no modifiers. Setting a target records that one was set, and adding by title returns the stored
 * item so the caller can keep configuring it.
 */
#include "native/platform/menu.h"

namespace vivi::platform {

MenuItem::MenuItem(std::string title, Selector action, std::string keyEquivalent)
    : title_(std::move(title)), action_(std::move(action)), keyEquivalent_(std::move(keyEquivalent)) {}

// The item is created with the usual constructor and then changed. Without the mask reset it would
// keep the constructor's default Command mask.
std::shared_ptr<MenuItem> MenuItem::separatorItem() {
  auto item = std::make_shared<MenuItem>("", "", "");
  item->separator_ = true;
  item->modifierMask_ = ModifierFlags::None;
  return item;
}

// The flag stays true after the target is destroyed. In that case hasTarget() is true while
// target() returns null.
void MenuItem::setTarget(std::weak_ptr<Responder> target) {
  target_ = std::move(target);
  hasTarget_ = true;
}

// The menu and the caller share the same item, so later changes to its mask, target or submenu
// show in the menu.
std::shared_ptr<MenuItem> Menu::addItemWithTitle(std::string title, Selector action,
                                                 std::string keyEquivalent) {
  auto item = std::make_shared<MenuItem>(std::move(title), std::move(action), std::move(keyEquivalent));
  items_.push_back(item);
  return item;
}

}  // namespace vivi::platform
