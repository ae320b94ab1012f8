/*
 * Runs real WebKitGTK web views against a local site with basic and digest protected paths, and
 * checks how auth challenges reach the delegate. ChallengedDelegate either answers each challenge
 * at once or keeps it with its completion handler. When given a window it also begins a sheet per
 * challenge and records how that sheet ends. The fixture makes views sharing one delegate, holds a
 * reference to each engine widget, and releases them in TearDown. The tests cover default
 * handling, a missing delegate, a failure count per view, and challenges whose page goes away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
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

using platform::AuthChallengeDisposition;
using testing::LocalSite;
using testing::runUntil;
using testing::sharedPlatform;
using testing::sheetsOn;

const platform::Credential kAccepted{"maker", "let-me-in", platform::CredentialPersistence::ForSession};
const platform::Credential kRefused{"maker", "wrong", platform::CredentialPersistence::ForSession};

// One challenge as the delegate got it.
struct Asked {
  std::shared_ptr<platform::WebView> webView;
  // The failure count the challenge arrived with, 0 for a first try.
  int previousFailureCount = 0;
  platform::AuthChallengeCompletionHandler handler;
  // The ends of the sign-in sheet begun for it, when there is one.
  std::shared_ptr<std::vector<platform::ModalResponse>> sheetEnds;
};

// Allows every navigation and keeps every challenge for the test to answer;
// with a window, it begins a sheet for each, as the shell's window does.
class ChallengedDelegate final : public testing::NavigatingPageAnswers {
 public:
  void didReceiveAuthenticationChallenge(const std::shared_ptr<platform::WebView>& webView,
                                         const platform::AuthenticationChallenge& challenge,
                                         platform::AuthChallengeCompletionHandler handler) override {
    // With answerAtOnce set, each challenge is answered inside this call with no credential, and
    // nothing is kept.
    if (answerAtOnce) {
      handler(*answerAtOnce, std::nullopt);
      return;
    }
    Asked asked{webView, challenge.previousFailureCount, std::move(handler), nullptr};
    // Without a window no sheet begins, and sheetEnds stays null.
    if (sheetWindow != nullptr) {
      asked.sheetEnds = std::make_shared<std::vector<platform::ModalResponse>>();
      auto alert = sharedPlatform().panels().makeAlert();
      alert->setMessageText("Sign in");
      alert->addButtonWithTitle("OK");
      // The lambda shares ownership of the vector, so the sheet can still record its response
      // after asked is moved into challenges.
      alert->beginSheetModalForWindow(*sheetWindow, [ends = asked.sheetEnds](platform::ModalResponse response) {
        ends->push_back(response);
      });
    }
    // Moved in last, after sheetEnds is set, so the kept entry carries the sheet's vector.
    challenges.push_back(std::move(asked));
  }

  std::optional<AuthChallengeDisposition> answerAtOnce;
  platform::Window* sheetWindow = nullptr;
  std::vector<Asked> challenges;
};

class AuthenticationSignalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    delegate = std::make_shared<ChallengedDelegate>();
    site.basic("/protected", "Vivi Preview");
    site.digest("/digest");
    site.page("/elsewhere", "<title>Elsewhere</title>Elsewhere");
    site.page("/fetches", "<title>Fetches</title><script>fetch('/protected');</script>");
  }
  void TearDown() override {
    // Each engine was ref-sunk in makeView, so destroying it and then unreffing releases the
    // test's reference. forget erases its engine first so that it is not released twice.
    for (WebKitWebView* engine : engines) {
      gtk_widget_destroy(GTK_WIDGET(engine));
      g_object_unref(engine);
    }
  }

  std::shared_ptr<platform::WebView> makeView() {
    auto view =
        sharedPlatform().webKit().makeWebView({0, 0, 0, 0}, sharedPlatform().webKit().makeWebViewConfiguration());
    view->setNavigationDelegate(delegate);
    view->setUIDelegate(delegate);
    // Kept by the test so the engine view outlives nothing but this reference.
    engines.push_back(WEBKIT_WEB_VIEW(g_object_ref_sink(static_cast<WebView&>(*view).widget())));
    return view;
  }

  void load(const std::shared_ptr<platform::WebView>& view, const std::string& path) {
    view->loadRequest(platform::UrlRequest{platform::Url::parse(site.url(path))});
  }

  static std::string titleOf(const std::shared_ptr<platform::WebView>& view) {
    const char* title = webkit_web_view_get_title(WEBKIT_WEB_VIEW(static_cast<WebView&>(*view).widget()));
    // A page with no title yet reads as empty, which never matches a title the waits look for.
    return title != nullptr ? title : "";
  }

  bool challenged(std::size_t count) {
    // Spins until the delegate holds at least count challenges; runUntil's result tells whether
    // that count was reached.
    return runUntil([&] { return delegate->challenges.size() >= count; });
  }

  LocalSite site;
  std::shared_ptr<ChallengedDelegate> delegate;
  std::vector<WebKitWebView*> engines;
};

TEST_F(AuthenticationSignalsTest, DefaultHandlingGoesOnWithoutACredentialAndShowsTheServersAnswer) {
  delegate->answerAtOnce = AuthChallengeDisposition::PerformDefaultHandling;
  // For both the basic and the digest path, the load ends on the refusal page after one request
  // that carried no credential.
  for (const char* path : {"/protected", "/digest"}) {
    SCOPED_TRACE(path);
    const auto view = makeView();
    load(view, path);
    EXPECT_TRUE(runUntil([&] { return titleOf(view) == LocalSite::kRefusedTitle; }));
    EXPECT_EQ(site.hits(path), 1);
    EXPECT_EQ(site.credentialed(path), 0);
  }
}

TEST_F(AuthenticationSignalsTest, WithoutADelegateTheRequestGoesOnWithoutACredential) {
  const auto view = makeView();
  // Releases the fixture's reference to the delegate after the view was given it and before the
  // load.
  delegate.reset();
  load(view, "/protected");
  EXPECT_TRUE(runUntil([&] { return titleOf(view) == LocalSite::kRefusedTitle; }));
  EXPECT_EQ(site.credentialed("/protected"), 0);
}

TEST_F(AuthenticationSignalsTest, EachWebViewCountsTheRefusalsOfItsOwnLoads) {
  const auto first = makeView();
  const auto second = makeView();
  load(first, "/protected");
  ASSERT_TRUE(challenged(1));
  load(second, "/protected");
  // Waiting for each view's first challenge before the next load means challenges 0 and 1 belong
  // to first and second.
  ASSERT_TRUE(challenged(2));
  // The two views' sign-ins go on in turns, each refused three times.
  for (std::size_t answered = 0; answered < 6; ++answered) {
    delegate->challenges[answered].handler(AuthChallengeDisposition::UseCredential, kRefused);
    ASSERT_TRUE(challenged(answered + 3));
  }
  for (const auto& view : {first, second}) {
    std::vector<int> counts;
    for (const Asked& asked : delegate->challenges) {
      if (asked.webView == view) counts.push_back(asked.previousFailureCount);
    }
    // Counts of 0 to 3 for each view show that one view's refusals never raise the other's count.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3}));
  }
  for (const std::size_t fourth : {6, 7}) {
    // Default handling on each fourth challenge lets both loads end on the refusal page.
    delegate->challenges[fourth].handler(AuthChallengeDisposition::PerformDefaultHandling, std::nullopt);
  }
  EXPECT_TRUE(runUntil(
      [&] { return titleOf(first) == LocalSite::kRefusedTitle && titleOf(second) == LocalSite::kRefusedTitle; }));
  // No challenge follows default handling.
  EXPECT_EQ(delegate->challenges.size(), 8u);
}

// Declared ahead so that Departure's leave can take the test by reference.
class QuestionsWhosePageWent;

struct Departure {
  const char* name;
  // The page that asks: the protected page itself, or one that fetches it.
  const char* page;
  // Receives the test so it can reach leaveFor, engineOf or forget.
  std::function<void(QuestionsWhosePageWent&, const std::shared_ptr<platform::WebView>&)> leave;
};

class QuestionsWhosePageWent : public AuthenticationSignalsTest, public ::testing::WithParamInterface<Departure> {
 protected:
  void SetUp() override {
    AuthenticationSignalsTest::SetUp();
    made = sharedPlatform().makeWindow({0, 0, 400, 300}, platform::StyleMask::Titled,
                                       platform::BackingStoreType::Buffered, false);
    Window::from(*made)->show();
    // Giving the delegate a window makes it begin a sheet for each challenge.
    delegate->sheetWindow = made.get();
  }

 public:
  // Loading another path in the same view leaves the page that asked.
  void leaveFor(const std::shared_ptr<platform::WebView>& view, const std::string& path) { load(view, path); }

  WebKitWebView* engineOf(const std::shared_ptr<platform::WebView>& view) {
    return WEBKIT_WEB_VIEW(static_cast<WebView&>(*view).widget());
  }

  // Erasing first keeps TearDown from destroying and unreffing this engine again.
  void forget(const std::shared_ptr<platform::WebView>& view) {
    std::erase(engines, engineOf(view));
    gtk_widget_destroy(GTK_WIDGET(engineOf(view)));
    g_object_unref(engineOf(view));
  }

 protected:
  std::unique_ptr<platform::Window> made;
};

TEST_P(QuestionsWhosePageWent, CloseTheirSheetOnceAndHearNoLateAnswer) {
  auto view = makeView();
  load(view, GetParam().page);
  ASSERT_TRUE(challenged(1));
  GtkWindow* window = Window::from(*made)->gtkWindow();
  // The sheet must be up before the page goes away.
  ASSERT_TRUE(runUntil([&] { return sheetsOn(window).size() == 1; }));

  GetParam().leave(*this, view);

  const Asked& asked = delegate->challenges.front();
  ASSERT_TRUE(runUntil([&] { return !asked.sheetEnds->empty(); }));
  // The sheet ended exactly once, with the abort response rather than through its OK button.
  EXPECT_EQ(*asked.sheetEnds, std::vector<platform::ModalResponse>{platform::kModalResponseAbort});
  EXPECT_TRUE(runUntil([&] { return sheetsOn(window).empty(); }));
  // The user's answer, given too late, goes nowhere.
  asked.handler(AuthChallengeDisposition::UseCredential, kAccepted);
  // A load of another view gives whatever the late answer would start time to reach the site.
  const auto other = makeView();
  load(other, "/elsewhere");
  EXPECT_TRUE(runUntil([&] { return titleOf(other) == "Elsewhere"; }));
  // No credentialed request to /protected shows that the late answer was dropped. For /fetches,
  // the page's fetch targets /protected too.
  EXPECT_EQ(site.credentialed("/protected"), 0);
  // Still one end: the late answer did not end the sheet a second time.
  EXPECT_EQ(asked.sheetEnds->size(), 1u);
}

// Each departure names the page loaded first and how the test leaves it: a load elsewhere from the
// protected page, a load elsewhere from a page whose script fetches it, the web process ended, or
// the view destroyed.
INSTANTIATE_TEST_SUITE_P(
    Departures, QuestionsWhosePageWent,
    ::testing::Values(
        Departure{"AnotherLoadForTheProtectedPage", "/protected",
                  [](QuestionsWhosePageWent& test, const auto& view) { test.leaveFor(view, "/elsewhere"); }},
        Departure{"AnotherPageForAFetchOfTheOldOne", "/fetches",
                  [](QuestionsWhosePageWent& test, const auto& view) { test.leaveFor(view, "/elsewhere"); }},
        Departure{"EndedWebProcess", "/protected",
                  [](QuestionsWhosePageWent& test, const auto& view) {
                    // Ending the web process takes the page away without any new navigation.
                    webkit_web_view_terminate_web_process(test.engineOf(view));
                  }},
        Departure{"GoneView", "/fetches", [](QuestionsWhosePageWent& test, const auto& view) { test.forget(view); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vivi::gtk
