#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace vivi::bench {

// Shows the runs as the console reporter does, keeps the slowest time per
// call of every benchmark, and at the end holds the navigation decision and
// the main-frame guard against their targets.
class TargetReporter final : public benchmark::ConsoleReporter {
 public:
  // In colour when the output is a terminal.
  TargetReporter();

  void ReportRuns(const std::vector<Run>& runs) override;
  void printTargets() const;

 private:
  // Nanoseconds per call, or a negative number for a benchmark that did not run.
  double perCall(const std::string& name) const;

  std::map<std::string, double> nanosecondsPerCall_;
};

}  // namespace vivi::bench
