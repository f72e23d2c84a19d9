#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace hedgelight {

/// A piece of behaviour or state on a game object. A subclass overrides the messages it wants and
/// states its designer fields and hooks in `static void Describe(TypeInfo<Subclass>&)`.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return gameObject_->transform(); }
  const std::string& name() const { return gameObject_->name; }
  const TypeDescriptor& descriptor() const final { return *descriptor_; }
  std::string path() const final { return gameObject_->path(); }

  bool enabled() const { return enabled_; }
  /// Sends enable or disable inside the call.
  void SetEnabled(bool enabled);
  /// True from `OnEnable` to `OnDisable`.
  bool isActiveAndEnabled() const { return live_; }

  template <class T>
  Ref<T> GetComponent() const {
    return gameObject_->GetComponent<T>();
  }

  /// Runs the routine to its first wait; the handle is empty when it ends there. It goes on while
  /// this component is disabled, and ends when the object is hidden or destroyed.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine coroutine);
  void StopAllCoroutines() { ++routineEpoch_; }

  /// Calls the hook of that name after a delay in scaled seconds, even if the object is hidden by
  /// then.
  void Invoke(std::string_view hook, float delay);
  /// An interval of 0 calls once; one too short to keep is refused with a throw.
  void InvokeRepeating(std::string_view hook, float delay, float interval);
  /// With no name, cancels all of this component's delayed calls.
  void CancelInvoke(std::string_view hook = {});

  /// Once, when the object first becomes active, even if this component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  /// Every fixed step after the enter, for as long as the two touch.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnDrawGizmos() {}
  virtual void OnGUI() {}
  /// The program is about to end, by the window, a menu or the end of a run. Nothing is left to
  /// finish later: no frame follows.
  virtual void OnApplicationQuit() {}
  virtual void OnDisable() {}
  /// Only for a component that woke.
  virtual void OnDestroy() {}

  static void Describe(TypeInfo<Component>& type);

 private:
  friend class GameObject;
  friend class Scheduler;
  friend class World;

  /// Sends whichever of wake, enable and disable is due. Safe to reach again from inside them.
  void SendDueMessages();
  void Doom();
  void Retire();

  bool started_ = false;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool doomed_ = false;
  std::uint32_t routineEpoch_ = 0;  ///< Routines of an earlier epoch have been stopped.
  std::array<int, kPhaseCount> phaseSlots_{-1, -1, -1,
                                           -1, -1, -1};  ///< Places in the world's lists.
  GameObject* gameObject_ = nullptr;
  const TypeDescriptor* descriptor_ = nullptr;
};

}  // namespace hedgelight
