/*
 * Adds up frame times until the refresh interval has passed, then shows the rate of that one frame
 * and, if wanted, an average over recent refreshes.
 */
#include "tools/readouts/fps_counter.h"

#include <numeric>

#include "engine/host/format.h"
#include "engine/host/time.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"

namespace hedgelight {

void FpsCounter::Describe(TypeInfo<FpsCounter>& type) {
  type.Required("fpsText", &FpsCounter::fpsText)
      .Field("refreshInterval", &FpsCounter::refreshInterval)
      .Field("showAverage", &FpsCounter::showAverage)
      .Field("averageSamples", &FpsCounter::averageSamples);
}

void FpsCounter::Update() {
  const float frameTime = Time::deltaTime();
  elapsed += frameTime;
  if (elapsed <= refreshInterval) return;
  elapsed = 0.0f;

  std::string line = FormatForPlayer("FPS: {:.1f}", 1.0f / frameTime);
  if (showAverage) line += FormatForPlayer(", average {:.1f}", 1.0f / AverageWith(frameTime));
  fpsText->SetText(line);
}

float FpsCounter::AverageWith(float frameTime) {
  samples.push_back(frameTime);
  // Frame times are averaged and the caller inverts the mean: 0.01 and 0.03 s give 50 frames a
  // second, not the 67 that averaging the rates would.
  const float mean =
      std::accumulate(samples.begin(), samples.end(), 0.0f) / static_cast<float>(samples.size());
  // Dropped only after averaging, so a setting of 10 averages up to 11 samples, the new one
  // included.
  if (std::ssize(samples) > averageSamples) samples.pop_front();
  return mean;
}

}  // namespace hedgelight
