/*
 * Drives the GTK WebView wrapper over a local site with a RecordingDelegate, which answers
 * navigation, new-window and response questions by the address asked about and records each
 * question. The fixture makes one configuration and one view and sets the delegate as both
 * navigation and UI delegate. Tests load pages, run script through the WebKit view underneath, and
 * wait with runUntil for the recorded questions or the site's hit counts. The checks cover which
 * view and frame a question names, and what a cancelled or unanswered decision does to the
 * request. They also cover how popups are made, closed and released, how a wrapper is found again
 * from a WebKit view, and what a navigation response carries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/gtk/gtk_web_view.h"
#include "tests/unit/gtk/display_environment.h"
#include "tests/unit/gtk/local_site.h"
#include "tests/unit/gtk/page_question_answers.h"

namespace vivi::gtk {
namespace {

using platform::NavigationActionPolicy;
using testing::runUntil;
using testing::sharedPlatform;

// One navigation question: the view asked about and the action.
struct Decision {
  std::shared_ptr<platform::WebView> webView;
  platform::NavigationAction action;
};

// Answers as the test says and records what it was asked, and of which view.
class RecordingDelegate final : public testing::PageQuestionAnswers {
 public:
  enum class Answer { Allow, Cancel, DropTheHandler };

  void decidePolicyForNavigationAction(const std::shared_ptr<platform::WebView>& webView,
                                       const platform::NavigationAction& action,
                                       platform::NavigationActionDecisionHandler handler) override {
    decisions.push_back({webView, action});
    const std::string address = action.request.url ? action.request.url->absoluteString() : std::string();
    // /blocked is checked first, so an address containing both strings is cancelled.
    const Answer given = address.find("/blocked") != std::string::npos   ? Answer::Cancel
                         : address.find("/dropped") != std::string::npos ? Answer::DropTheHandler
                                                                          : Answer::Allow;
    // For DropTheHandler neither branch runs, so the handler is destroyed without ever being
    // called; CancelledNavigationSendsNoRequestAndAnUnansweredOneGoesAhead expects that navigation
    // to go on.
    if (given == Answer::Allow) handler(NavigationActionPolicy::Allow);
    if (given == Answer::Cancel) handler(NavigationActionPolicy::Cancel);
    // As the window does with a popup whose navigation it cancels and routes.
    if (given == Answer::Cancel) std::erase(popups, webView);
  }

  std::shared_ptr<platform::WebView> createWebViewWithConfiguration(
      const std::shared_ptr<platform::WebView>& webView,
      const std::shared_ptr<platform::WebViewConfiguration>& configuration,
      const platform::NavigationAction& action, const platform::WindowFeatures&) override {
    askingViews.push_back(webView);
    newWindowActions.push_back(action);
    // Returning null refuses the new window, so the page's window.open gives null.
    if (!makePopups) return nullptr;
    // The popup is made with the configuration the engine passed in, and takes this same delegate
    // through self, which SetUp fills from the fixture's shared pointer.
    auto popup = sharedPlatform().webKit().makeWebView({0, 0, 0, 0}, configuration);
    popup->setNavigationDelegate(self);
    popup->setUIDelegate(self);
    // popups holds the test's only shared pointers to each popup;
    // PopupsTheDelegateLetsGoOfEndInTheEngine checks that clearing them lets the engine views go.
    popups.push_back(popup);
    return popup;
  }

  void webViewDidClose(const std::shared_ptr<platform::WebView>& webView) override { closed.push_back(webView); }

  // Responses: cancelled for "/refused", unanswered for "/dropped", allowed otherwise.
  void decidePolicyForNavigationResponse(const std::shared_ptr<platform::WebView>&,
                                         const platform::NavigationResponse& response,
                                         platform::NavigationResponseDecisionHandler handler) override {
    responses.push_back(response);
    const std::string address = response.response.url ? response.response.url->absoluteString() : std::string();
    if (address.find("/dropped") != std::string::npos) return;
    handler(address.find("/refused") != std::string::npos ? platform::NavigationResponsePolicy::Cancel
                                                           : platform::NavigationResponsePolicy::Allow);
  }

  bool decidedFor(const std::string& path) const {
    for (const auto& decision : decisions) {
      if (decision.action.request.url && decision.action.request.url->path() == path) return true;
    }
    return false;
  }

  // A weak pointer to this delegate, set in SetUp, so popups can be given the same delegate
  // without the delegate holding a shared pointer to itself.
  std::weak_ptr<RecordingDelegate> self;
  bool makePopups = false;
  std::vector<Decision> decisions;
  std::vector<std::shared_ptr<platform::WebView>> askingViews;
  std::vector<platform::NavigationAction> newWindowActions;
  std::vector<std::shared_ptr<platform::WebView>> popups;
  std::vector<std::shared_ptr<platform::WebView>> closed;
  std::vector<platform::NavigationResponse> responses;
};

WebKitWebView* engineView(const std::shared_ptr<platform::WebView>& view) {
  return WEBKIT_WEB_VIEW(static_cast<WebView&>(*view).widget());
}

const char* title(const std::shared_ptr<platform::WebView>& view) {
  const char* text = webkit_web_view_get_title(engineView(view));
  // A page without a title gives an empty string rather than null, so callers can compare it
  // directly.
  return text != nullptr ? text : "";
}

void runScript(const std::shared_ptr<platform::WebView>& view, const char* script) {
  // Runs without a completion, so any result or error of the script is dropped.
  webkit_web_view_evaluate_javascript(engineView(view), script, -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    delegate->self = delegate;
    configuration = sharedPlatform().webKit().makeWebViewConfiguration();
    // Lets page scripts open windows without a user gesture, which the popup tests rely on; the
    // popup test also expects the popup to keep this setting.
    configuration->preferences().setJavaScriptCanOpenWindowsAutomatically(true);
    view = sharedPlatform().webKit().makeWebView({0, 0, 0, 0}, configuration);
    view->setNavigationDelegate(delegate);
    view->setUIDelegate(delegate);
  }

  void load(const std::string& path) {
    view->loadRequest(platform::UrlRequest{platform::Url::parse(site.url(path))});
  }

  // Waits for at least the count of responses and for the load to end.
  bool settledAfter(std::size_t responses) {
    // The count is a lower bound, not an exact match, so a test that wants the exact count asserts
    // it separately.
    return runUntil(
        [&] { return delegate->responses.size() >= responses && !webkit_web_view_is_loading(engineView(view)); });
  }

  testing::LocalSite site;
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  std::shared_ptr<platform::WebViewConfiguration> configuration;
  std::shared_ptr<platform::WebView> view;
};

TEST_F(WebViewTest, EveryNavigationIsAskedWithTheSameWebViewAsASubFrameRequest) {
  site.page("/page", "<iframe src='/frame'></iframe>");
  site.page("/frame", "frame");
  load("/page");
  // The frame's request reaching the site shows that both navigations have been decided.
  ASSERT_TRUE(runUntil([&] { return site.hits("/frame") == 1; }));

  ASSERT_TRUE(delegate->decidedFor("/page"));
  ASSERT_TRUE(delegate->decidedFor("/frame"));
  // Every recorded decision, the top-level page's included, is expected to name the fixture's view
  // and to carry a target frame that is not marked main.
  for (const auto& decision : delegate->decisions) {
    EXPECT_EQ(decision.webView, view);
    ASSERT_TRUE(decision.action.targetFrame.has_value());
    EXPECT_FALSE(decision.action.targetFrame->isMainFrame);
  }
}

TEST_F(WebViewTest, CancelledNavigationSendsNoRequestAndAnUnansweredOneGoesAhead) {
  site.page("/blocked", "no");
  site.page("/dropped", "yes");
  load("/blocked");
  // The cancelled load is waited on by its decision, since it never reaches the site.
  ASSERT_TRUE(runUntil([&] { return delegate->decidedFor("/blocked"); }));
  load("/dropped");
  ASSERT_TRUE(runUntil([&] { return site.hits("/dropped") == 1; }));
  EXPECT_EQ(site.hits("/blocked"), 0);
}

TEST_F(WebViewTest, LinkToANewWindowIsAskedWithoutATargetFrame) {
  site.page("/opener", "<a id='l' target='_blank' href='/other'>x</a><script>document.getElementById('l').click()</script>");
  load("/opener");
  ASSERT_TRUE(runUntil([&] { return delegate->decidedFor("/other"); }));
  for (const auto& decision : delegate->decisions) {
    if (decision.action.request.url->path() == "/other") {
      EXPECT_FALSE(decision.action.targetFrame.has_value());
    }
  }
}

TEST_F(WebViewTest, NewWindowGetsARelatedViewWithItsOwnSettingsAndItsCloseNamesIt) {
  delegate->makePopups = true;
  // The opener's custom user agent set here must not reach the popup.
  view->setCustomUserAgent("Opener/1.0");
  site.page("/opener", "<script>var w = window.open(''); document.title = w ? 'opened' : 'refused';</script>");
  load("/opener");
  ASSERT_TRUE(runUntil([&] { return std::string(title(view)) == "opened"; }));

  ASSERT_EQ(delegate->askingViews.size(), 1u);
  EXPECT_EQ(delegate->askingViews[0], view);
  EXPECT_FALSE(delegate->newWindowActions[0].targetFrame.has_value());
  ASSERT_EQ(delegate->popups.size(), 1u);
  // The popup gets its own settings object, without the opener's custom user agent but with the
  // configuration's window-opening preference, while it shares the opener's user content manager.
  WebKitSettings* opener = webkit_web_view_get_settings(engineView(view));
  WebKitSettings* popup = webkit_web_view_get_settings(engineView(delegate->popups[0]));
  EXPECT_NE(opener, popup);
  EXPECT_STRNE(webkit_settings_get_user_agent(popup), "Opener/1.0");
  EXPECT_TRUE(webkit_settings_get_javascript_can_open_windows_automatically(popup));
  EXPECT_EQ(webkit_web_view_get_user_content_manager(engineView(delegate->popups[0])),
            webkit_web_view_get_user_content_manager(engineView(view)));

  // w is the global left by the opener page's script; closing it from the page reaches
  // webViewDidClose with the popup's wrapper.
  runScript(view, "w.close()");
  ASSERT_TRUE(runUntil([&] { return !delegate->closed.empty(); }));
  EXPECT_EQ(delegate->closed[0], delegate->popups[0]);
}

TEST_F(WebViewTest, PopupsTheDelegateLetsGoOfEndInTheEngine) {
  delegate->makePopups = true;
  site.page("/opener",
            "<script>var a = window.open(''); var b = window.open(''); document.title = a && b ? 'opened' : '';</script>");
  site.page("/blocked", "never");
  load("/opener");
  ASSERT_TRUE(runUntil([&] { return std::string(title(view)) == "opened"; }));
  ASSERT_EQ(delegate->popups.size(), 2u);
  WebKitWebView* closedByItsPage = engineView(delegate->popups[0]);
  WebKitWebView* sentAway = engineView(delegate->popups[1]);
  // Weak pointers turn these locals to null when the engine views are finalized.
  g_object_add_weak_pointer(G_OBJECT(closedByItsPage), reinterpret_cast<gpointer*>(&closedByItsPage));
  g_object_add_weak_pointer(G_OBJECT(sentAway), reinterpret_cast<gpointer*>(&sentAway));

  // a is closed by script, and b is sent to /blocked, which the delegate cancels and drops from
  // popups, leaving popups with a only.
  runScript(view, "a.close(); b.location.href = '/blocked';");
  ASSERT_TRUE(runUntil([&] { return !delegate->closed.empty() && delegate->popups.size() == 1; }));
  // Clearing every recorded pointer leaves the views held by nothing in the test, so they must end
  // in the engine.
  delegate->closed.clear();
  delegate->popups.clear();
  delegate->decisions.clear();

  EXPECT_TRUE(runUntil([&] { return closedByItsPage == nullptr && sentAway == nullptr; }));
  EXPECT_EQ(site.hits("/blocked"), 0);
  // Removes any weak pointer still set if a view outlived the wait, so it is not written to after
  // these locals are gone.
  for (WebKitWebView** kept : {&closedByItsPage, &sentAway}) {
    if (*kept != nullptr) g_object_remove_weak_pointer(G_OBJECT(*kept), reinterpret_cast<gpointer*>(kept));
  }
}

TEST_F(WebViewTest, NewWindowRefusedByTheDelegateOpensNothing) {
  site.page("/opener", "<script>var w = window.open(''); document.title = w ? 'opened' : 'refused';</script>");
  load("/opener");
  ASSERT_TRUE(runUntil([&] { return std::string(title(view)) == "refused"; }));
  // The delegate was still asked once, but it returned null because makePopups stays false.
  EXPECT_EQ(delegate->askingViews.size(), 1u);
}

TEST_F(WebViewTest, CustomUserAgentStaysWithItsOwnView) {
  // Made from the same configuration, yet it must not pick up the other view's user agent.
  auto other = sharedPlatform().webKit().makeWebView({0, 0, 0, 0}, configuration);
  view->setCustomUserAgent("Mine/1.0");
  EXPECT_STREQ(webkit_settings_get_user_agent(webkit_web_view_get_settings(engineView(view))), "Mine/1.0");
  EXPECT_STRNE(webkit_settings_get_user_agent(webkit_web_view_get_settings(engineView(other))), "Mine/1.0");
}

TEST_F(WebViewTest, EngineViewThatOutlivesItsWrapperGetsANewOneWithTheSameDelegates) {
  // An extra reference keeps the WebKit view alive after its wrapper is let go of.
  WebKitWebView* engine = WEBKIT_WEB_VIEW(g_object_ref(engineView(view)));
  EXPECT_EQ(WebView::wrapperFor(engine), view);
  view.reset();

  // The same WebKit view gives a new wrapper, the same one on repeated calls while it lives, and
  // that wrapper's questions reach the same delegate.
  const std::shared_ptr<platform::WebView> again = WebView::wrapperFor(engine);
  EXPECT_EQ(WebView::wrapperFor(engine), again);
  site.page("/later", "later");
  again->loadRequest(platform::UrlRequest{platform::Url::parse(site.url("/later"))});
  ASSERT_TRUE(runUntil([&] { return site.hits("/later") == 1; }));
  ASSERT_FALSE(delegate->decisions.empty());
  EXPECT_EQ(delegate->decisions.back().webView, again);
  // Drops the extra reference taken at the start.
  g_object_unref(engine);
}

TEST_F(WebViewTest, AddressTheEngineCannotShowIsPutToTheDelegateForTheMainFrame) {
  // /start has no page of its own; the wait only needs the request to reach the site.
  load("/start");
  ASSERT_TRUE(runUntil([&] { return site.hits("/start") == 1; }));
  view->loadRequest(platform::UrlRequest{platform::Url::parse("mailto:someone@example.com")});
  // Waits for any decision whose target is the main frame; the latest decision is then expected to
  // be the mailto one.
  ASSERT_TRUE(runUntil([&] {
    for (const auto& decision : delegate->decisions) {
      if (decision.action.targetFrame && decision.action.targetFrame->isMainFrame) return true;
    }
    return false;
  }));
  EXPECT_EQ(delegate->decisions.back().action.request.url->absoluteString(), "mailto:someone@example.com");
  EXPECT_EQ(delegate->decisions.back().webView, view);
}

// A response as the delegate should see it: "{site}" stands for the local
// site's address, and a status of none for a response that is not HTTP.
struct ExpectedResponse {
  bool isForMainFrame;
  std::string url;
  std::optional<int> httpStatusCode;
};

struct ResponseCase {
  const char* name;
  const char* load;
  std::vector<ExpectedResponse> expected;
};

// Lets gtest name a failing case by the address it loads instead of printing the struct's raw
// bytes.
void PrintTo(const ResponseCase& c, std::ostream* os) { *os << c.load; }

class NavigationResponse : public WebViewTest, public ::testing::WithParamInterface<ResponseCase> {
 protected:
  // Replaces a leading "{site}" with the local site's address for the rest of the text, so
  // "{site}/page" becomes site.url("/page"); any other text is returned unchanged.
  std::string siteUrl(const std::string& text) const {
    const std::string placeholder = "{site}";
    return text.starts_with(placeholder) ? site.url(text.substr(placeholder.size())) : text;
  }
};

// Which frame the response is for, its own address (after a redirect, not
// the request's) and, for an HTTP response only, its status.
TEST_P(NavigationResponse, ReachesTheDelegateAsTheEngineReceivedIt) {
  site.page("/page", "page");
  site.page("/framed", "<iframe src='/frame'></iframe>");
  site.page("/frame", "frame");
  site.page("/data-framed", "<iframe src='data:text/html,inner'></iframe>");
  site.redirect("/go", "/page");
  const ResponseCase& c = GetParam();
  view->loadRequest(platform::UrlRequest{platform::Url::parse(siteUrl(c.load))});
  // Waits for at least the expected count of responses; the next line then requires exactly that
  // many.
  ASSERT_TRUE(settledAfter(c.expected.size()));
  ASSERT_EQ(delegate->responses.size(), c.expected.size());
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    SCOPED_TRACE(i);
    const platform::NavigationResponse& seen = delegate->responses[i];
    EXPECT_EQ(seen.isForMainFrame, c.expected[i].isForMainFrame);
    ASSERT_TRUE(seen.response.url);
    EXPECT_EQ(seen.response.url->absoluteString(), siteUrl(c.expected[i].url));
    EXPECT_EQ(seen.response.httpStatusCode, c.expected[i].httpStatusCode);
  }
}

// Worked: loading {site}/go is redirected to /page, so its one response carries {site}/page with
// 200; a data: frame has no HTTP status, so its status is nullopt.
INSTANTIATE_TEST_SUITE_P(
    Responses, NavigationResponse,
    ::testing::Values(
        ResponseCase{"Page", "{site}/page", {{true, "{site}/page", 200}}},
        ResponseCase{"MissingPage", "{site}/desktop", {{true, "{site}/desktop", 404}}},
        ResponseCase{"RedirectedPageHasTheAddressItCameFrom", "{site}/go", {{true, "{site}/page", 200}}},
        ResponseCase{"FrameOfAPage", "{site}/framed", {{true, "{site}/framed", 200}, {false, "{site}/frame", 200}}},
        ResponseCase{"DataFrameHasNoStatus",
                     "{site}/data-framed",
                     {{true, "{site}/data-framed", 200}, {false, "data:text/html,inner", std::nullopt}}},
        ResponseCase{"DataPageHasNoStatus", "data:text/html,page", {{true, "data:text/html,page", std::nullopt}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebViewTest, CancelledResponseIsNotShownAndADroppedHandlerLetsItThrough) {
  site.page("/page", "<title>page</title>page");
  site.page("/refused", "<title>refused</title>refused");
  site.page("/dropped", "<title>dropped</title>dropped");
  load("/page");
  ASSERT_TRUE(runUntil([&] { return std::string(title(view)) == "page"; }));
  load("/refused");
  // Waits for the /refused response to be decided and the load to end; the refused page never
  // replaces the shown one.
  ASSERT_TRUE(settledAfter(2));
  EXPECT_STREQ(title(view), "page");
  load("/dropped");
  // The /dropped response is never answered, yet it is expected to be shown.
  EXPECT_TRUE(runUntil([&] { return std::string(title(view)) == "dropped"; }));
}

}  // namespace
}  // namespace vivi::gtk
