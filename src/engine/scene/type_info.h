/*
 * Turns a type's static `Describe` into the `TypeDescriptor` that loading, copying and wiring work
 * from. `TypeOf` builds it on first use: it sets the name, lets `DescribeComponent` fill in what
 * concerns components, then passes a `TypeInfo` to `Describe`, which appends fields and hooks.
 * These are templates that know the real owner and value types behind an interface of `void*`, so
 * callers must pass addresses of exactly the types that a hook was built for.
 */
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/scene/codec.h"

namespace hedgelight {
namespace reflection {

template <class T>
T& OwnerAt(const void* owner) {
  using Stored = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
  // An `Object` may lie at another address than the `T` around it, so the pointer is first read as
  // the `Object*` it was made from and only then cast down. Records are cast directly. The
  // `const_cast` lets reading and writing share this one path.
  return static_cast<T&>(*static_cast<Stored*>(const_cast<void*>(owner)));
}

template <class V>
struct FixedArgument final : Argument {
  const void* value() const override { return &held; }

  std::shared_ptr<const Argument> Copy(const CopyMap& copies) const override {
    auto copy = std::make_unique<FixedArgument>();
    CopyValue(copy->held, held, copies);
    // Ownership passes on as an `Argument*`, so one kind of `shared_ptr` serves every `V`. The
    // virtual destructor of `Argument` still destroys `held`. Until here the `unique_ptr` frees
    // the copy if `CopyValue` throws.
    return std::shared_ptr<const Argument>(static_cast<Argument*>(copy.release()));
  }

  V held{};
};

/// The part of a hook or field that depends only on its value's type.
template <class Base, class V>
struct Taking : Base {
  using Base::Base;

  std::shared_ptr<const Argument> ReadArgument(const DataNode& node,
                                               LoadContext& context) const final {
    if constexpr (std::is_void_v<V>) {
      return nullptr;
    } else {
      auto argument = std::make_unique<FixedArgument<V>>();
      ReadValue(argument->held, node, context);
      return std::shared_ptr<const Argument>(static_cast<Argument*>(argument.release()));
    }
  }
};

/// How a parameter is held until the call: a view needs a text, an object a handle.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
using Held =
    std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string,
                       std::conditional_t<std::is_base_of_v<Object, Plain>, Ref<Plain>, Plain>>;

// The general case serves an empty parameter list. Two or more parameters land here too, and are
// turned down by the assertion in `FunctionHook`.
template <class... Parameter>
struct HeldOrVoid {
  using Type = void;
};
template <class Parameter>
struct HeldOrVoid<Parameter> {
  using Type = Held<Parameter>;
};

// `argument` must point to a `Held<Parameter>`, not to a `Parameter`. The result refers into it: a
// `std::string_view` parameter views the stored string, so the argument must outlive the call. For
// objects the handle is followed to the object itself.
template <class Parameter>
decltype(auto) Unpack(const void* argument) {
  const auto& held = *static_cast<const Held<Parameter>*>(argument);
  if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Parameter>>) {
    return *held;
  } else {
    return held;
  }
}

/// `T` is `void` for a static function.
template <class T, class Function, class... Parameter>
struct FunctionHook final : Taking<Hook, typename HeldOrVoid<Parameter...>::Type> {
  static_assert(sizeof...(Parameter) <= 1, "A hook takes at most one argument.");
  using Value = typename HeldOrVoid<Parameter...>::Type;

  // The type given to `Hook` is the held one, so a function taking a `std::string_view` answers
  // `Takes<std::string>()` with true.
  FunctionHook(std::string_view name, Function function)
      : Taking<Hook, Value>(name, typeid(Value), std::is_void_v<T>), function(function) {}

  void Call([[maybe_unused]] void* owner, [[maybe_unused]] const void* argument) const override {
    if constexpr (std::is_void_v<T>) {
      function(Unpack<Parameter>(argument)...);
    } else {
      // `std::invoke` accepts a method as well as a plain function whose first parameter is `T&`,
      // which is how lambdas come through here. Without a parameter the pack is empty and
      // `argument` is not read.
      std::invoke(function, OwnerAt<T>(owner), Unpack<Parameter>(argument)...);
    }
  }

