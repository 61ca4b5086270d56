#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace vexo {

// Adds the most memory that the process has held so far, its input included, to the report.
inline void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace vexo
