// Timing of the navigation policy: the window's decision for a navigation of
// its main web view, the in-shell rule, and address parsing, each per call
// over deterministic real-looking addresses, mixed and kind by kind. The
// window runs on the in-memory platform, so a decision's time includes the
// double's recording of what the window asked of it (opening in the browser,
// loading home, the sign-in session): an upper bound of the policy's own cost.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/address_corpus.h"
#include "bench/corpus_size.h"
#include "native/main_window.h"
#include "tests/unit/native/platform_double.h"

namespace vivi::bench {
namespace {

// A window set up as at start, and the main-frame navigation actions of its
// main web view for a list of addresses, each parsed once.
class DecidingWindow {
 public:
  explicit DecidingWindow(const std::vector<std::string>& addresses)
      : window_(std::make_shared<MainWindow>(platform_, platform::Rect{0, 0, 1280, 800}, platform::StyleMask::Titled,
                                             platform::BackingStoreType::Buffered, false)) {
    window_->awakeFromNib();
    mainView_ = platform_.window->contentView;
    for (const auto& text : addresses) {
      actions_.push_back(platform::NavigationAction{platform::UrlRequest{platform::Url::parse(text)},
                                                    platform::FrameInfo{true}});
    }
    forgetRecorded();
  }

  const std::vector<platform::NavigationAction>& actions() const { return actions_; }

  void decide(const platform::NavigationAction& action, std::size_t& answers) {
    window_->decidePolicyForNavigationAction(mainView_, action,
                                             [&answers](platform::NavigationActionPolicy) { ++answers; });
  }

  // Drops what the double recorded, so a long run does not grow without end.
  void forgetRecorded() {
    platform_.log.clear();
    platform_.workspaceDouble.opened.clear();
    platform_.auth.sessions.clear();
    platform_.auth.completionHandlers.clear();
    platform_.queue.pending.clear();
    if (auto* fake = dynamic_cast<testing::FakeWebView*>(mainView_.get())) fake->loads.clear();
  }

 private:
  testing::FakePlatform platform_;
  std::shared_ptr<MainWindow> window_;
  std::shared_ptr<platform::WebView> mainView_;
  std::vector<platform::NavigationAction> actions_;
};

void decideNavigation(benchmark::State& state, const std::vector<std::string>& addresses) {
  DecidingWindow window(addresses);
  const auto& actions = window.actions();
  std::size_t next = 0;
  std::size_t answers = 0;
  for (auto _ : state) {
    window.decide(actions[next], answers);
    if (++next == actions.size()) {
      next = 0;
      state.PauseTiming();
      window.forgetRecorded();
      state.ResumeTiming();
    }
  }
  if (answers != static_cast<std::size_t>(state.iterations())) {
    state.SkipWithError("a decision handler was not called exactly once");
  }
}

void decideStays(benchmark::State& state, const std::vector<std::string>& addresses) {
  std::vector<platform::Url> urls;
  for (const auto& text : addresses) {
    if (auto url = platform::Url::parse(text)) urls.push_back(std::move(*url));
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MainWindow::stays(urls[next]));
    if (++next == urls.size()) next = 0;
  }
}

void parseAddress(benchmark::State& state, const std::vector<std::string>& addresses) {
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::Url::parse(addresses[next]));
    if (++next == addresses.size()) next = 0;
  }
}

bool registerPolicyBenchmarks() {
  using Measure = void (*)(benchmark::State&, const std::vector<std::string>&);
  struct Named {
    const char* name;
    Measure measure;
  };
  constexpr Named measures[] = {
      {"NavigationDecision", decideNavigation}, {"Stays", decideStays}, {"UrlParse", parseAddress}};

  const auto corpus = makeAddressCorpus(kCorpusSize);
  for (const auto& [name, measure] : measures) {
    benchmark::RegisterBenchmark((std::string(name) + "/all").c_str(), measure, corpus)->Unit(benchmark::kNanosecond);
    for (const auto& kind : addressKinds()) {
      benchmark::RegisterBenchmark((std::string(name) + "/" + std::string(kind.name)).c_str(), measure,
                                   makeAddresses(kind.kind, kAddressesPerKind))
          ->Unit(benchmark::kNanosecond);
    }
  }
  return true;
}

[[maybe_unused]] const bool registered = registerPolicyBenchmarks();

}  // namespace
}  // namespace vivi::bench
