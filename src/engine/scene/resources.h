#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/asset.h"
#include "engine/scene/routine.h"
#include "engine/scene/type_descriptor.h"

namespace hedgelight {

class GameObject;

/// An asset on its way. A routine may await it.
template <class T>
struct ResourceRequest : AsyncOperation {
  Asset<T> asset;  ///< Empty until done, and for a missing asset.
};

/// Assets by name. Each is read once and shared.
class Resources {
 public:
  /// Empty when there is no such file, and when it is broken, which is logged as a load error.
  template <class T>
  static Asset<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(LoadOrLog(LoaderOf<T>(), name));
  }

  /// Throws a `DataError` at `place` when the asset is missing or broken.
  template <class T>
  static Asset<T> Require(std::string_view name, const DataNode& place) {
    return std::static_pointer_cast<T>(LoadOrThrow(LoaderOf<T>(), name, place));
  }

  /// Done in the next frame, so that a run repeats exactly however slow the disk is.
  template <class T>
  static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string name) {
    auto request = std::make_shared<ResourceRequest<T>>();
    Defer([request, name = std::move(name)] {
      request->asset = Load<T>(name);
      request->progress = 1.0f;
      request->isDone = true;
    });
    return request;
  }

  /// A prefab's template, to be handed to `Instantiate`. Empty after a load error.
  static GameObject* LoadPrefab(std::string_view name);

  struct Loader {
    AssetKind kind;
    const std::type_info& type;
    std::shared_ptr<void> (*load)(const AssetFile&);
  };

 private:
  template <class T>
  static Loader LoaderOf() {
    return {T::kAsset, typeid(T), [](const AssetFile& file) -> std::shared_ptr<void> {
              if constexpr (requires { T::Load(file); }) {
                return T::Load(file);
              } else {
                auto asset = std::make_shared<T>();
                ReadDescribed(file, TypeOf<T>(), asset.get());
                return asset;
              }
            }};
  }

  static std::shared_ptr<void> LoadOrLog(const Loader& loader, std::string_view name);
  static std::shared_ptr<void> LoadOrThrow(const Loader& loader, std::string_view name,
                                           const DataNode& place);
  static void ReadDescribed(const AssetFile& file, const TypeDescriptor& type, void* asset);
  static void Defer(std::function<void()> work);
};

}  // namespace hedgelight
