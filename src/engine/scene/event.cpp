/*
 * Reads the calls that a scene wires to an event, copies them with their object and runs them.
 * ReadCall checks type, hook, target and argument at load, so that mistakes carry a line, and
 * RunCall then only picks the target and argument. Run guards its calls one by one and keeps a
 * nesting count shared by every CallList.
 */
#include "engine/scene/event.h"

#include "engine/host/format.h"
#include "engine/scene/type_registry.h"

namespace hedgelight {
namespace {

/// Deeper than this, events must be firing each other in a circle.
constexpr int kMostNestedEvents = 32;

Object* FindInstance(const TypeDescriptor& type, bool includeInactive) {
  Component* first = nullptr;
  for (const GameObject* root : RunningRoots()) {
    root->ForEachInChildren<Component>(
        [&](Component& component) {
          // The visit cannot be stopped early, so this test passes over later matches.
          if (first == nullptr && type.isInstance(component)) first = &component;
        },
        includeInactive);
    if (first) break;
  }
  return first;
}

/// The target of a call that names none: the world's one component of the type.
Object& SoleInstance(const TypeDescriptor& type) {
  // A component on an active object wins over one on a hidden object, even if the hidden one comes
  // first.
  Object* found = FindInstance(type, false);
  if (found == nullptr) found = FindInstance(type, true);
  if (found == nullptr) throw MissingReference(Format("there is no {} to call", type.name));
  return *found;
}

}  // namespace

void CallList::Read(const DataNode& node, const std::type_info& passed, LoadContext& context) {
  // Reading uses up the appending flag, so it does not carry over to lists read afterwards.
  if (!std::exchange(context.appending, false)) calls_.clear();
  if (node.IsScalar() || node.IsMap()) return calls_.push_back(ReadCall(node, passed, context));
  for (const DataNode& call : node.AsList()) calls_.push_back(ReadCall(call, passed, context));
}

CallList::Call CallList::ReadCall(const DataNode& node, const std::type_info& passed,
                                  LoadContext& context) {
  if (!node.IsScalar()) node.AllowOnly("target call with");
  const DataNode& callee = node.IsScalar() ? node : node.Require("call");
  const DataNode* target = node.IsScalar() ? nullptr : node.Find("target");
  const DataNode* argument = node.IsScalar() ? nullptr : node.Find("with");

  const std::string_view name = callee.AsText();
  // "Door.Open" is cut at index 4 into the type "Door" and the hook "Open".
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) callee.Expected("Component.Hook");
  const TypeDescriptor& type = TypeRegistry::Get().Require(name.substr(0, dot), callee);
  Call call{&type, type.FindHook(name.substr(dot + 1))};
  if (!call.hook) callee.Fail(Format("{} has no hook \"{}\"", type.name, name.substr(dot + 1)));

  if (target) {
    // Kept apart from the reference so that RunCall can tell a target that is gone, which is
    // skipped, from one not named, which is looked up.
    call.hasTarget = true;
    auto* object = dynamic_cast<GameObject*>(context.Resolve(*target));
    if (object) call.target = PartOf(*object, type, *target);
    if (!object && context.complete) target->Expected("the path of an object");
  } else if (type.isInstance == nullptr || &type == &TypeOf<Transform>()) {
    // A type with no isInstance test cannot be searched for, and every object has a Transform, so
    // no single one could be meant.
    callee.Fail(Format("{} needs a target", name));
  }

  if (argument) {
    if (call.hook->Takes<void>()) argument->Fail(Format("{} takes no argument", name));
    call.fixedArgument = call.hook->ReadArgument(*argument, context);
  } else if (!call.hook->Takes<void>() && call.hook->argumentType != passed) {
    // The types must be identical: a float hook on an int event needs a "with".
    callee.Fail(Format("{} needs an argument, given as \"with\"", name));
  }
  return call;
}

void CallList::CopyFrom(const CallList& original, const CopyMap& copies) {
  calls_ = original.calls_;
  for (Call& call : calls_) {
    call.target = copies.Translate(call.target);
    // The copied list still shares the original's argument object, so it is replaced by one made
    // with this copy map.
    if (call.fixedArgument) call.fixedArgument = call.fixedArgument->Copy(copies);
  }
}

void CallList::Run(const void* passed) const {
  static int depth = 0;
  static bool runaway = false;  // Unwinds the whole circle, not just its innermost turn.
  if (depth == 0) runaway = false;
  if (depth >= kMostNestedEvents) {
    runaway = true;
    // Thrown before depth goes up, so the count stays balanced. The enclosing Run's Guarded
    // catches it, and runaway then ends the loops of the Runs further out.
    throw std::runtime_error("events fire each other without end");
  }
  ++depth;
  for (std::size_t i = 0; i < calls_.size() && !runaway; ++i) {
    const Call& call = calls_[i];
    Guarded(call.target.get(), [&] { RunCall(call, passed); });
  }
  --depth;
}

void CallList::RunCall(const Call& call, const void* passed) {
  if (call.hasTarget && !call.target) return;
  Object* target = call.target.get();
  if (target == nullptr && !call.hook->isStatic) target = &SoleInstance(*call.type);
  call.hook->Call(target, call.fixedArgument ? call.fixedArgument->value() : passed);
}

}  // namespace hedgelight
