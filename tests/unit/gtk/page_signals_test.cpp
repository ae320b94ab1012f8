/*
 * Checks how the engine's alert and confirm signals reach the UI delegate. HoldingDelegate keeps
 * each completion handler instead of answering. Tests then answer later, answer after the view is
 * gone, or drop the handler unanswered. The fixture holds its own reference to the engine widget,
 * so a test can destroy it before the end. TearDown then skips it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "native/gtk/gtk_web_view.h"
#include "tests/unit/gtk/display_environment.h"
#include "tests/unit/gtk/local_site.h"
#include "tests/unit/gtk/page_question_answers.h"

namespace vivi::gtk {
namespace {

using testing::runUntil;
using testing::sharedPlatform;

// Allows every navigation and keeps the completions of alerts and
// confirmations for the test to answer later.
class HoldingDelegate final : public testing::NavigatingPageAnswers {
 public:
  void runJavaScriptAlertPanelWithMessage(const std::shared_ptr<platform::WebView>&, const std::string& message,
                                          const platform::FrameInfo&, std::function<void()> handler) override {
    alertMessage = message;
    // Stored, not called, so the page stays blocked in alert() until the test calls or drops it.
    alert = std::move(handler);
  }
  void runJavaScriptConfirmPanelWithMessage(const std::shared_ptr<platform::WebView>&, const std::string& message,
                                            const platform::FrameInfo&, std::function<void(bool)> handler) override {
    confirmMessage = message;
    confirm = std::move(handler);
  }

  std::string alertMessage;
  std::function<void()> alert;
  std::string confirmMessage;
  std::function<void(bool)> confirm;
};

class PageSignalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    delegate = std::make_shared<HoldingDelegate>();
    // The view is not placed in a window. Alerts and confirmations still reach the delegate
    // without it.
    view = sharedPlatform().webKit().makeWebView({0, 0, 0, 0}, sharedPlatform().webKit().makeWebViewConfiguration());
    view->setNavigationDelegate(delegate);
    view->setUIDelegate(delegate);
    // Kept by the test so the engine view outlives nothing but this reference.
    engine = WEBKIT_WEB_VIEW(g_object_ref_sink(static_cast<WebView&>(*view).widget()));
  }
  void TearDown() override {
    // Null when a test has already destroyed and released the engine itself.
    if (engine != nullptr) {
      gtk_widget_destroy(GTK_WIDGET(engine));
      g_object_unref(engine);
    }
  }

  void load(const std::string& path) {
    view->loadRequest(platform::UrlRequest{platform::Url::parse(site.url(path))});
  }

  testing::LocalSite site;
  std::shared_ptr<HoldingDelegate> delegate;
  std::shared_ptr<platform::WebView> view;
  WebKitWebView* engine = nullptr;
};

TEST_F(PageSignalsTest, PageWaitsForTheAnswersOfItsAlertAndConfirmation) {
  site.page("/ask", "<script>alert('first'); const ok = confirm('second'); location.href = '/after?' + ok;</script>");
  site.page("/after", "done");
  load("/ask");
  ASSERT_TRUE(runUntil([&] { return static_cast<bool>(delegate->alert); }));
  EXPECT_EQ(delegate->alertMessage, "first");
  // The confirm dialog must not open while the alert is still unanswered.
  EXPECT_FALSE(delegate->confirm);
  // std::exchange clears the stored handler before calling it, so the field is empty again.
  std::exchange(delegate->alert, nullptr)();
  ASSERT_TRUE(runUntil([&] { return static_cast<bool>(delegate->confirm); }));
  EXPECT_EQ(delegate->confirmMessage, "second");
  // Answering true takes the page to /after?true, and that request is what the test waits for.
  std::exchange(delegate->confirm, nullptr)(true);
  EXPECT_TRUE(runUntil([&] { return site.hits("/after") == 1; }));
}

TEST_F(PageSignalsTest, AnswerAfterThePageWentAwayReachesNobody) {
  site.page("/ask", "<script>alert('going');</script>");
  load("/ask");
  ASSERT_TRUE(runUntil([&] { return static_cast<bool>(delegate->alert); }));
  gtk_widget_destroy(GTK_WIDGET(engine));
  g_object_unref(engine);
  engine = nullptr;
  view.reset();
  // The engine and view are gone before this call. The test passes if calling the stored handler
  // does nothing harmful.
  std::exchange(delegate->alert, nullptr)();
}

TEST_F(PageSignalsTest, UnansweredAlertEndsWhenItsHandlerGoes) {
  site.page("/ask", "<script>alert('dropped'); location.href = '/after';</script>");
  site.page("/after", "done");
  load("/ask");
  ASSERT_TRUE(runUntil([&] { return static_cast<bool>(delegate->alert); }));
  // Dropping the handler without calling it must end the alert, so the script goes on to /after.
  delegate->alert = nullptr;
  EXPECT_TRUE(runUntil([&] { return site.hits("/after") == 1; }));
}

}  // namespace
}  // namespace vivi::gtk
