/*
 * Tests the panels the main window shows for page requests: JavaScript alerts, confirmations and
 * the file open panel, plus pointer lock and camera and microphone permission. Each panel is made
 * through the platform double's panels and begun as a sheet on the main window. It answers the
 * page's completion handler only when its sheet ends. The run helpers record those answers behind
 * a shared_ptr, which the test reads after the handler fires. Panels asked for by a hidden popup
 * also appear on the main window. Pointer lock and media permission are answered synchronously,
 * with no platform call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/native/expected_events.h"
#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

using ::testing::ElementsAre;
using platform::PermissionDecision;

class PagePanels : public testing::MainWindowFixture, public ::testing::Test {
 protected:
  void SetUp() override { setUpWindow(); }

  // Locks the double's weak reference, so this works only while the panel is still alive: before
  // its sheet ends, or while the test holds it.
  testing::FakeAlert& alert(std::size_t index = 0) { return *platform.panelsDouble.alerts.at(index).lock(); }
  // Always the first open panel; tests that run several clear openPanels first.
  testing::FakeOpenPanel& openPanel() { return *platform.panelsDouble.openPanels.at(0).lock(); }

  // Asks for an alert; the count of completion calls.
  std::shared_ptr<int> runAlert(const std::shared_ptr<platform::WebView>& view, const std::string& message) {
    // Kept behind a shared_ptr because the window keeps a copy of the handler, which runs later,
    // when the sheet ends.
    auto calls = std::make_shared<int>(0);
    window->runJavaScriptAlertPanelWithMessage(view, message, platform::FrameInfo{false}, [calls] { ++*calls; });
    return calls;
  }

  // Asks for a confirmation; every answer given, in order.
  std::shared_ptr<std::vector<bool>> runConfirm(const std::shared_ptr<platform::WebView>& view,
                                                const std::string& message) {
    auto answers = std::make_shared<std::vector<bool>>();
    window->runJavaScriptConfirmPanelWithMessage(view, message, platform::FrameInfo{true},
                                                 [answers](bool answer) { answers->push_back(answer); });
    return answers;
  }

  using OpenAnswers = std::vector<std::optional<std::vector<platform::Url>>>;
  std::shared_ptr<OpenAnswers> runOpen(const std::shared_ptr<platform::WebView>& view,
                                       platform::OpenPanelParameters parameters) {
    auto answers = std::make_shared<OpenAnswers>();
    window->runOpenPanelWithParameters(view, parameters, platform::FrameInfo{true},
                                       [answers](auto urls) { answers->push_back(std::move(urls)); });
    return answers;
  }
};

TEST_F(PagePanels, AlertIsASheetOnTheMainWindowWithTheMessageAndOneButton) {
  // Leading and trailing spaces, a newline and markup all pass into the message text unchanged.
  const auto calls = runAlert(web(), "  Saved!\nReally <b>saved</b>  ");

  EXPECT_THAT(events(), ElementsAre("panels.makeAlert(alert1)", "alert1.setMessageText(  Saved!\nReally <b>saved</b>  )",
                                    "alert1.addButtonWithTitle(OK)", "alert1.beginSheetModalForWindow"));
  EXPECT_EQ(alert(0).sheet.window, platform.window);
  // No informative text is set.
  EXPECT_FALSE(alert(0).informativeText);
  // Not completed until the sheet ends.
  EXPECT_EQ(*calls, 0);
}

TEST_F(PagePanels, AlertCompletesOnceHoweverItsSheetEnds) {
  for (const platform::ModalResponse response :
       {platform::kAlertFirstButtonReturn, platform::kAlertSecondButtonReturn, platform::kModalResponseAbort}) {
    SCOPED_TRACE(response);
    // Clearing restarts the double's numbering, so each run's alert is alert1 at index 0.
    platform.panelsDouble.alerts.clear();
    const auto calls = runAlert(web(), "m");
    // Held so the alert, and the sheet inside it, outlive the first end, which drops the sheet's
    // own hold on its panel.
    const auto held = platform.panelsDouble.alerts.at(0).lock();
    held->sheet.end(response);
    EXPECT_EQ(*calls, 1);
    // A second end reaches the window too, and answers nothing more.
    held->sheet.end(response);
    // FakeSheet::end calls the handler every time, so only the window's handler keeps the page
    // from being answered twice.
    EXPECT_EQ(held->sheet.ends.size(), 2u);
    EXPECT_EQ(*calls, 1);
  }
}

TEST_F(PagePanels, ConfirmationIsTrueOnlyForOk) {
  // Only the first button, OK, confirms. The generic kModalResponseOK gets false like Cancel and
  // Abort.
  const std::vector<std::pair<platform::ModalResponse, bool>> cases = {{platform::kAlertFirstButtonReturn, true},
                                                                       {platform::kAlertSecondButtonReturn, false},
                                                                       {platform::kModalResponseAbort, false},
                                                                       {platform::kModalResponseOK, false}};
  for (const auto& [response, expected] : cases) {
    SCOPED_TRACE(response);
    platform.panelsDouble.alerts.clear();
    // The log is cleared as well, so the event list shows just this run.
    platform.log.clear();
    const auto answers = runConfirm(web(), "Leave?");
    EXPECT_THAT(events(), ElementsAre("panels.makeAlert(alert1)", "alert1.setMessageText(Leave?)",
                                      "alert1.addButtonWithTitle(OK)", "alert1.addButtonWithTitle(Cancel)",
                                      "alert1.beginSheetModalForWindow"));
    EXPECT_TRUE(answers->empty());
    alert().sheet.end(response);
    EXPECT_THAT(*answers, ElementsAre(expected));
  }
}

TEST_F(PagePanels, ConfirmationIsAnsweredByTheFirstEndOfItsSheet) {
  // Each pair ends the same sheet twice with different responses; only the first response decides
  // the answer.
  const std::vector<std::pair<platform::ModalResponse, platform::ModalResponse>> ends = {
      {platform::kAlertSecondButtonReturn, platform::kAlertFirstButtonReturn},
      {platform::kAlertFirstButtonReturn, platform::kModalResponseAbort}};
  for (const auto& [first, second] : ends) {
    SCOPED_TRACE(first);
    platform.panelsDouble.alerts.clear();
    const auto answers = runConfirm(web(), "Twice?");
    const auto held = platform.panelsDouble.alerts.at(0).lock();
    held->sheet.end(first);
    held->sheet.end(second);
    EXPECT_THAT(held->sheet.ends, ElementsAre(first, second));
    EXPECT_THAT(*answers, ElementsAre(first == platform::kAlertFirstButtonReturn));
  }
}

TEST_F(PagePanels, OpenPanelPassesOnMultipleSelectionOnly) {
  for (const bool multiple : {true, false}) {
    SCOPED_TRACE(multiple);
    platform.panelsDouble.openPanels.clear();
    platform.log.clear();
    // Only the multiple-selection flag reaches the panel; the second parameter leaves no event.
    runOpen(web(), {multiple, true});
    EXPECT_THAT(events(),
                ElementsAre("panels.makeOpenPanel(openPanel1)",
                            std::string("openPanel1.setAllowsMultipleSelection(") + (multiple ? "true" : "false") + ")",
                            "openPanel1.beginSheetModalForWindow"));
    EXPECT_EQ(openPanel().sheet.window, platform.window);
  }
}

TEST_F(PagePanels, OpenPanelAnswersTheChosenFilesInOrderOnlyForOk) {
  // A percent-encoded name and an unsorted order check that the files are passed on exactly as
  // chosen.
  const std::vector<platform::Url> files = {*platform::Url::parse("file:///home/u/b%20c.png"),
                                            *platform::Url::parse("file:///home/u/a.txt")};
  for (const platform::ModalResponse response :
       {platform::kModalResponseOK, platform::kModalResponseCancel, platform::kModalResponseAbort}) {
    SCOPED_TRACE(response);
    platform.panelsDouble.openPanels.clear();
    const auto answers = runOpen(web(), {true, false});
    // Set before the sheet ends, since the handler reads the chosen files at that point.
    openPanel().chosen = files;
    // Held so the second end below still finds a live panel.
    const auto held = platform.panelsDouble.openPanels.at(0).lock();
    held->sheet.end(response);
    // A later OK must neither add a second answer nor turn a refusal into files.
    held->sheet.end(platform::kModalResponseOK);
    EXPECT_EQ(held->sheet.ends.size(), 2u);
    ASSERT_EQ(answers->size(), 1u);
    if (response == platform::kModalResponseOK) {
      EXPECT_EQ(answers->front(), files);
    } else {
      EXPECT_EQ(answers->front(), std::nullopt);
    }
  }
}

TEST_F(PagePanels, OpenPanelLivesUntilItsSheetEnds) {
  const auto answers = runOpen(web(), {false, false});
  // Nothing in the test holds the panel, so only the self-reference in its sheet keeps it alive
  // here.
  ASSERT_FALSE(platform.panelsDouble.openPanels[0].expired());
  openPanel().chosen = {*platform::Url::parse("file:///tmp/x")};
  openPanel().sheet.end(platform::kModalResponseOK);
  // Ending the sheet drops that self-reference, so the panel is freed.
  EXPECT_TRUE(platform.panelsDouble.openPanels[0].expired());
  EXPECT_EQ(answers->size(), 1u);
}

TEST_F(PagePanels, PanelsOfAHiddenPopupAreSheetsOnTheMainWindow) {
  const auto popup = openPopup();
  const auto calls = runAlert(popup, "from a popup");
  const auto answers = runConfirm(popup, "sure?");
  runOpen(popup, {false, false});

  EXPECT_EQ(alert(0).sheet.window, platform.window);
  EXPECT_EQ(alert(1).sheet.window, platform.window);
  EXPECT_EQ(openPanel().sheet.window, platform.window);
  // The confirmation, alert2, is ended before the alert, to show that each sheet answers only its
  // own handler.
  alert(1).sheet.end(platform::kAlertFirstButtonReturn);
  alert(0).sheet.end(platform::kAlertFirstButtonReturn);
  EXPECT_EQ(*calls, 1);
  EXPECT_THAT(*answers, ElementsAre(true));
}

TEST_F(PagePanels, PointerLockIsGrantedAtOnceEveryTime) {
  // The main web view twice and a popup; the grant arrives before the call returns, and no earlier
  // grant changes later ones.
  for (const auto& view : {web(), openPopup(), web()}) {
    std::vector<bool> answers;
    window->_webViewDidRequestPointerLock(view, [&answers](bool granted) { answers.push_back(granted); });
    EXPECT_THAT(answers, ElementsAre(true));
  }
  EXPECT_TRUE(events().empty());
}

struct MediaCase {
  const char* name;
  // An empty optional means the origin has no host at all, which is distinct from the empty-string
  // host.
  std::optional<const char*> host;
  PermissionDecision expected;
};

class MediaCapture : public testing::MainWindowFixture, public ::testing::TestWithParam<MediaCase> {};

TEST_P(MediaCapture, GrantsTheProductDomainAndItsSubdomainsAndPromptsForEveryOtherHost) {
  setUpWindow();
  const auto popup = openPopup();
  // withDomain fills in the placeholder, and an absent host stays absent.
  const std::optional<std::string> host =
      GetParam().host ? std::optional<std::string>(testing::withDomain(*GetParam().host)) : std::nullopt;
  // The asking view, capture type, scheme and port, and frame are all crossed, to show that only
  // the host decides.
  for (const auto& view : {web(), popup}) {
    for (const auto type : {platform::MediaCaptureType::Camera, platform::MediaCaptureType::Microphone,
                            platform::MediaCaptureType::CameraAndMicrophone}) {
      for (const auto& [protocol, port] : {std::pair<const char*, int>{"https", 443}, {"http", 80}, {"https", 8443}}) {
        for (const bool mainFrame : {true, false}) {
          std::vector<PermissionDecision> decisions;
          window->requestMediaCapturePermissionForOrigin(
              view, platform::SecurityOrigin{protocol, host, port}, platform::FrameInfo{mainFrame}, type,
              [&decisions](PermissionDecision decision) { decisions.push_back(decision); });
          // Answered exactly once, before the call returns.
          EXPECT_THAT(decisions, ElementsAre(GetParam().expected));
        }
      }
    }
  }
  EXPECT_TRUE(events().empty());
}

// Only the domain itself and its dot-separated subdomains in lower case are granted. The match is
// exact, so all of these prompt: capitals, a trailing dot, no dot before the domain, the domain
// used as a prefix, and empty or absent hosts.
INSTANTIATE_TEST_SUITE_P(Hosts, MediaCapture,
                         ::testing::Values(MediaCase{"ProductDomain", "{d}", PermissionDecision::Grant},
                                           MediaCase{"Subdomain", "studio.{d}", PermissionDecision::Grant},
                                           MediaCase{"DeepSubdomain", "a.b.c.{d}", PermissionDecision::Grant},
                                           MediaCase{"Capitals", "{D}", PermissionDecision::Prompt},
                                           MediaCase{"SubdomainInCapitals", "studio.{D}", PermissionDecision::Prompt},
                                           MediaCase{"SuffixWithoutADot", "evil{d}", PermissionDecision::Prompt},
                                           MediaCase{"TrailingDot", "{d}.", PermissionDecision::Prompt},
                                           MediaCase{"ProductDomainAsAPrefix", "{d}.outside.test",
                                                     PermissionDecision::Prompt},
                                           MediaCase{"OtherHost", "outside.test", PermissionDecision::Prompt},
                                           MediaCase{"DotAlone", ".", PermissionDecision::Prompt},
                                           MediaCase{"EmptyHost", "", PermissionDecision::Prompt},
                                           MediaCase{"NoHost", std::nullopt, PermissionDecision::Prompt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vivi
