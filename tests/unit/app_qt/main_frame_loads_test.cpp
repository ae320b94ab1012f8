#include "app/qt/main_frame_loads.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vivi::app::qt {
namespace {

using Kind = EngineLoadEnd::Kind;
using Navigation = MainFrameLoads::Navigation;

// The view as the loads see it: the entry it shows, and a log of what they did.
class FakeView : public MainFrameLoads::Client {
 public:
  ShownEntry entry{.index = 0, .count = 1, .url = QUrl("https://a.test/"), .lastVisited = {}};
  std::vector<std::string> log;
  int restarts = 0;
  int stops = 0;

  ShownEntry shownEntry() const override { return entry; }
  void markDocument(int load) override { marked = load; }
  void checkDocument(int load) override { log.push_back("check " + std::to_string(load)); }
  void restartSilence() override { ++restarts; }
  void stopSilence() override { ++stops; }
  void stopLoading() override { log.emplace_back("stop loading"); }
  void loadStarted(const QUrl& url) override { log.push_back("started " + url.toString().toStdString()); }
  void loadProgressed(int progress) override { log.push_back("progress " + std::to_string(progress)); }
  void loadFinished(const QUrl& url) override { log.push_back("finished " + url.toString().toStdString()); }
  void loadFailed(const QUrl& url, int errorCode, const QString& description) override {
    log.push_back("failed " + url.toString().toStdString() + " " + std::to_string(errorCode) + " " +
                  description.toStdString());
  }

  // A document arrived: the entry changes (a new one, or the same one visited again).
  void commit(const char* url) {
    entry = {.index = entry.index + 1, .count = entry.count + 1, .url = QUrl(url),
             .lastVisited = QDateTime::fromMSecsSinceEpoch(entry.index + 1)};
    marked.reset();
  }

  // Whether the document marked for load is the one shown.
  bool shows(int load) const { return marked == load; }