  Function function;
};

template <class T, class V>
struct MemberField final : Taking<Field, V> {
  MemberField(std::string_view name, V T::*member, bool required)
      : Taking<Field, V>(name, typeid(V)), member(member), required(required) {}

  V& In(const void* owner) const { return OwnerAt<T>(owner).*member; }

  void Call(void* owner, const void* value) const override {
    In(owner) = *static_cast<const V*>(value);
  }
  void Read(void* owner, const DataNode& node, LoadContext& context) const override {
    ReadValue(In(owner), node, context);
  }
  void Copy(void* to, const void* from, const CopyMap& copies) const override {
    CopyValue(In(to), In(from), copies);
  }
  // Chooses the test by what the type offers: one with `get()` is missing when it converts to
  // false, one with only `empty()` when that is true. So an empty `std::string` counts as missing,
  // while a number does not, even if required.
  bool IsMissing([[maybe_unused]] const void* owner) const override {
    if constexpr (requires(V value) { value.get(); }) {
      return required && !In(owner);
    } else if constexpr (requires(V value) { value.empty(); }) {
      return required && In(owner).empty();
    } else {
      return false;
    }
  }

  V T::*member;
  bool required;
};

template <class T, class Getter, class Setter,
          class V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>
struct PropertyField final : Taking<Field, V> {
  PropertyField(std::string_view name, Getter get, Setter set)
      : Taking<Field, V>(name, typeid(V)), get(get), set(set) {}

  void Call(void* owner, const void* value) const override {
    std::invoke(set, OwnerAt<T>(owner), *static_cast<const V*>(value));
  }
  // Starts from the getter's value, so that `ReadValue` finds what is already there, just as it
  // does in a `MemberField`. The setter runs once, with the finished value, and not at all if
  // reading throws.
  void Read(void* owner, const DataNode& node, LoadContext& context) const override {
    V value = std::invoke(get, OwnerAt<T>(owner));
    ReadValue(value, node, context);
    Call(owner, &value);
  }
  // Goes through the target's setter, so whatever the setter does besides storing also happens for
  // the copy.
  void Copy(void* to, const void* from, const CopyMap& copies) const override {
    V value{};
    CopyValue(value, std::invoke(get, OwnerAt<T>(from)), copies);
    Call(to, &value);
  }

  Getter get;
  Setter set;
};

/// Whether a pointer to a message is still the one that `Component` declares.
template <class Message>
concept Inherited = std::is_same_v<Message, void (Component::*)()>;

template <class T>
void DescribeComponent(TypeDescriptor& type) {
  if constexpr (!std::is_same_v<T, Component>) type.Inherit(TypeOf<Component>());
  // An abstract type isn't default constructible, so its `create` stays null. `Inherit` doesn't
  // pass on the base's `create` either.
  if constexpr (std::is_default_constructible_v<T>) {
    type.create = [] { return std::unique_ptr<Component>(new T); };
  }
  type.isInstance = [](const Component& any) {
    if constexpr (std::is_same_v<T, Component>) {
      return true;
    } else {
      return dynamic_cast<const T*>(&any) != nullptr;
    }
  };

  const auto receives = [&](Phase phase) -> bool& {
    return type.receives[static_cast<int>(phase)];
  };
  // A pointer to a member has the type of the class that declares it. If no class below
  // `Component` overrides the message, `&T::FixedUpdate` is a `void (Component::*)()` and the flag
  // is false; an override in `T` or in a class between gives another type and sets it. `Transform`
  // declares none of these messages, so `World::Enlist` puts it in no phase list.
  receives(Phase::FixedUpdate) = !requires {
    { &T::FixedUpdate } -> Inherited;
  };
  receives(Phase::Update) = !requires {
    { &T::Update } -> Inherited;
  };
  receives(Phase::LateUpdate) = !requires {
    { &T::LateUpdate } -> Inherited;
  };
  receives(Phase::Gizmos) = !requires {
    { &T::OnDrawGizmos } -> Inherited;
  };
  receives(Phase::Gui) = !requires {
    { &T::OnGUI } -> Inherited;
  };
  receives(Phase::Quit) = !requires {
    { &T::OnApplicationQuit } -> Inherited;
  };
}

}  // namespace reflection

