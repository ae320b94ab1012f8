#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace vivi::bench {

// Shows the runs as the console reporter does, keeps the CPU time per call of
// every benchmark (the median of its repetitions, or the slowest run when it
// has no median), and at the end holds the navigation decision and the
// main-frame guard against their targets.
class TargetReporter final : public benchmark::ConsoleReporter {
 public:
  // In colour when the output is a terminal.
  TargetReporter();

  void ReportRuns(const std::vector<Run>& runs) override;
  void printTargets() const;

 private:
  // Nanoseconds per call, or a negative number for a benchmark that did not run.
  double perCall(const std::string& name) const;

  // By the name the benchmark was registered under.
  std::map<std::string, double> slowest_;
  std::map<std::string, double> medians_;
};

}  // namespace vivi::bench
