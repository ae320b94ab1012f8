/*
 * Checks the main window's menu bar and page actions against the fakes that the window fixture
 * provides. kMenuBar is the expected list of every submenu item in order. One test flattens the
 * bar's four submenus into a single list and compares it with the table row by row. Page actions
 * are reached in three ways: called directly, sent through tryToPerform with a selector string, or
 * performed through a menu item's target. The fake web views log each effect as an event string,
 * and the tests match the order of those events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

using platform::ModifierFlags;
using ::testing::ElementsAre;

// Shared mask for most rows. Rows with an empty key still carry it, which the struct comment below
// explains.
constexpr auto kCommand = ModifierFlags::Command;

// One row of the menu bar. Items without a key equivalent keep the default
// mask of a new item, which without a key makes no shortcut.
struct ItemRow {
  // Index of the top-level item whose submenu holds this row, from 0 to 3, in the same order the
  // flattening test walks the bar.
  std::size_t menu;
  const char* title;
  // Selector string compared with item.action(). For page rows it is also the name that
  // tryToPerform accepts.
  const char* action;
  const char* key;
  ModifierFlags modifiers;
  // When true, the item's target must be the window object itself. When false, the item must
  // report no target at all.
  bool targetsTheWindow;
  bool separator = false;
};

// Separator rows have an empty title, action and key, a None mask and no target. Only the trailing
// true marks them as separators.
ItemRow separatorIn(std::size_t menu) { return {menu, "", "", "", ModifierFlags::None, false, true}; }

// Position matters: row i is compared with the i-th item of the flattened bar. A new item must
// therefore be inserted where the menu code adds it, not merely in the right menu.
const std::vector<ItemRow> kMenuBar = {
    {0, "About Vivi World", "orderFrontStandardAboutPanel:", "", kCommand, false},
    separatorIn(0),
    {0, "Hide Vivi World", "hide:", "h", kCommand, false},
    {0, "Quit Vivi World", "terminate:", "q", kCommand, false},
    {1, "Undo", "undo:", "z", kCommand, false},
    {1, "Redo", "redo:", "Z", kCommand, false},
    separatorIn(1),
    {1, "Cut", "cut:", "x", kCommand, false},
    {1, "Copy", "copy:", "c", kCommand, false},
    {1, "Paste", "paste:", "v", kCommand, false},
    {1, "Select All", "selectAll:", "a", kCommand, false},
    {2, "Reload", "reloadPage", "r", kCommand, true},
    {2, "Back", "goBackPage", "[", kCommand, true},
    {2, "Forward", "goForwardPage", "]", kCommand, true},
    {2, "Home", "goHomePage", "H", kCommand, true},
    {2, "Open Preview Site", "openPreview", "", kCommand, true},
    separatorIn(2),
    {2, "Enter Full Screen", "toggleFullScreen:", "f", static_cast<ModifierFlags>(0x140000), false},
    {3, "Minimize", "performMiniaturize:", "m", kCommand, false},
    {3, "Close", "performClose:", "w", kCommand, false},
};

// bar() dereferences mainMenu without a check. Only the first test asserts that it exists.
class ApplicationMenu : public testing::MainWindowFixture, public ::testing::Test {
 protected:
  void SetUp() override { setUpWindow(); }
  const platform::Menu& bar() const { return *platform.app.mainMenu; }
};

// Top-level items only carry submenus: they have no title, action, key or target. The submenu
// titles name the menus, and the first menu's title is empty.
TEST_F(ApplicationMenu, HasFourUntitledTopLevelItemsWithTitledMenus) {
  ASSERT_TRUE(platform.app.mainMenu);
  EXPECT_EQ(bar().title(), "");
  ASSERT_EQ(bar().items().size(), 4u);
  const std::vector<std::string> titles = {"", "Edit", "View", "Window"};
  for (std::size_t i = 0; i < 4; ++i) {
    const platform::MenuItem& top = *bar().items()[i];
    EXPECT_EQ(top.title(), "");
    EXPECT_EQ(top.action(), "");
    EXPECT_EQ(top.keyEquivalent(), "");
    EXPECT_FALSE(top.hasTarget());
    ASSERT_TRUE(top.submenu());
    EXPECT_EQ(top.submenu()->title(), titles[i]);
  }
}

// Records the top-level index next to each item. An item placed in the wrong menu then fails on
// menus[i], even when the overall order still matches.
TEST_F(ApplicationMenu, HoldsExactlyTheItemsOfTheTableInOrder) {
  std::vector<const platform::MenuItem*> items;
  std::vector<std::size_t> menus;
  for (std::size_t i = 0; i < bar().items().size(); ++i) {
    // Dereferences submenu() unchecked; the previous test asserts that each top-level item has
    // one.
    for (const auto& item : bar().items()[i]->submenu()->items()) {
      items.push_back(item.get());
      menus.push_back(i);
    }
  }
  ASSERT_EQ(items.size(), kMenuBar.size());
  for (std::size_t i = 0; i < kMenuBar.size(); ++i) {
    const ItemRow& row = kMenuBar[i];
    const platform::MenuItem& item = *items[i];
    // Labels every failure with its row, for example "row 4 Undo", because the same EXPECTs repeat
    // for each row.
    SCOPED_TRACE(std::string("row ") + std::to_string(i) + " " + row.title);
    EXPECT_EQ(menus[i], row.menu);
    EXPECT_EQ(item.isSeparatorItem(), row.separator);
    EXPECT_EQ(item.title(), row.title);
    EXPECT_EQ(item.action(), row.action);
    EXPECT_EQ(item.keyEquivalent(), row.key);
    EXPECT_EQ(item.keyEquivalentModifierMask(), row.modifiers);
    EXPECT_EQ(item.hasTarget(), row.targetsTheWindow);
    if (row.targetsTheWindow) {
      // Compares object identity: the target pointer must be the window seen as a Responder, not
      // just some responder.
      EXPECT_EQ(item.target().get(), static_cast<platform::Responder*>(window.get()));
    }
    // No row in the table opens a nested menu.
    EXPECT_FALSE(item.submenu());
  }
}

// Both history flags are set first, because the HistoryStep cases show that back and forward emit
// nothing without history. Every targeted item is then performed through its own target. The five
// events follow table order: reload, back, forward, the home load of /desktop and the preview load
// on port 8443.
TEST_F(ApplicationMenu, PageItemsReachTheirActionsThroughTheirTarget) {
  mainWebView().hasBackHistory = true;
  mainWebView().hasForwardHistory = true;
  for (const auto& top : bar().items()) {
    for (const auto& item : top->submenu()->items()) {
      if (item->hasTarget()) {
        EXPECT_TRUE(item->target()->tryToPerform(item->action())) << item->title();
      }
    }
  }
  // Expected addresses are written with "{d}" and passed through withDomain before they are
  // compared.
  EXPECT_THAT(events(), ElementsAre("webView1.reload", "webView1.goBack", "webView1.goForward",
                                    "webView1.loadRequest(" + testing::withDomain("https://{d}/desktop") + ")",
                                    "webView1.loadRequest(" + testing::withDomain("https://{d}:8443/desktop") + ")"));
}

class PageActions : public testing::MainWindowFixture, public ::testing::Test {
 protected:
  void SetUp() override { setUpWindow(); }
};

// The reload event follows a load still in progress, so reloadPage does not hold back while a page
// loads.
TEST_F(PageActions, ReloadSendsReloadEvenWhileAPageLoads) {
  window->goHomePage();
  window->reloadPage();
  EXPECT_THAT(events(), ElementsAre(::testing::StartsWith("webView1.loadRequest("), "webView1.reload"));
}

struct HistoryCase {
  const char* name;
  // Pointer to a MainWindow member taking no arguments. The test calls it on the fixture's window.
  void (MainWindow::*action)();
  bool backHistory;
  bool forwardHistory;
  // Exact events expected; an empty list means the action must do nothing.
  std::vector<std::string> effects;
};

// Has no SetUp override, so each test body calls setUpWindow itself.
class HistoryStep : public testing::MainWindowFixture, public ::testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryStep, StepsOnlyWhenThereIsHistoryThatWay) {
  setUpWindow();
  mainWebView().hasBackHistory = GetParam().backHistory;
  mainWebView().hasForwardHistory = GetParam().forwardHistory;
  (window.get()->*GetParam().action)();
  EXPECT_EQ(events(), GetParam().effects);
}

// In the "without" cases only the opposite direction has history. BackWithoutHistory, for
// instance, has forward history but must still emit nothing, which shows each action checks its
// own direction. The name lambda turns each case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryStep,
    ::testing::Values(HistoryCase{"BackWithHistory", &MainWindow::goBackPage, true, false, {"webView1.goBack"}},
                      HistoryCase{"BackWithoutHistory", &MainWindow::goBackPage, false, true, {}},
                      HistoryCase{
                          "ForwardWithHistory", &MainWindow::goForwardPage, false, true, {"webView1.goForward"}},
                      HistoryCase{"ForwardWithoutHistory", &MainWindow::goForwardPage, true, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two calls give two identical loads, so a repeat is not suppressed. The last request must use the
// protocol's cache policy and a timeout of 60.
TEST_F(PageActions, HomeStartsANewLoadOfTheHomePageEveryTime) {
  window->goHomePage();
  window->goHomePage();
  const std::string load = "webView1.loadRequest(" + testing::withDomain("https://{d}/desktop") + ")";
  EXPECT_THAT(events(), ElementsAre(load, load));
  const platform::UrlRequest& request = mainWebView().loads.back();
  EXPECT_EQ(request.cachePolicy, platform::UrlRequestCachePolicy::UseProtocolCachePolicy);
  EXPECT_EQ(request.timeoutInterval, 60);
}

TEST_F(PageActions, PreviewLoadsThePreviewSiteWithAPageLoadRequestEachCall) {
  window->openPreview();
  window->openPreview();
  // Three loads: the one already present after setUpWindow plus one per call, which is why index 0
  // is skipped below.
  ASSERT_EQ(mainWebView().loads.size(), 3u);
  for (std::size_t i = 1; i < 3; ++i) {
    const platform::UrlRequest& request = mainWebView().loads[i];
    ASSERT_TRUE(request.url);
    EXPECT_EQ(request.url->absoluteString(), testing::withDomain("https://{d}:8443/desktop"));
    EXPECT_EQ(request.url->port(), 8443);
    EXPECT_EQ(request.cachePolicy, platform::UrlRequestCachePolicy::UseProtocolCachePolicy);
    EXPECT_EQ(request.timeoutInterval, 60);
  }
}

// The popup is given back history as well, so a misrouted goBack would leave a popup event. Every
// event must come from webView1, and the popup must record no loads.
TEST_F(PageActions, ActOnTheMainWebViewNeverOnAPopup) {
  const auto popup = openPopup();
  mainWebView().hasBackHistory = true;
  static_cast<testing::FakeWebView&>(*popup).hasBackHistory = true;
  for (const char* action : {"reloadPage", "goBackPage", "goForwardPage", "goHomePage", "openPreview"}) {
    window->tryToPerform(action);
  }
  for (const auto& event : events()) EXPECT_TRUE(event.starts_with("webView1.")) << event;
  EXPECT_TRUE(static_cast<testing::FakeWebView&>(*popup).loads.empty());
}

struct DispatchCase {
  const char* selector;
  bool performed;
};

class ActionDispatch : public testing::MainWindowFixture, public ::testing::TestWithParam<DispatchCase> {};

// A performed selector must leave exactly one event; a refused one must leave none.
TEST_P(ActionDispatch, PerformsExactlyThePageActions) {
  setUpWindow();
  mainWebView().hasBackHistory = true;
  mainWebView().hasForwardHistory = true;
  EXPECT_EQ(window->tryToPerform(GetParam().selector), GetParam().performed);
  EXPECT_EQ(events().size(), GetParam().performed ? 1u : 0u);
}

// Only the five exact page names are performed. A trailing colon, different capitals, a shorter
// name, standard edit or view selectors, another window method name and the empty string all
// return false.
INSTANTIATE_TEST_SUITE_P(Cases, ActionDispatch,
                         ::testing::Values(DispatchCase{"reloadPage", true}, DispatchCase{"goBackPage", true},
                                           DispatchCase{"goForwardPage", true}, DispatchCase{"goHomePage", true},
                                           DispatchCase{"openPreview", true}, DispatchCase{"reloadPage:", false},
                                           DispatchCase{"ReloadPage", false}, DispatchCase{"reload", false},
                                           DispatchCase{"copy:", false}, DispatchCase{"toggleFullScreen:", false},
                                           DispatchCase{"installMenu", false}, DispatchCase{"", false}));

struct UnhandledCase {
  const char* selector;
  std::vector<std::string> effects;
};

class UnhandledMessage : public testing::MainWindowFixture, public ::testing::TestWithParam<UnhandledCase> {};

// Only "keyDown:" is swallowed silently. Anything else, even "keyDown" without its colon or the
// empty string, shows up as a noResponderFor event carrying that selector.
TEST_P(UnhandledMessage, DropsAKeyPressAndPassesAnythingElseOn) {
  setUpWindow();
  window->noResponderFor(GetParam().selector);
  EXPECT_EQ(events(), GetParam().effects);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnhandledMessage,
                         ::testing::Values(UnhandledCase{"keyDown:", {}},
                                           UnhandledCase{"keyUp:", {"window.noResponderFor(keyUp:)"}},
                                           UnhandledCase{"keyDown", {"window.noResponderFor(keyDown)"}},
                                           UnhandledCase{"copy:", {"window.noResponderFor(copy:)"}},
                                           UnhandledCase{"", {"window.noResponderFor()"}}));

}  // namespace
}  // namespace vivi
