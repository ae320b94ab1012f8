/*
 * Runs web authentication sessions against a local site and checks how they end. A session shows
 * its page in a "Sign in" sheet anchored on the window the Anchor provider returns. Reaching an
 * address in the callback scheme, by redirect, script, link or window.open, completes the session
 * once with that address and closes the sheet; closing the sheet completes it with an error
 * instead. Completions are recorded in the fixture's completions vector, and tests wait for them
 * with runUntil because they arrive through the main loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/gtk/gtk_window.h"
#include "tests/unit/gtk/display_environment.h"
#include "tests/unit/gtk/local_site.h"

namespace vivi::gtk {
namespace {

using testing::runUntil;
using testing::sharedPlatform;

// One completion: the callback address as a string, or the error; the tests expect only one of the
// two to be set.
struct Completion {
  std::optional<std::string> callbackURL;
  std::optional<platform::Error> error;
};

class Anchor final : public platform::WebAuthenticationPresentationContextProviding {
 public:
  explicit Anchor(platform::Window& window) : window_(window) {}
  platform::Window& presentationAnchorForWebAuthenticationSession(platform::WebAuthenticationSession&) override {
    return window_;
  }

 private:
  platform::Window& window_;
};

// The sign-in sheet, found among the toplevel windows by its title.
GtkWindow* shownSheet() {
  GList* toplevels = gtk_window_list_toplevels();
  GtkWindow* found = nullptr;
  for (GList* each = toplevels; each != nullptr; each = each->next) {
    GtkWindow* window = GTK_WINDOW(each->data);
    // Keeps the last visible match, so null means no sign-in sheet is showing.
    if (g_strcmp0(gtk_window_get_title(window), "Sign in") == 0 && gtk_widget_get_visible(GTK_WIDGET(window))) {
      found = window;
    }
  }
  g_list_free(toplevels);
  return found;
}

class WebAuthenticationSessionTest : public ::testing::Test {
 protected:
  std::shared_ptr<platform::WebAuthenticationSession> makeSession(const std::string& path) {
    auto session = sharedPlatform().authenticationServices().makeWebAuthenticationSession(
        *platform::Url::parse(site.url(path)), "rovorovivuz",
        [this](std::optional<platform::Url> url, std::optional<platform::Error> error) {
          completions.push_back({url ? std::optional(url->absoluteString()) : std::nullopt, error});
        });
    // The provider is handed over, but the fixture keeps the only shared pointer to it;
    // NoAnchorNoSheet expects start to fail once that pointer is reset.
    session->setPresentationContextProvider(anchor);
    return session;
  }

  testing::LocalSite site;
  // Declared after site and before anchor, since members are built in declaration order and anchor
  // needs the window.
  std::unique_ptr<platform::Window> window =
      sharedPlatform().makeWindow({0, 0, 800, 600}, platform::StyleMask::Titled, platform::BackingStoreType::Buffered,
                                  false);
  std::shared_ptr<Anchor> anchor = std::make_shared<Anchor>(*window);
  std::vector<Completion> completions;
};

struct CallbackCase {
  const char* name;
  const char* page;
  // Set for pages whose callback address is reached only through a user click.
  bool clicked = false;
};

// A click into the middle of the sheet's page, delivered as the user's own
// would be, once the page is there.
void clickInto(GtkWindow* sheet) {
  GtkWidget* view = gtk_bin_get_child(GTK_BIN(sheet));
  // A click before the page has loaded and the view is mapped would land on nothing.
  ASSERT_TRUE(runUntil([view] {
    return !webkit_web_view_is_loading(WEBKIT_WEB_VIEW(view)) && gtk_widget_get_mapped(view);
  }));
  GdkWindow* surface = gtk_widget_get_window(view);
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(surface)));
  for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    // Referenced because gdk_event_free releases the event's window.
    event->button.window = GDK_WINDOW(g_object_ref(surface));
    event->button.x = gtk_widget_get_allocated_width(view) / 2.0;
    event->button.y = gtk_widget_get_allocated_height(view) / 2.0;
    event->button.button = 1;
    event->button.time = GDK_CURRENT_TIME;
    // On release, the state reports button 1 as held, as for a real press that is ending.
    event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    gdk_event_set_device(event, pointer);
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
}

class CallbackAddress : public WebAuthenticationSessionTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(CallbackAddress, EndsTheSessionOnceWithTheAddressAndClosesTheSheet) {
  // Every page ends at the same callback address by a different route; the cover style stretches
  // the link and the div over the whole page, so a click at its middle hits them.
  site.redirect("/redirect", "rovorovivuz://done?code=abc");
  site.page("/script", "<script>location.href = 'rovorovivuz://done?code=abc';</script>");
  const std::string cover = "style='position:fixed;inset:0;display:block'";
  site.page("/link", "<a target='_blank' href='rovorovivuz://done?code=abc' " + cover + ">sign in</a>");
  site.page("/open", "<div onclick=\"window.open('rovorovivuz://done?code=abc')\" " + cover + ">sign in</div>");
  site.page("/hop", "<script>location.href = '/redirect';</script>");
  auto session = makeSession(GetParam().page);

  ASSERT_TRUE(session->start());
  EXPECT_NE(shownSheet(), nullptr);
  // The link and the div act only when clicked, so those two cases click into the sheet.
  if (GetParam().clicked) clickInto(shownSheet());
  ASSERT_TRUE(runUntil([&] { return !completions.empty(); }));

  EXPECT_EQ(completions[0].callbackURL, "rovorovivuz://done?code=abc");
  EXPECT_FALSE(completions[0].error.has_value());
  // The sheet is expected to close, and the completion count stays at one after it does.
  EXPECT_TRUE(runUntil([] { return shownSheet() == nullptr; }));
  EXPECT_EQ(completions.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CallbackAddress,
                         ::testing::Values(CallbackCase{"ServerRedirect", "/redirect"},
                                           CallbackCase{"ScriptNavigation", "/script"},
                                           CallbackCase{"LinkToANewWindow", "/link", true},
                                           CallbackCase{"ScriptOpensAWindowOnAClick", "/open", true},
                                           CallbackCase{"RedirectAfterAPage", "/hop"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebAuthenticationSessionTest, ClosingTheSheetCancelsTheSessionOnce) {
  site.page("/signin", "<form>sign in</form>");
  auto session = makeSession("/signin");
  ASSERT_TRUE(session->start());
  // Waiting for the site to serve the page makes sure the sheet has begun loading before it is
  // closed.
  ASSERT_TRUE(runUntil([&] { return site.hits("/signin") == 1; }));

  gtk_window_close(shownSheet());
  ASSERT_TRUE(runUntil([&] { return !completions.empty(); }));
  EXPECT_FALSE(completions[0].callbackURL.has_value());
  ASSERT_TRUE(completions[0].error.has_value());
  // A close by the user maps to the WebAuthenticationSession domain with code 1.
  EXPECT_EQ(completions[0].error->domain, "WebAuthenticationSession");
  EXPECT_EQ(completions[0].error->code, 1);
  EXPECT_EQ(completions.size(), 1u);
}

TEST_F(WebAuthenticationSessionTest, SessionLetGoOfTakesTheSheetAwayAndCallsNothing) {
  site.page("/signin", "<form>sign in</form>");
  auto session = makeSession("/signin");
  ASSERT_TRUE(session->start());
  ASSERT_TRUE(runUntil([&] { return site.hits("/signin") == 1; }));

  // Letting go of the only session pointer takes the sheet away without calling the completion.
  session.reset();
  EXPECT_TRUE(runUntil([] { return shownSheet() == nullptr; }));
  EXPECT_TRUE(completions.empty());
}

TEST_F(WebAuthenticationSessionTest, NoAnchorNoSheet) {
  auto session = makeSession("/signin");
  anchor.reset();
  EXPECT_FALSE(session->start());
  EXPECT_EQ(shownSheet(), nullptr);
  EXPECT_TRUE(completions.empty());
}

TEST_F(WebAuthenticationSessionTest, StartsOnlyOnce) {
  site.page("/signin", "<form>sign in</form>");
  auto session = makeSession("/signin");
  ASSERT_TRUE(session->start());
  EXPECT_FALSE(session->start());
}

}  // namespace
}  // namespace vivi::gtk