 private:
  std::optional<int> marked;
};

// One thing the view or the engine does, in the order the engine does it.
struct Step {
  std::function<void(MainFrameLoads&, FakeView&)> run;
};

Step accept(const char* url, Navigation navigation = Navigation::other) {
  return {[=](MainFrameLoads& loads, FakeView&) { loads.decided(QUrl(url), navigation, true); }};
}
Step refuse(const char* url) {
  return {[=](MainFrameLoads& loads, FakeView&) { loads.decided(QUrl(url), Navigation::other, false); }};
}
Step sent(bool hasBody = false) {
  return {[=](MainFrameLoads& loads, FakeView&) { loads.requestSent(hasBody); }};
}
Step started(const char* url) {
  return {[=](MainFrameLoads& loads, FakeView&) { loads.engineStarted(QUrl(url)); }};
}
Step progress(int value) {
  return {[=](MainFrameLoads& loads, FakeView&) { loads.engineProgressed(value); }};
}
// The engine names the navigation it ends with: not always the load's own.
Step ended(Kind kind, const char* /*named*/, int errorCode = 0) {
  return {[=](MainFrameLoads& loads, FakeView&) {
    loads.engineEnded({.kind = kind, .errorCode = errorCode, .description = "engine's text"});
  }};
}
Step commit(const char* url) {
  return {[=](MainFrameLoads&, FakeView& view) { view.commit(url); }};
}
// The page changes its own address (history.pushState): another entry, the same document.
Step pushState(const char* url) {
  return {[=](MainFrameLoads&, FakeView& view) {
    view.entry = {.index = view.entry.index + 1, .count = view.entry.count + 1, .url = QUrl(url),
                  .lastVisited = QDateTime::fromMSecsSinceEpoch(1000)};
  }};
}
// A minute passes without a word of the load, and the view answers the check at once.
Step silence() {
  return {[](MainFrameLoads& loads, FakeView& view) {
    const std::size_t before = view.log.size();
    loads.silenceLasted();
    if (view.log.size() == before || view.log.back().rfind("check ", 0) != 0) return;
    const int load = std::stoi(view.log.back().substr(6));
    loads.documentChecked(load, view.shows(load));
  }};
}
Step note(const char* text) {
  return {[=](MainFrameLoads&, FakeView& view) { view.log.emplace_back(text); }};
}

struct LoadCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> log;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// The steps, run in order, leave exactly the log given: the loads' reports and what they did to the view.
class MainFrameLoadsSteps : public ::testing::TestWithParam<LoadCase> {};

TEST_P(MainFrameLoadsSteps, LeaveTheLog) {
  FakeView view;
  MainFrameLoads loads(view);
  for (const Step& step : GetParam().steps) step.run(loads, view);
  EXPECT_EQ(view.log, GetParam().log);
}

constexpr const char* kPage = "https://a.test/page";
constexpr const char* kHome = "https://a.test/games";
constexpr const char* kExit = "https://a.test/exit";
constexpr const char* kOutside = "https://outside.test/";
constexpr const char* kSilent = "https://a.test/silent";

// The engine's reports in each case are those Qt WebEngine 6.4.2 gave.
INSTANTIATE_TEST_SUITE_P(
    EngineSequences, MainFrameLoadsSteps,
    ::testing::Values(
        LoadCase{"PlainLoad",
                 {accept(kPage), started(kPage), progress(0), sent(), commit(kPage), progress(70), progress(100),
                  ended(Kind::succeeded, kPage)},
                 {"started https://a.test/page", "progress 0", "progress 70", "progress 100",
                  "finished https://a.test/page"}},
        LoadCase{"RefusedNavigationAlone",
                 {refuse(kOutside), started(kOutside), progress(0), progress(100), ended(Kind::stopped, kOutside)},
                 {}},
        // The home page's load is started while the exit page is refused, and
        // the engine goes on with it within the refused navigation's loading.
        LoadCase{"ExitPageThenHome",
                 {refuse(kExit), started(kExit), progress(0), accept(kHome), sent(), commit(kHome), progress(100),
                  ended(Kind::succeeded, kHome)},
                 {"started https://a.test/games", "progress 0", "progress 100", "finished https://a.test/games"}},
        // The view refuses a load it was asked for (a new window's outside
        // address) while a page loads: the engine's 100 is the refusal's.
        LoadCase{"RefusalWhileAPageLoads",
                 {accept(kPage), started(kPage), progress(0), sent(), commit(kPage), progress(75), refuse(kOutside),
                  progress(100), note("page still loading"), ended(Kind::succeeded, kPage)},
                 {"started https://a.test/page", "progress 0", "progress 75", "page still loading", "progress 100",
                  "finished https://a.test/page"}},
        // A page's own navigation, refused, stops the page's loading in the engine.
        LoadCase{"RefusalThatStopsThePage",
                 {accept(kPage), started(kPage), progress(0), sent(), commit(kPage), progress(75), refuse(kOutside),
                  progress(100), ended(Kind::stopped, kOutside)},
                 {"started https://a.test/page", "progress 0", "progress 75", "progress 100",
                  "finished https://a.test/page"}},
        // Home shortcut, reload or retry while another load waits for its server:
        // the engine gives the new load no start.
        LoadCase{"LoadThatReplacesAPendingOne",
                 {accept(kSilent), started(kSilent), progress(0), sent(), progress(10), accept(kHome), sent(),
                  commit(kHome), progress(100), ended(Kind::succeeded, kHome)},
                 {"started https://a.test/silent", "progress 0", "progress 10", "started https://a.test/games",
                  "progress 0", "progress 100", "finished https://a.test/games"}},
        // The engine's progress had reached 100 (images still loading) when the
        // page was reloaded: the reload gets no progress of its own but its end.
        LoadCase{"ReloadAfterTheEnginesProgressReached100",
                 {accept(kPage), started(kPage), progress(0), sent(), commit(kPage), progress(100), accept(kPage),
                  sent(), commit(kPage), ended(Kind::succeeded, kPage)},
                 {"started https://a.test/page", "progress 0", "progress 100", "started https://a.test/page",
                  "progress 0", "progress 100", "finished https://a.test/page"}},
        LoadCase{"ServerRedirect",
                 {accept(kPage), started(kPage), progress(0), sent(), accept(kHome, Navigation::redirect), sent(),
                  commit(kHome), progress(100), ended(Kind::succeeded, kHome)},
                 {"started https://a.test/page", "progress 0", "progress 100", "finished https://a.test/games"}},
        // A document that sends the browser on while it loads (location.href).
        LoadCase{"ClientRedirect",
                 {accept(kPage), started(kPage), progress(0), sent(), commit(kPage), progress(75),
                  accept(kHome, Navigation::redirect), sent(), commit(kHome), progress(100),
                  ended(Kind::succeeded, kHome)},
                 {"started https://a.test/page", "progress 0", "progress 75", "started https://a.test/games",
                  "progress 0", "progress 100", "finished https://a.test/games"}},
        LoadCase{"ConnectionFailure",
                 {accept(kPage), started(kPage), progress(0), sent(), commit(kPage), progress(100),
                  ended(Kind::failed, kPage, -105)},
                 {"started https://a.test/page", "progress 0", "progress 100",
                  "failed https://a.test/page -105 engine's text"}},
        LoadCase{"HttpErrorPageIsAPage",
                 {accept(kPage), started(kPage), progress(0), sent(), commit(kPage), progress(100),
                  ended(Kind::httpError, kPage, 404)},
                 {"started https://a.test/page", "progress 0", "progress 100", "finished https://a.test/page"}},
        // No content (204), a download, a Stop: the load ends and what shows stays.
        LoadCase{"StoppedLoadEnds",
                 {accept(kPage), started(kPage), progress(0), sent(), progress(100), ended(Kind::stopped, kPage)},
                 {"started https://a.test/page", "progress 0", "progress 100", "finished https://a.test/page"}},
        LoadCase{"LoadTheViewWasNotAskedAbout",
                 {started(kPage), progress(0), progress(100), ended(Kind::succeeded, kPage)},
                 {"started https://a.test/page", "progress 0", "progress 100", "finished https://a.test/page"}},
        LoadCase{"NothingAfterTheEnd",
                 {accept(kPage), started(kPage), ended(Kind::succeeded, kPage), progress(40),
                  ended(Kind::succeeded, kPage)},
                 {"started https://a.test/page", "progress 0", "progress 100", "finished https://a.test/page"}}));

// Only a load whose server stays silent and whose document has not arrived is given up on.
INSTANTIATE_TEST_SUITE_P(
    TimeOut, MainFrameLoadsSteps,
    ::testing::Values(
        LoadCase{"SilentServer",
                 {accept(kSilent), started(kSilent), progress(0), sent(), silence(), progress(100),
                  ended(Kind::stopped, kSilent)},
                 {"started https://a.test/silent", "progress 0", "check 1", "stop loading", "progress 100",
                  "failed https://a.test/silent -1001 The request timed out."}},
        // Reload (or retry) of the address shown: the entry stays the same.
        LoadCase{"ReloadOfTheShownAddress",
                 {commit(kSilent), accept(kSilent), started(kSilent), sent(), silence()},
                 {"started https://a.test/silent", "progress 0", "check 1", "stop loading", "progress 100",
                  "failed https://a.test/silent -1001 The request timed out."}},
        LoadCase{"DocumentArrived",
                 {accept(kPage), started(kPage), sent(), commit(kPage), progress(70), silence()},
                 {"started https://a.test/page", "progress 0", "progress 70", "check 1"}},
        LoadCase{"PageChangedItsOwnAddressMeanwhile",
                 {accept(kSilent), started(kSilent), sent(), pushState("https://a.test/pushed"), silence()},
                 {"started https://a.test/silent", "progress 0", "check 1", "stop loading", "progress 100",
                  "failed https://a.test/silent -1001 The request timed out."}},
        LoadCase{"FormBodyIsNeverCut",
                 {accept(kSilent, Navigation::formSubmission), started(kSilent), sent(true), silence(), silence()},
                 {"started https://a.test/silent", "progress 0"}},
        LoadCase{"FormSubmissionWhoseRequestIsNotSeenIsNotCut",
                 {accept(kSilent, Navigation::formSubmission), started(kSilent), silence()},
                 {"started https://a.test/silent", "progress 0"}},
        LoadCase{"FormSentWithGet",
                 {accept(kSilent, Navigation::formSubmission), started(kSilent), sent(false), silence()},
                 {"started https://a.test/silent", "progress 0", "check 1", "stop loading", "progress 100",
                  "failed https://a.test/silent -1001 The request timed out."}},
        LoadCase{"FormAnsweredByARedirectToASilentPage",
                 {accept(kPage, Navigation::formSubmission), started(kPage), sent(true),
                  accept(kSilent, Navigation::redirect), sent(false), silence()},
                 {"started https://a.test/page", "progress 0", "check 1", "stop loading", "progress 100",
                  "failed https://a.test/silent -1001 The request timed out."}},
        LoadCase{"RefusedNavigationIsNotTimed",
                 {refuse(kOutside), started(kOutside), silence()},
                 {}}));

TEST(MainFrameLoads, CheckForALoadThatWasReplacedIsIgnored) {
  FakeView view;
  MainFrameLoads loads(view);
  loads.decided(QUrl(kSilent), Navigation::other, true);
  loads.silenceLasted();
  loads.decided(QUrl(kHome), Navigation::other, true);
  loads.documentChecked(1, true);
  EXPECT_EQ(view.log, (std::vector<std::string>{"started https://a.test/silent", "progress 0", "check 1",
                                                "started https://a.test/games", "progress 0"}));
  EXPECT_EQ(loads.unanswered(), std::nullopt);
}

TEST(MainFrameLoads, LoadGivenUpOnIsLoadedAgainUntilAnotherBegins) {
  FakeView view;
  MainFrameLoads loads(view);
  loads.decided(QUrl(kSilent), Navigation::other, true);
  loads.requestSent(false);
  loads.silenceLasted();
  loads.documentChecked(1, view.shows(1));
  EXPECT_EQ(loads.unanswered(), QUrl(kSilent));
  // The engine's end of the stopped load is not reported again.
  loads.engineEnded({.kind = Kind::stopped, .errorCode = -3, .description = {}});
  EXPECT_EQ(loads.unanswered(), QUrl(kSilent));
  loads.decided(QUrl(kSilent), Navigation::other, true);
  EXPECT_EQ(loads.unanswered(), std::nullopt);
  EXPECT_EQ(view.log.back(), "progress 0");
  EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "started https://a.test/silent"), 2);
}

