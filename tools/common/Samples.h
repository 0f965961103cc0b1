#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace tools {

/// The average of the samples; 0 for none.
inline double Mean(const std::vector<double>& samples) {
  if (samples.empty()) return 0.0;
  return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

/// The sample below which `share` (0 to 1) of the others lie, with no interpolation; 0 for none.
inline double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0.0;
  std::ranges::sort(samples);
  return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

}  // namespace tools
