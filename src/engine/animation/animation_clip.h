#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/scene/asset.h"
#include "engine/scene/type_descriptor.h"

namespace hedgelight {

class GameObject;

/// A field or hook, written "Path/Component.member" from the object that plays the clip.
struct ClipTarget {
  std::string path;
  const TypeDescriptor* type = nullptr;
  const Hook* member = nullptr;

  /// Null when there is no such object or component below `root`.
  Object* FindOwner(const GameObject& root) const;
};

/// The values of one field over time. Numbers, vectors and colours glide; all else goes in steps.
struct ClipCurve {
  ClipTarget target;
  std::vector<std::shared_ptr<const Argument>> values;
  AnimationCurve progress;  ///< From a time to a place among `values`: 1.5 is between two of them.
  /// Sets the field to a mix of two values. Null for a type that goes in steps.
  void (*setBetween)(const Hook&, Object&, const Argument&, const Argument&, float) = nullptr;

  void Apply(Object& owner, float time) const;
};

/// A call made when the clip passes a time, going forwards.
struct ClipEvent {
  float time = 0.0f;
  ClipTarget target;
  std::shared_ptr<const Argument> argument;
};

void ReadValue(std::vector<ClipCurve>& curves, const DataNode& node, LoadContext& context);
void ReadValue(std::vector<ClipEvent>& events, const DataNode& node, LoadContext& context);

/// Curves and events over time, for an `Animation` or `Animator` to play on any object they fit.
struct AnimationClip {
  static constexpr AssetKind kAsset{"clips", ".yaml"};

  WrapMode wrap = WrapMode::Once;
  float length = 0.0f;  ///< Seconds. Needed only for a clip that outlasts its last key and event.
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  ///< In order of time.

  float Duration() const;

  static void Describe(TypeInfo<AnimationClip>& type);
};

/// A clip as a component's field: loading also checks that it fits the component's object.
struct FittedClip : Asset<AnimationClip> {
  FittedClip() = default;
  FittedClip(Asset<AnimationClip> clip) : Asset(std::move(clip)) {}
};

void ReadValue(FittedClip& clip, const DataNode& node, LoadContext& context);

}  // namespace hedgelight
