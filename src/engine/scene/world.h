#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/host/service.h"
#include "engine/scene/component.h"

namespace hedgelight {

/// Owns the running objects, sends them the frame's messages and carries out their destruction.
class World : public Service<World> {
 public:
  World();

  /// An unseen, hidden object to build a scene or a prefab under. Nothing below it wakes.
  static std::unique_ptr<GameObject> NewRoot();

  GameObject& sceneRoot() const { return *scene_; }
  GameObject& persistentRoot() const { return *persistent_; }

  /// Destroys the running scene, then wakes the new one in hierarchy order.
  void ReplaceScene(std::unique_ptr<GameObject> root);
  /// Destroys every object, those that survive scene loads last.
  void Clear();

  void RunStarts();
  /// A component enabled during a phase first gets that message in the next frame.
  void Run(Phase phase);
  void FinishDestruction();

  void RequestDestruction(Object& object, float delay);

 private:
  friend class Component;
  friend class GameObject;

  struct PhaseList {
    std::vector<Component*> components;  ///< In order of enabling; null where one has left.
    bool hasGaps = false;
  };

  struct DelayedDestruction {
    Ref<Object> object;
    double due;
  };

  void Enlist(Component& component);
  void Delist(Component& component);
  void CloseGaps(Phase phase);
  template <void (Component::*Message)()>
  void Send(Phase phase);

  void Doom(GameObject& object);
  void Retire(GameObject& object);
  void Free(Object& object);
  void EmptyOut(GameObject& root);

  std::vector<Component*>& activationStack() { return activationStack_; }

  std::array<PhaseList, kPhaseCount> phases_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Object>> doomed_;
  std::vector<DelayedDestruction> delayed_;
  std::vector<Component*> activationStack_;
  std::unique_ptr<GameObject> persistent_;
  std::unique_ptr<GameObject> scene_;
};

}  // namespace hedgelight
