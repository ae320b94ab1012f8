/*
 * Records the CPU time per call of every run and passes the runs on to the console reporter;
 * printTargets, called once all benchmarks have run, reads those times through perCall and prints
 * PASS or FAIL lines for the navigation decisions and for the guard's cost per page load. Runs
 * that reported an error are left out, so a benchmark skipped with an error shows no verdict.
 */
#include "bench/target_reporter.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>

#include <unistd.h>

namespace vivi::bench {
namespace {

constexpr double kDecisionTargetNanoseconds = 1000;
constexpr std::string_view kDecisionPrefix = "NavigationDecision/";

// A page load as the guard sees it: the main frame's request and the
// requests of a page heavy with scripts, styles, images and frames.
constexpr int kSubresourcesPerPage = 100;
// One millisecond per page load.
constexpr double kGuardTargetNanosecondsPerPage = 1e6;

// Strictly under: a time equal to the target fails.
const char* verdict(double nanoseconds, double target) { return nanoseconds < target ? "PASS" : "FAIL"; }

}  // namespace

TargetReporter::TargetReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void TargetReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const auto& run : runs) {
    if (run.error_occurred) continue;
    // The adjusted time is per iteration in the run's own unit; dividing by the unit's multiplier
    // gives seconds. For example, 250 in nanoseconds is 250 / 1e9 * 1e9 = 250 ns.
    const double nanoseconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    if (run.run_type == Run::RT_Aggregate) {
      // Only the median aggregate is kept; mean, deviation and any other aggregates are dropped.
      if (run.aggregate_name == "median") medians_[run.run_name.function_name] = nanoseconds;
      continue;
    }
    // A missing entry starts at zero, so across repetitions without aggregates the slowest run
    // wins.
    auto& slowest = slowest_[run.run_name.function_name];
    slowest = std::max(slowest, nanoseconds);
  }
  ConsoleReporter::ReportRuns(runs);
}

double TargetReporter::perCall(const std::string& name) const {
  if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
  const auto slowest = slowest_.find(name);
  return slowest == slowest_.end() ? -1 : slowest->second;
}

void TargetReporter::printTargets() const {
  std::set<std::string> names;
  // Names from both maps, deduplicated and sorted by the set, so each benchmark is printed once.
  for (const auto* times : {&slowest_, &medians_}) {
    for (const auto& entry : *times) names.insert(entry.first);
  }
  bool decisions = false;
  for (const auto& name : names) {
    if (!name.starts_with(kDecisionPrefix)) continue;
    const double nanoseconds = perCall(name);
    if (!decisions) std::printf("\nNavigation decision per call, target under 1 us:\n");
    decisions = true;
    std::printf("  %-20s %9.1f ns  %s\n", name.substr(kDecisionPrefix.size()).c_str(), nanoseconds,
                verdict(nanoseconds, kDecisionTargetNanoseconds));
  }
  // A negative time means the benchmark did not run, so its line is left out.
  if (const double all = perCall(std::string(kDecisionPrefix) + "all"); all >= 0) {
    std::printf("Navigation decision over the mixed corpus: %.1f ns per call, target under 1 us: %s\n", all,
                verdict(all, kDecisionTargetNanoseconds));
  }

  const double mainFrame = perCall("MainFrameGuard/main-frame-request");
  const double subresource = perCall("MainFrameGuard/subresource-request");
  if (mainFrame >= 0 && subresource >= 0) {
    // For example, 200 ns for the main frame and 50 ns per other request give 200 + 100 * 50 =
    // 5200 ns, printed as 5.2 us, which passes.
    const double page = mainFrame + kSubresourcesPerPage * subresource;
    std::printf("Main-frame guard per page load (1 main-frame request and %d others): %.1f us, target under 1 ms: %s\n",
                kSubresourcesPerPage, page / 1e3, verdict(page, kGuardTargetNanosecondsPerPage));
  }
}

}  // namespace vivi::bench
