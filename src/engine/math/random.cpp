/*
 * Advances a 64-bit state once per draw and shapes each 32-bit result into a float or an integer
 * range.
 */
#include "engine/math/random.h"

#include "engine/math/mathf.h"

namespace hedgelight {

// SplitMix64: a counter put through a strong mix, so neighbouring seeds give unrelated streams.
uint32_t RandomStream::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomStream::value() {
  constexpr uint32_t kLargestExactInFloat = (1 << 24) - 1;
  // Keeping 24 bits makes the conversion to float exact, and the largest sample divides to exactly
  // 1.
  return static_cast<float>(Next() & kLargestExactInFloat) / kLargestExactInFloat;
}

float RandomStream::Range(float min, float max) { return Mathf::Lerp(min, max, value()); }

int RandomStream::Range(int min, int max) {
  const int64_t span = int64_t{max} - min;
  // The high half of the product scales the draw to below the span: a draw of 2^31 with span 10
  // gives 5.
  const auto offset =
      static_cast<int64_t>((Next() * static_cast<uint64_t>(Mathf::Abs(span))) >> 32);
  return static_cast<int>(span < 0 ? min - offset : min + offset);
}

}  // namespace hedgelight
