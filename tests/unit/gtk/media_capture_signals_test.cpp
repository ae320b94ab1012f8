/*
 * Checks which camera questions reach the UI delegate, and with which origin. Two LocalSites on
 * different ports act as two origins. MediaDelegate records each question and answers it with its
 * decision field. It also builds, and shows, the windows that pages open. The fixture puts one web
 * view in a shown window and loads pages into it. It can also start a load that the server holds,
 * so the shown page and a pending load of the same or another origin exist at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "native/gtk/gtk_web_view.h"
#include "native/gtk/gtk_window.h"
#include "tests/unit/gtk/display_environment.h"
#include "tests/unit/gtk/local_site.h"
#include "tests/unit/gtk/page_question_answers.h"
#include "tests/unit/gtk/shown_sheets.h"

namespace vivi::gtk {
namespace {

using platform::PermissionDecision;
using testing::LocalSite;
using testing::runUntil;
using testing::sharedPlatform;
using testing::sheetsOn;

// The page's own request for the camera.
constexpr const char* kAskForTheCamera =
    "navigator.mediaDevices.getUserMedia({video: true}).then(() => { document.title = 'granted'; },"
    " error => { document.title = 'refused ' + error.name; });";

struct Question {
  std::shared_ptr<platform::WebView> webView;
  platform::SecurityOrigin origin;
};

// Records every camera and microphone question and answers it as the test
// says; makes the new windows that pages ask for, and shows them: the engine
// keeps the camera from a page that is not shown until it is.
class MediaDelegate final : public testing::NavigatingPageAnswers {
 public:
  // The view and origin are recorded before answering, so tests can check who asked. The handler
  // is called at once with decision.
  void requestMediaCapturePermissionForOrigin(const std::shared_ptr<platform::WebView>& webView,
                                              const platform::SecurityOrigin& origin, const platform::FrameInfo&,
                                              platform::MediaCaptureType,
                                              platform::PermissionDecisionHandler handler) override {
    questions.push_back({webView, origin});
    handler(decision);
  }
  std::shared_ptr<platform::WebView> createWebViewWithConfiguration(
      const std::shared_ptr<platform::WebView>&, const std::shared_ptr<platform::WebViewConfiguration>& configuration,
      const platform::NavigationAction&, const platform::WindowFeatures&) override {
    // The popup is built from the configuration the engine passes, and it shares this delegate
    // through the weak self. SetUp must set self before any page opens a window.
    auto popup = sharedPlatform().webKit().makeWebView({0, 0, 200, 200}, configuration);
    popup->setNavigationDelegate(self);
    popup->setUIDelegate(self);
    popups.push_back(popup);
    auto window = sharedPlatform().makeWindow({0, 0, 200, 200}, platform::StyleMask::Titled,
                                              platform::BackingStoreType::Buffered, false);
    window->setContentView(popup);
    Window::from(*window)->show();
    // Kept here so the popup windows stay shown for the whole test.
    popupWindows.push_back(std::move(window));
    return popup;
  }

  std::weak_ptr<MediaDelegate> self;
  std::vector<std::unique_ptr<platform::Window>> popupWindows;
  // Deny makes the page's request fail with NotAllowedError, which the page writes into its title.
  PermissionDecision decision = PermissionDecision::Deny;
  std::vector<Question> questions;
  std::vector<std::shared_ptr<platform::WebView>> popups;
};

// A page that opens a new window without an address and writes into its
// blank document a script that asks for the camera.
std::string opensAndAsks() {
  // The camera script uses only single quotes, so it can sit inside a double-quoted JavaScript
  // string. The "<\/script>" spelling keeps the HTML parser from ending the outer script early.
  return std::string("<title>Opens</title><script>window.open().document.write('<script>' + \"") + kAskForTheCamera +
         "\" + '<\\/script>');</script>";
}

class MediaCaptureSignalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    delegate = std::make_shared<MediaDelegate>();
    // Set before any load, because createWebViewWithConfiguration hands self to each popup.
    delegate->self = delegate;
    window = sharedPlatform().makeWindow({0, 0, 400, 300}, platform::StyleMask::Titled,
                                         platform::BackingStoreType::Buffered, false);
    const auto configuration = sharedPlatform().webKit().makeWebViewConfiguration();
    // window.open() in the page script runs without a user gesture, so this must be allowed for
    // the popup tests.
    configuration->preferences().setJavaScriptCanOpenWindowsAutomatically(true);
    view = sharedPlatform().webKit().makeWebView({0, 0, 400, 300}, configuration);
    view->setNavigationDelegate(delegate);
    view->setUIDelegate(delegate);
    window->setContentView(view);
    Window::from(*window)->show();
    site.page("/asks", "<title>Asks</title>Asks");
    site.held("/later", "<title>Later</title>Later");
    site.page("/writes", opensAndAsks());
    // The same host on another port is another origin.
    other.page("/writes", opensAndAsks());
    // The frame loads from the other site, so the document that writes into the blank window has a
    // different origin from the top page.
    site.page("/framed", "<title>Framed</title><iframe src=\"" + other.url("/writes") + "\"></iframe>");
    other.held("/later", "<title>Later</title>Later");
  }

  // The view is assumed to be this backend's WebView. Its widget is the engine view that the tests
  // query and script directly.
  WebKitWebView* engine() const { return WEBKIT_WEB_VIEW(static_cast<WebView&>(*view).widget()); }

  std::string title() const {
    const char* title = webkit_web_view_get_title(engine());
    // Before the first title arrives this is an empty string, so runUntil comparisons stay valid.
    return title != nullptr ? title : "";
  }

  void load(LocalSite& from, const std::string& path) {
    view->loadRequest(platform::UrlRequest{platform::Url::parse(from.url(path))});
  }

  void askForTheCamera() {
    webkit_web_view_evaluate_javascript(engine(), kAskForTheCamera, -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  // Shows the asking page, then starts a load of `later` that does not arrive yet.
  void showThenLoadLater(LocalSite& later) {
    load(site, "/asks");
    ASSERT_TRUE(runUntil([&] { return title() == "Asks"; }));
    load(later, "/later");
    // Waiting for the hit makes sure the held request has reached the server. The load is then in
    // progress while the shown document is still /asks.
    ASSERT_TRUE(runUntil([&] { return later.hits("/later") == 1; }));
  }

  LocalSite site;
  LocalSite other;
  std::shared_ptr<MediaDelegate> delegate;
  std::unique_ptr<platform::Window> window;
  std::shared_ptr<platform::WebView> view;
};

TEST_F(MediaCaptureSignalsTest, ShownPageAsksWhileALoadOfItsOwnOriginGoesOnAndIsJudgedAsItself) {
  showThenLoadLater(site);
  askForTheCamera();
  ASSERT_TRUE(runUntil([&] { return !delegate->questions.empty(); }));
  EXPECT_EQ(delegate->questions.front().origin.host, "127.0.0.1");
  EXPECT_EQ(delegate->questions.front().origin.port, site.port());
  EXPECT_TRUE(runUntil([&] { return title() == "refused NotAllowedError"; }));
}

// While a load of another origin is pending, the engine refuses the page itself (TypeError) and
// asks nothing. Once that document is shown, the question carries the other port.
TEST_F(MediaCaptureSignalsTest, EngineRefusesTheShownPageWhileALoadOfAnotherOriginGoesOn) {
  showThenLoadLater(other);
  askForTheCamera();
  EXPECT_TRUE(runUntil([&] { return title() == "refused TypeError"; }));
  EXPECT_TRUE(delegate->questions.empty());

  other.release("/later");
  ASSERT_TRUE(runUntil([&] { return title() == "Later"; }));
  askForTheCamera();
  ASSERT_TRUE(runUntil([&] { return !delegate->questions.empty(); }));
  EXPECT_EQ(delegate->questions.front().origin.port, other.port());
}

struct BlankWindowCase {
  const char* name;
  const char* page;
  // Whether the document that wrote into the blank one is a frame of another
  // origin than the page's.
  bool writtenByAnotherOrigin;
};

class BlankNewWindows : public MediaCaptureSignalsTest, public ::testing::WithParamInterface<BlankWindowCase> {};

TEST_P(BlankNewWindows, AreJudgedAsTheDocumentThatWroteIntoThem) {
  load(site, GetParam().page);
  ASSERT_TRUE(runUntil([&] { return !delegate->questions.empty(); }));
  // Exactly one popup must exist, and the question must come from it, not from the view that
  // opened it.
  ASSERT_EQ(delegate->popups.size(), 1u);
  const Question& asked = delegate->questions.front();
  EXPECT_EQ(asked.webView, delegate->popups.front());
  EXPECT_EQ(asked.origin.host, "127.0.0.1");
  EXPECT_EQ(asked.origin.port, GetParam().writtenByAnotherOrigin ? other.port() : site.port());
}

INSTANTIATE_TEST_SUITE_P(
    Openers, BlankNewWindows,
    ::testing::Values(BlankWindowCase{"WrittenByThePage", "/writes", false},
                      BlankWindowCase{"WrittenByAFrameOfAnotherOrigin", "/framed", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediaCaptureSignalsTest, QuestionToTheUserClosesWhenTheAskingDocumentIsReplaced) {
  // Prompt leaves the question open as a sheet on the window instead of answering it.
  delegate->decision = PermissionDecision::Prompt;
  GtkWindow* shown = Window::from(*window)->gtkWindow();
  showThenLoadLater(site);
  askForTheCamera();
  ASSERT_TRUE(runUntil([&] { return sheetsOn(shown).size() == 1; }));
  // Letting the held load finish replaces the asking document. That alone must close the sheet.
  site.release("/later");
  EXPECT_TRUE(runUntil([&] { return sheetsOn(shown).empty(); }));
  EXPECT_TRUE(runUntil([&] { return title() == "Later"; }));
}

}  // namespace
}  // namespace vivi::gtk
