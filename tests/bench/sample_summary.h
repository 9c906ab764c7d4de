// The figures a set of timings is reported by.
#pragma once

#include <cstddef>
#include <vector>

struct SampleSummary {
  size_t count = 0;
  double median = 0;
  double p99 = 0;
  double max = 0;
};

SampleSummary SummariseSamples(std::vector<double> samples);
