#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/signal.h"
#include "engine/scene/type_descriptor.h"

namespace hedgelight {

/// The calls that a scene wired to an event.
class CallList {
 public:
  /// `passed` is the type of the event's argument, or `void`.
  void Read(const DataNode& node, const std::type_info& passed, LoadContext& context);
  void CopyFrom(const CallList& original, const CopyMap& copies);
  /// Calls whose target is gone are left out. What one throws is a fault, and the rest still run.
  void Run(const void* passed) const;

  bool empty() const { return calls_.empty(); }

 private:
  struct Call {
    const TypeDescriptor* type;
    const Hook* hook;
    bool hasTarget = false;
    Ref<Object> target;
    std::shared_ptr<const Argument> fixedArgument;
  };

  static Call ReadCall(const DataNode& node, const std::type_info& passed, LoadContext& context);
  static void RunCall(const Call& call, const void* passed);

  std::vector<Call> calls_;
};

/// A designer event with no or one argument: the calls wired in the scene, then the listeners that
/// code added.
template <class... Arg>
requires(sizeof...(Arg) <= 1) class Event {
 public:
  void Invoke(const Arg&... argument) {
    const void* passed = nullptr;
    ((passed = &argument), ...);
    wired.Run(passed);
    listeners_.Emit(argument...);
  }

  /// Listens until `owner` is removed or gone. Listeners are not copied with the object.
  template <class Owner>
  void AddListener(Owner* owner, typename Signal<Arg...>::Callback callback) {
    listeners_.Subscribe(owner, std::move(callback));
  }
  template <class Owner>
  void RemoveListener(Owner* owner) {
    listeners_.Unsubscribe(owner);
  }

  bool empty() const { return wired.empty() && listeners_.empty(); }

  CallList wired;

 private:
  Signal<Arg...> listeners_;
};

}  // namespace hedgelight