TEST(MainFrameLoads, EverythingHeardOfALoadStartsTheMinuteAgain) {
  FakeView view;
  MainFrameLoads loads(view);
  loads.decided(QUrl(kPage), Navigation::formSubmission, true);
  EXPECT_EQ(view.restarts, 1);
  loads.engineStarted(QUrl(kPage));
  EXPECT_EQ(view.restarts, 1);
  loads.requestSent(true);
  EXPECT_EQ(view.restarts, 2);
  loads.decided(QUrl(kHome), Navigation::redirect, true);
  EXPECT_EQ(view.restarts, 3);
  loads.engineProgressed(10);
  EXPECT_EQ(view.restarts, 4);
  EXPECT_EQ(view.stops, 0);
  loads.engineEnded({.kind = Kind::succeeded, .errorCode = 200, .description = {}});
  EXPECT_EQ(view.stops, 1);
  // Nothing of a refused navigation is heard.
  loads.decided(QUrl(kOutside), Navigation::other, false);
  loads.engineStarted(QUrl(kOutside));
  loads.engineProgressed(100);
  EXPECT_EQ(view.restarts, 4);
}

TEST(MainFrameLoads, EachLoadMarksTheDocumentShownAtItsStart) {
  FakeView view;
  MainFrameLoads loads(view);
  loads.decided(QUrl(kPage), Navigation::other, true);
  EXPECT_TRUE(view.shows(1));
  loads.decided(QUrl(kHome), Navigation::other, true);
  EXPECT_TRUE(view.shows(2));
  // A server's redirect is the same load.
  loads.decided(QUrl(kPage), Navigation::redirect, true);
  EXPECT_TRUE(view.shows(2));
}

}  // namespace
}  // namespace vivi::app::qt
