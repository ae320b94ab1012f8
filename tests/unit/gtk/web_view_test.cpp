#include <gtest/gtest.h>

#include <memory>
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
    const Answer given = address.find("/blocked") != std::string::npos   ? Answer::Cancel
                         : address.find("/dropped") != std::string::npos ? Answer::DropTheHandler
                                                                          : Answer::Allow;
    if (given == Answer::Allow) handler(NavigationActionPolicy::Allow);
    if (given == Answer::Cancel) handler(NavigationActionPolicy::Cancel);
  }

  std::shared_ptr<platform::WebView> createWebViewWithConfiguration(
      const std::shared_ptr<platform::WebView>& webView,
      const std::shared_ptr<platform::WebViewConfiguration>& configuration,
      const platform::NavigationAction& action, const platform::WindowFeatures&) override {
    askingViews.push_back(webView);
    newWindowActions.push_back(action);
    if (!makePopups) return nullptr;
    auto popup = sharedPlatform().webKit().makeWebView({0, 0, 0, 0}, configuration);
    popup->setNavigationDelegate(self);
    popup->setUIDelegate(self);
    popups.push_back(popup);
    return popup;
  }

  void webViewDidClose(const std::shared_ptr<platform::WebView>& webView) override { closed.push_back(webView); }

  bool decidedFor(const std::string& path) const {
    for (const auto& decision : decisions) {
      if (decision.action.request.url && decision.action.request.url->path() == path) return true;
    }
    return false;
  }

  std::weak_ptr<RecordingDelegate> self;
  bool makePopups = false;
  std::vector<Decision> decisions;
  std::vector<std::shared_ptr<platform::WebView>> askingViews;
  std::vector<platform::NavigationAction> newWindowActions;
  std::vector<std::shared_ptr<platform::WebView>> popups;
  std::vector<std::shared_ptr<platform::WebView>> closed;
};

WebKitWebView* engineView(const std::shared_ptr<platform::WebView>& view) {
  return WEBKIT_WEB_VIEW(static_cast<WebView&>(*view).widget());
}

const char* title(const std::shared_ptr<platform::WebView>& view) {
  const char* text = webkit_web_view_get_title(engineView(view));
  return text != nullptr ? text : "";
}

void runScript(const std::shared_ptr<platform::WebView>& view, const char* script) {
  webkit_web_view_evaluate_javascript(engineView(view), script, -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    delegate->self = delegate;
    configuration = sharedPlatform().webKit().makeWebViewConfiguration();
    configuration->preferences().setJavaScriptCanOpenWindowsAutomatically(true);
    view = sharedPlatform().webKit().makeWebView({0, 0, 0, 0}, configuration);
    view->setNavigationDelegate(delegate);
    view->setUIDelegate(delegate);
  }

  void load(const std::string& path) {
    view->loadRequest(platform::UrlRequest{platform::Url::parse(site.url(path))});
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
  ASSERT_TRUE(runUntil([&] { return site.hits("/frame") == 1; }));

  ASSERT_TRUE(delegate->decidedFor("/page"));
  ASSERT_TRUE(delegate->decidedFor("/frame"));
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
  view->setCustomUserAgent("Opener/1.0");
  site.page("/opener", "<script>var w = window.open(''); document.title = w ? 'opened' : 'refused';</script>");
  load("/opener");
  ASSERT_TRUE(runUntil([&] { return std::string(title(view)) == "opened"; }));

  ASSERT_EQ(delegate->askingViews.size(), 1u);
  EXPECT_EQ(delegate->askingViews[0], view);
  EXPECT_FALSE(delegate->newWindowActions[0].targetFrame.has_value());
  ASSERT_EQ(delegate->popups.size(), 1u);
  WebKitSettings* opener = webkit_web_view_get_settings(engineView(view));
  WebKitSettings* popup = webkit_web_view_get_settings(engineView(delegate->popups[0]));
  EXPECT_NE(opener, popup);
  EXPECT_STRNE(webkit_settings_get_user_agent(popup), "Opener/1.0");
  EXPECT_TRUE(webkit_settings_get_javascript_can_open_windows_automatically(popup));
  EXPECT_EQ(webkit_web_view_get_user_content_manager(engineView(delegate->popups[0])),
            webkit_web_view_get_user_content_manager(engineView(view)));

  runScript(view, "w.close()");
  ASSERT_TRUE(runUntil([&] { return !delegate->closed.empty(); }));
  EXPECT_EQ(delegate->closed[0], delegate->popups[0]);
}

TEST_F(WebViewTest, NewWindowRefusedByTheDelegateOpensNothing) {
  site.page("/opener", "<script>var w = window.open(''); document.title = w ? 'opened' : 'refused';</script>");
  load("/opener");
  ASSERT_TRUE(runUntil([&] { return std::string(title(view)) == "refused"; }));
  EXPECT_EQ(delegate->askingViews.size(), 1u);
}

TEST_F(WebViewTest, CustomUserAgentStaysWithItsOwnView) {
  auto other = sharedPlatform().webKit().makeWebView({0, 0, 0, 0}, configuration);
  view->setCustomUserAgent("Mine/1.0");
  EXPECT_STREQ(webkit_settings_get_user_agent(webkit_web_view_get_settings(engineView(view))), "Mine/1.0");
  EXPECT_STRNE(webkit_settings_get_user_agent(webkit_web_view_get_settings(engineView(other))), "Mine/1.0");
}

TEST_F(WebViewTest, EngineViewThatOutlivesItsWrapperGetsANewOneWithTheSameDelegates) {
  WebKitWebView* engine = WEBKIT_WEB_VIEW(g_object_ref(engineView(view)));
  EXPECT_EQ(WebView::wrapperFor(engine), view);
  view.reset();

  const std::shared_ptr<platform::WebView> again = WebView::wrapperFor(engine);
  EXPECT_EQ(WebView::wrapperFor(engine), again);
  site.page("/later", "later");
  again->loadRequest(platform::UrlRequest{platform::Url::parse(site.url("/later"))});
  ASSERT_TRUE(runUntil([&] { return site.hits("/later") == 1; }));
  ASSERT_FALSE(delegate->decisions.empty());
  EXPECT_EQ(delegate->decisions.back().webView, again);
  g_object_unref(engine);
}

TEST_F(WebViewTest, AddressTheEngineCannotShowIsPutToTheDelegateForTheMainFrame) {
  load("/start");
  ASSERT_TRUE(runUntil([&] { return site.hits("/start") == 1; }));
  view->loadRequest(platform::UrlRequest{platform::Url::parse("mailto:someone@example.com")});
  ASSERT_TRUE(runUntil([&] {
    for (const auto& decision : delegate->decisions) {
      if (decision.action.targetFrame && decision.action.targetFrame->isMainFrame) return true;
    }
    return false;
  }));
  EXPECT_EQ(delegate->decisions.back().action.request.url->absoluteString(), "mailto:someone@example.com");
  EXPECT_EQ(delegate->decisions.back().webView, view);
}

}  // namespace
}  // namespace vivi::gtk
