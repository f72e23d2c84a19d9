#pragma once

#include <cstdint>

namespace hedgelight {

/// A seeded stream of numbers that is the same with every compiler and library. Effects that only
/// decorate keep one of their own, so that drawing them or not never changes a run.
class RandomStream {
 public:
  constexpr explicit RandomStream(uint32_t seed = 0) : state_(seed) {}

  /// In 0..1, both ends included.
  float value();
  /// Both ends included.
  float Range(float min, float max);
  /// `max` is excluded, unless it equals `min`.
  int Range(int min, int max);

 private:
  uint32_t Next();

  uint64_t state_;
};

/// The stream that the game draws from.
class Random {
 public:
  static void Seed(uint32_t seed) { stream_ = RandomStream(seed); }

  /// In 0..1, both ends included.
  static float value() { return stream_.value(); }
  /// Both ends included.
  static float Range(float min, float max) { return stream_.Range(min, max); }
  /// `max` is excluded, unless it equals `min`.
  static int Range(int min, int max) { return stream_.Range(min, max); }

 private:
  static inline RandomStream stream_{0};
};

}  // namespace hedgelight