/// What `Describe` states a type's designer fields and hooks to. Names must be literals.
template <class T>
class TypeInfo {
 public:
  explicit TypeInfo(TypeDescriptor& type) : type_(type) {}

  /// Takes over the fields and hooks of a base component.
  template <class BaseComponent>
  TypeInfo& Base() {
    static_assert(std::is_base_of_v<Component, BaseComponent>);
    // Appends at this point of `Describe`, so a class that redefines a base's name must state its
    // own member after this call to be the one found.
    type_.Inherit(TypeOf<BaseComponent>());
    return *this;
  }

  template <class V, class Owner>
  TypeInfo& Field(std::string_view name, V Owner::*member) {
    // `Owner` may be a base of `T`, since `&T::member` has the type of the declaring class. It
    // converts to a member of `T` here.
    return Add(new reflection::MemberField<T, V>(name, member, false));
  }

  /// A reference, asset, list or text that no scene may leave empty.
  template <class V, class Owner>
  TypeInfo& Required(std::string_view name, V Owner::*member) {
    return Add(new reflection::MemberField<T, V>(name, member, true));
  }

  /// A field behind a getter and a setter. The setter also runs before the component wakes.
  template <class Getter, class Setter>
  TypeInfo& Property(std::string_view name, Getter get, Setter set) {
    return Add(new reflection::PropertyField<T, Getter, Setter>(name, get, set));
  }

  /// A method with no or one argument, for events, clips and delayed calls.
  template <class Result, class Owner, class... Parameter>
  TypeInfo& Hook(std::string_view name, Result (Owner::*method)(Parameter...)) {
    return Add(new reflection::FunctionHook<T, decltype(method), Parameter...>(name, method));
  }
  template <class Result, class Owner, class... Parameter>
  TypeInfo& Hook(std::string_view name, Result (Owner::*method)(Parameter...) const) {
    return Add(new reflection::FunctionHook<T, decltype(method), Parameter...>(name, method));
  }

  /// A static function, which an event can call without a target.
  template <class Result, class... Parameter>
  TypeInfo& Hook(std::string_view name, Result (*function)(Parameter...)) {
    return Add(
        new reflection::FunctionHook<void, decltype(function), Parameter...>(name, function));
  }

  /// A lambda without captures that stands for a method: `[](T& self, int amount) {...}`.
  template <class Lambda>
  requires std::is_class_v<Lambda> TypeInfo& Hook(std::string_view name, Lambda lambda) {
    // The plus turns the lambda into a function pointer, from which `AsMethod` can deduce the
    // result and parameters. This conversion exists only without captures.
    return AsMethod(name, +lambda);
  }

 private:
  template <class Result, class... Parameter>
  TypeInfo& AsMethod(std::string_view name, Result (*function)(T&, Parameter...)) {
    // Passing `T` rather than `void` makes `Call` supply the owner as the first argument.
    return Add(new reflection::FunctionHook<T, decltype(function), Parameter...>(name, function));
  }

  // These take ownership. Raw pointers keep a smart pointer per field type out of every build.
  TypeInfo& Add(const hedgelight::Field* field) {
    type_.fields.emplace_back(field);
    return *this;
  }
  TypeInfo& Add(const hedgelight::Hook* hook) {
    type_.hooks.emplace_back(hook);
    return *this;
  }

  TypeDescriptor& type_;
};

template <class T>
const TypeDescriptor& TypeOf() {
  // One descriptor per type for the whole run, so its address identifies the type and may be kept.
  // `Describe` must not ask for the descriptor of its own type, which is still being initialized.
  static const TypeDescriptor descriptor = [] {
    TypeDescriptor type;
    type.name = TypeName(typeid(T));
    // Comes before `Describe`, so that `Component`'s members lie in front and the type's own can
    // hide them.
    if constexpr (std::is_base_of_v<Component, T>) reflection::DescribeComponent<T>(type);
    // A `Describe` inherited from a base doesn't fit if it takes the base's `TypeInfo`, so such a
    // subclass has to state its own.
    if constexpr (Described<T>) {
      TypeInfo<T> info(type);
      T::Describe(info);
    }
    return type;
  }();
  return descriptor;
}

}  // namespace hedgelight
