/*
 * Builds the application's main menu of four top-level items and dispatches the page actions of
 * its View menu. The View items name a selector and target the window weakly; tryToPerform finds
 * that selector in a fixed table and calls the paired member function. Each page action reads web,
 * so it needs awakeFromNib to have made the main view first.
 */
#include <array>
#include <string>

#include "native/main_window.h"
#include "native/page_load_request.h"
#include "native/product_domain.h"

namespace vivi {
namespace {

using platform::Menu;
using platform::MenuItem;
using platform::ModifierFlags;

// Pairs a selector name, as the View items give it, with the member function it runs.
struct PageAction {
  const char* selector;
  void (MainWindow::*perform)();
};

// An item whose selector is missing here gets false from tryToPerform and nothing is done.
constexpr std::array<PageAction, 5> kPageActions = {{
    {"reloadPage", &MainWindow::reloadPage},
    {"goBackPage", &MainWindow::goBackPage},
    {"goForwardPage", &MainWindow::goForwardPage},
    {"goHomePage", &MainWindow::goHomePage},
    {"openPreview", &MainWindow::openPreview},
}};

}  // namespace

void MainWindow::installMenu() {
  auto mainMenu = std::make_shared<Menu>();

  // Each top-level item goes into the main menu first; its menu is then made,
  // filled and attached to it.
  auto addTopLevel = [&mainMenu] {
    // Its title stays empty: the attached menu's own title is what shows.
    auto topLevel = std::make_shared<MenuItem>("", "", "");
    mainMenu->addItem(topLevel);
    return topLevel;
  };

  const auto applicationItem = addTopLevel();
  auto applicationMenu = std::make_shared<Menu>();
  applicationMenu->addItemWithTitle("About Vivi World", "orderFrontStandardAboutPanel:", "");
  applicationMenu->addItem(MenuItem::separatorItem());
  applicationMenu->addItemWithTitle("Hide Vivi World", "hide:", "h");
  applicationMenu->addItemWithTitle("Quit Vivi World", "terminate:", "q");
  applicationItem->setSubmenu(applicationMenu);

  const auto editItem = addTopLevel();
  auto editMenu = std::make_shared<Menu>("Edit");
  editMenu->addItemWithTitle("Undo", "undo:", "z");
  editMenu->addItemWithTitle("Redo", "redo:", "Z");
  editMenu->addItem(MenuItem::separatorItem());
  editMenu->addItemWithTitle("Cut", "cut:", "x");
  editMenu->addItemWithTitle("Copy", "copy:", "c");
  editMenu->addItemWithTitle("Paste", "paste:", "v");
  editMenu->addItemWithTitle("Select All", "selectAll:", "a");
  editItem->setSubmenu(editMenu);

  const auto viewItem = addTopLevel();
  auto viewMenu = std::make_shared<Menu>("View");
  // The weak target lets the menu outlive the window without keeping it alive.
  auto addPageItem = [this, &viewMenu](const char* title, const char* action, const char* key) {
    auto item = std::make_shared<MenuItem>(title, action, key);
    item->setTarget(weak_from_this());
    viewMenu->addItem(item);
  };
  addPageItem("Reload", "reloadPage", "r");
  addPageItem("Back", "goBackPage", "[");
  addPageItem("Forward", "goForwardPage", "]");
  // Upper-case "H" keeps Home's key apart from Hide's lower-case "h".
  addPageItem("Home", "goHomePage", "H");
  // An empty key leaves the item with no shortcut.
  addPageItem("Open Preview Site", "openPreview", "");
  viewMenu->addItem(MenuItem::separatorItem());
  auto fullScreen = std::make_shared<MenuItem>("Enter Full Screen", "toggleFullScreen:", "f");
  // Control and Command together with "f".
  fullScreen->setKeyEquivalentModifierMask(ModifierFlags::Control | ModifierFlags::Command);
  viewMenu->addItem(fullScreen);
  viewItem->setSubmenu(viewMenu);

  const auto windowItem = addTopLevel();
  auto windowMenu = std::make_shared<Menu>("Window");
  windowMenu->addItemWithTitle("Minimize", "performMiniaturize:", "m");
  windowMenu->addItemWithTitle("Close", "performClose:", "w");
  windowItem->setSubmenu(windowMenu);

  platform_.application().setMainMenu(mainMenu);
}

bool MainWindow::tryToPerform(const platform::Selector& action) {
  // A linear scan of the five entries; the first selector equal to the action wins.
  for (const auto& pageAction : kPageActions) {
    if (action == pageAction.selector) {
      (this->*pageAction.perform)();
      return true;
    }
  }
  return false;
}

void MainWindow::reloadPage() { web->reload(); }

void MainWindow::goBackPage() {
  // With no back entry nothing happens; the same holds for forward below.
  if (web->canGoBack()) web->goBack();
}

void MainWindow::goForwardPage() {
  if (web->canGoForward()) web->goForward();
}

// The same request as the first load in awakeFromNib.
void MainWindow::goHomePage() { web->loadRequest(pageLoadRequest(home())); }

void MainWindow::openPreview() {
  // The product domain on port 8443 at /desktop; the parse is dereferenced unchecked.
  const auto preview = platform::Url::parse("https://" + std::string(kProductDomain) + ":8443/desktop");
  web->loadRequest(pageLoadRequest(*preview));
}

void MainWindow::noResponderFor(const platform::Selector& selector) {
  // Unhandled key presses stop here; every other selector goes on to the window.
  if (selector == "keyDown:") return;
  window_->noResponderFor(selector);
}

}  // namespace vivi
