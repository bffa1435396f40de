/*
 * Measures, scales and sums buffers of doubles without clipping, so a mix may pass full scale on
 * the way.
 */
#include "bake/sound/samples.h"

#include <algorithm>

namespace edgewise::bake {

double Peak(std::span<const double> samples) {
  double peak = 0;
  for (double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Scale(Samples& samples, double gain) {
  for (double& sample : samples) sample *= gain;
}

void MixInto(Samples& mix, const Samples& part, size_t offset, double gain) {
  // Only ever lengthens: 100 samples and a part of 50 at offset 80 give 130, the new ones starting
  // from zero.
  mix.resize(std::max(mix.size(), offset + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i] * gain;
}

}  // namespace edgewise::bake
