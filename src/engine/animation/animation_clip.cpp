/*
 * Turns the data of a clip into curves and events, and applies a curve's value to an object.
 * Component and member names are resolved once, at load, while the object is searched for later,
 * from the one that plays the clip. A curve keeps its values apart from its timing, so the same
 * kind of float curve can drive fields of different types. Reading a FittedClip also checks its
 * targets against the component's own object.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/host/format.h"
#include "engine/scene/type_info.h"
#include "engine/scene/type_registry.h"

namespace hedgelight {
namespace {

// The casts are unchecked: V must be the type the field takes, which BlendFor sees to.
template <class V, V (*Mix)(V, V, float)>
void SetBetween(const Hook& field, Object& owner, const Argument& from, const Argument& to,
                float t) {
  const V value = Mix(*static_cast<const V*>(from.value()), *static_cast<const V*>(to.value()), t);
  field.Call(&owner, &value);
}

decltype(ClipCurve::setBetween) BlendFor(const Hook& field) {
  if (field.Takes<float>()) return SetBetween<float, Mathf::Lerp>;
  if (field.Takes<Vector2>()) return SetBetween<Vector2, Vector2::Lerp>;
  if (field.Takes<Vector3>()) return SetBetween<Vector3, Vector3::Lerp>;
  if (field.Takes<Color>()) return SetBetween<Color, Color::Lerp>;
  return nullptr;
}

enum class MemberKind { Field, Hook };

// "Panel/Icon/Image.color" gives the path "Panel/Icon", the type Image and the member color. The
// path is cut off first, so it may contain dots; without a slash it stays empty.
ClipTarget ReadTarget(const DataNode& node, MemberKind kind) {
  std::string_view text = node.AsText();
  ClipTarget target;
  if (const size_t slash = text.rfind('/'); slash != std::string_view::npos) {
    target.path = text.substr(0, slash);
    text.remove_prefix(slash + 1);
  }
  const bool isField = kind == MemberKind::Field;
  const char* noun = isField ? "field" : "hook";
  const size_t dot = text.find('.');
  if (dot == std::string_view::npos) node.Expected(Format("Path/Component.{}", noun));

  const std::string_view name = text.substr(dot + 1);
  target.type = &TypeRegistry::Get().Require(text.substr(0, dot), node);
  target.member = isField ? target.type->FindField(name) : target.type->FindHook(name);
  // Callers use `member` without a null check, so an unknown name has to be reported here.
  if (!target.member) node.Fail(Format("{} has no {} \"{}\"", target.type->name, noun, name));
  return target;
}

/// Outside any scene, since a clip is shared and must not point at one object's neighbours.
std::shared_ptr<const Argument> ReadArgument(const ClipTarget& target, const DataNode& node) {
  LoadContext nowhere;
  return target.member->ReadArgument(node, nowhere);
}

ClipCurve ReadCurve(const DataNode& node) {
  ClipCurve curve{ReadTarget(node.WithText(node.key()), MemberKind::Field)};
  curve.setBetween = BlendFor(*curve.target.member);
  // Each value is stored and its index becomes the key's number: three values give keys of 0, 1
  // and 2.
  curve.progress = ReadKeys(node, [&](const DataNode& value) {
    curve.values.push_back(ReadArgument(curve.target, value));
    return static_cast<float>(curve.values.size() - 1);
  });
  return curve;
}

ClipEvent ReadEvent(const DataNode& node) {
  ClipEvent event;
  node.AllowOnly("time call with");
  event.time = node.Require("time").AsFloat();
  event.target = ReadTarget(node.Require("call"), MemberKind::Hook);
  // A hook without a parameter refuses `with`, and its argument stays null; other hooks require
  // it.
  if (event.target.member->Takes<void>()) {
    node.AllowOnly("time call");
  } else {
    event.argument = ReadArgument(event.target, node.Require("with"));
  }
  return event;
}

void CheckFits(const ClipTarget& target, const GameObject& root, const DataNode& place) {
  if (target.member->isStatic || target.FindOwner(root)) return;
  place.Fail(Format("the clip finds no {} at \"{}\"", target.type->name,
                    target.path.empty() ? "." : target.path));
}

}  // namespace

Object* ClipTarget::FindOwner(const GameObject& root) const {
  const Ref<Transform> found = root.transform().Find(path);
  if (!found) return nullptr;
  if (type == &TypeOf<GameObject>()) return &found->gameObject();
  return found->gameObject().GetComponent(*type);
}

void ClipCurve::Apply(Object& owner, float time) const {
  const float place = progress.Evaluate(time);
  const int last = static_cast<int>(values.size()) - 1;
  // With three values, place 1.5 gives index 1 and mixes values 1 and 2 by 0.5. Place 2 or beyond
  // is clamped to the last value, which is set as it is, having no successor to mix with.
  const int index = Mathf::Clamp(Mathf::FloorToInt(place), 0, last);
  if (!setBetween || index == last) return target.member->Call(&owner, values[index]->value());
  setBetween(*target.member, owner, *values[index], *values[index + 1],
             place - static_cast<float>(index));
}

void ReadValue(std::vector<ClipCurve>& curves, const DataNode& node, LoadContext&) {
  for (const DataNode& entry : node.AsMap()) curves.push_back(ReadCurve(entry));
}

void ReadValue(std::vector<ClipEvent>& events, const DataNode& node, LoadContext&) {
  for (const DataNode& item : node.AsList()) events.push_back(ReadEvent(item));
  // Stable, so that events of equal time are called in the order they were written.
  std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

void AnimationClip::Describe(TypeInfo<AnimationClip>& type) {
  type.Field("wrap", &AnimationClip::wrap)
      .Field("length", &AnimationClip::length)
      .Field("curves", &AnimationClip::curves)
      .Field("events", &AnimationClip::events);
}

// The latest of length, last key and last event: 1, 2 and 2.5 give 2.5. A negative length counts
// as 0.
float AnimationClip::Duration() const {
  float end = Mathf::Max(length, 0.0f);
  for (const ClipCurve& curve : curves) end = Mathf::Max(end, curve.progress.endTime());
  for (const ClipEvent& event : events) end = Mathf::Max(end, event.time);
  return end;
}

void ReadValue(FittedClip& clip, const DataNode& node, LoadContext& context) {
  // The cast picks the overload for plain clip assets; without it this function would call itself.
  ReadValue(static_cast<Asset<AnimationClip>&>(clip), node, context);
  const auto* player = dynamic_cast<const Component*>(context.owner);
  if (!clip || !player || !context.complete) return;
  for (const ClipCurve& curve : clip->curves) CheckFits(curve.target, player->gameObject(), node);
  for (const ClipEvent& event : clip->events) CheckFits(event.target, player->gameObject(), node);
}

}  // namespace hedgelight
