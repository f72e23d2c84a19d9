/*
 * Builds a mono 16-bit sound in memory: a 24-byte header, made of the mark and five 4-byte fields,
 * and then the samples.
 */
#include "support/tone_file.h"

#include <cmath>
#include <numbers>

namespace hedgelight {

std::string ToneFile(float hertz, float seconds) {
  constexpr long kRate = 16000;
  constexpr long kHeaderBytes = 24;
  constexpr long kSixteenBitEncoding = 3;
  constexpr long kChannels = 1;
  const long count = std::lround(seconds * kRate);

  // The AU format: big-endian throughout.
  std::string file = ".snd";
  // Writes the highest byte first: 16000 in 4 bytes becomes 00 00 3E 80.
  const auto append = [&](long value, int bytes) {
    while (bytes-- > 0) file += static_cast<char>(value >> (8 * bytes));
  };
  // The second field is the data size, at 2 bytes a sample.
  for (long field : {kHeaderBytes, 2 * count, kSixteenBitEncoding, kRate, kChannels}) {
    append(field, 4);
  }
  for (long i = 0; i < count; ++i) {
    append(std::lround(16384 * std::sin(2 * std::numbers::pi * hertz * i / kRate)), 2);
  }
  return file;
}

}  // namespace hedgelight
