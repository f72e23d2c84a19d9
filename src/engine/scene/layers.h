#pragma once

#include <cstdint>
#include <string_view>

namespace hedgelight {

/// The 32 layers that objects are sorted into. tables/layers.yaml names them.
struct Layers {
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;

  /// -1 for an unknown name.
  static int NameToLayer(std::string_view name);
};

/// A set of layers, one bit each.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask Everything() { return {~0u}; }
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }

  constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
  constexpr LayerMask Without(int layer) const { return {bits & ~(1u << layer)}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace hedgelight
