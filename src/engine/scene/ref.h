#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/scene/errors.h"
#include "engine/scene/object.h"

namespace hedgelight {

/// A handle to a game object or component: false once its object is gone, and throwing
/// `MissingReference` when followed then. `T` may be incomplete where the handle is only held.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : object_(&object), lifetime_(object.lifetime()) {}
  Ref(T* object) : object_(object), lifetime_(object ? object->lifetime() : Lifetime{}) {}

  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
      Ref(const Ref<Derived>& other)
      : Ref(static_cast<T*>(other.get())) {}

  explicit operator bool() const { return lifetime_.alive(); }

  /// Null when empty. Not to be kept beyond the frame.
  T* get() const { return lifetime_.alive() ? object_ : nullptr; }

  T& operator*() const {
    if (!lifetime_.alive()) ThrowMissingReference(__PRETTY_FUNCTION__);
    return *object_;
  }
  T* operator->() const { return &**this; }

  /// Empty when the object is of another type.
  template <class Other>
  Ref<Other> As() const {
    return dynamic_cast<Other*>(get());
  }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return !lifetime_.alive(); }

 private:
  T* object_ = nullptr;
  Lifetime lifetime_;
};

/// Does nothing with an empty handle.
template <class T>
void Destroy(const Ref<T>& object, float delay = 0.0f) {
  if (object) Destroy(*object, delay);
}

}  // namespace hedgelight
