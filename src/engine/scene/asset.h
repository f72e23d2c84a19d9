#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/errors.h"

namespace hedgelight {

/// Where the files of one asset type lie: the asset "pickups/spark" of the kind {"sprites", ".svg"}
/// is the file sprites/pickups/spark.svg.
///
/// An asset type has a `static constexpr AssetKind kAsset` and either a
/// `static std::shared_ptr<T> Load(const AssetFile&)` or a `Describe`. One with a `Describe` is
/// read from YAML, and may also be written in place in a scene.
struct AssetKind {
  std::string_view folder;
  std::string_view extension;
};

/// An asset's file, found and about to be read.
struct AssetFile {
  std::string name;       ///< As asked for, without the fragment: "hero/walk".
  std::string fragment;   ///< What followed a '#', if anything: "3".
  std::string path;       ///< On disk.
  std::string shownPath;  ///< For messages: "sprites/hero/walk.svg".

  std::string ReadAll() const;
  /// Throws a `DataError` that names the file.
  [[noreturn]] void Fail(std::string problem) const;
};

/// A shared asset, or none. Following an empty one throws `MissingReference`.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  Asset(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}

  explicit operator bool() const { return asset_ != nullptr; }
  T* get() const { return asset_.get(); }

  T& operator*() const {
    if (!asset_) ThrowMissingReference(__PRETTY_FUNCTION__);
    return *asset_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Asset&) const = default;

 private:
  std::shared_ptr<T> asset_;
};

}  // namespace hedgelight
