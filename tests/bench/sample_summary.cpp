#include "sample_summary.h"

#include <algorithm>
#include <cmath>

namespace {

// Nearest rank: the smallest sample that at least that share of samples does
// not exceed, so p99 of a few hundred probes is a sample that really occurred.
double Percentile(const std::vector<double>& sorted, double share) {
  size_t rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

SampleSummary SummariseSamples(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  return {samples.size(), Percentile(samples, 0.5), Percentile(samples, 0.99), samples.back()};
}
