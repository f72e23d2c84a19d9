#pragma once

#include <cstdint>
#include <string>

namespace hedgelight {

class TypeDescriptor;

/// Tells whether one object still exists. The counter outlives the object and moves on when it
/// dies, so a later tenant of the same counter is never mistaken for it.
struct Lifetime {
  const std::uint32_t* counter = nullptr;
  std::uint32_t generation = 0;

  bool alive() const { return counter != nullptr && *counter == generation; }
};

/// What the engine owns and a `Ref` points to: a game object or a component.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual const TypeDescriptor& descriptor() const = 0;

  /// Where it is in the hierarchy, for messages: "Pond/Pike".
  virtual std::string path() const = 0;

  Lifetime lifetime() const { return {counter_, *counter_}; }

 protected:
  Object();

 private:
  std::uint32_t* counter_;
};

/// Takes effect at the end of the frame. Until then the object can be read, but gets no further
/// enable, start or update. With a delay, all of that happens so many scaled seconds from now.
void Destroy(Object& object, float delay = 0.0f);

}  // namespace hedgelight
