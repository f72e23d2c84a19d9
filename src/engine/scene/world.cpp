/*
 * Keeps the scene and persistent roots, the components listed for each phase and the objects
 * waiting to be destroyed. Enlisted components get their `Start` from `RunStarts`, and phase
 * messages only after that. Destruction has two steps: `RequestDestruction` marks and queues, then
 * `FinishDestruction` retires and frees. Leaving a phase only empties a slot, and
 * `FinishDestruction` closes the gaps, so it must not run while `Send` is walking a list.
 */
#include "engine/scene/world.h"

#include "engine/host/time.h"
#include "engine/scene/transform.h"

namespace hedgelight {

World::World() : persistent_(NewRoot()), scene_(NewRoot()) {
  persistent_->SetActive(true);
  scene_->SetActive(true);
}

std::unique_ptr<GameObject> World::NewRoot() {
  std::unique_ptr<GameObject> root(new GameObject(""));
  root->activeSelf_ = false;
  return root;
}

void World::ReplaceScene(std::unique_ptr<GameObject> root) {
  EmptyOut(*scene_);
  scene_ = std::move(root);
  scene_->SetActive(true);
}

void World::Clear() {
  EmptyOut(*scene_);
  EmptyOut(*persistent_);
  EmptyOut(*scene_);  // For whatever the last farewells created.
}

void World::EmptyOut(GameObject& root) {
  FinishDestruction();
  // Everything is marked before anything is retired, so a farewell finds the whole tree already
  // doomed.
  for (const auto& child : root.children_) Doom(*child);
  root.doomed_ = true;  // What is created under it from here on never wakes.
  // Walks by index and asks for the size each time, since a farewell may add children.
  for (std::size_t i = 0; i < root.children_.size(); ++i) Retire(*root.children_[i]);
  root.children_.clear();
  root.doomed_ = false;
}

void World::Enlist(Component& component) {
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (!component.descriptor().receives[phase]) continue;
    component.phaseSlots_[phase] = static_cast<int>(phases_[phase].components.size());
    phases_[phase].components.push_back(&component);
  }
  if (!component.started_) unstarted_.push_back(component);
}

void World::Delist(Component& component) {
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    // Resetting the slot to -1 makes a second call do nothing, instead of clearing a slot that may
    // belong to another component by then.
    const int slot = std::exchange(component.phaseSlots_[phase], -1);
    if (slot < 0) continue;
    phases_[phase].components[slot] = nullptr;
    phases_[phase].hasGaps = true;
  }
}

void World::CloseGaps(Phase phase) {
  const int index = static_cast<int>(phase);
  PhaseList& list = phases_[index];
  if (!std::exchange(list.hasGaps, false)) return;
  std::erase(list.components, nullptr);
  int slot = 0;
  // The slots must follow the move: after [A, null, B] becomes [A, B], B's slot goes from 2 to 1.
  for (Component* component : list.components) component->phaseSlots_[index] = slot++;
}

void World::RunStarts() {
  // What a start enables is started in the same pass.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].get();
    // A component enlisted twice before its start is listed twice; `started_` stops the second
    // entry.
    if (!component || !component->live_ || component->doomed_ || component->started_) continue;
    // Set before the call, so that enlisting it again during its own `Start` doesn't queue it once
    // more.
    component->started_ = true;
    Guarded(component, [component] { component->Start(); });
  }
  unstarted_.clear();
}

template <void (Component::*Message)()>
void World::Send(Phase phase) {
  const std::vector<Component*>& components = phases_[static_cast<int>(phase)].components;
  // The count is fixed at the outset: with three components listed, a fourth added during the
  // second one's message waits for the next run. Indexing survives the vector's growth.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i];
    if (component && component->started_) Guarded(component, [=] { (component->*Message)(); });
  }
}

void World::Run(Phase phase) {
  switch (phase) {
    case Phase::FixedUpdate:
      return Send<&Component::FixedUpdate>(phase);
    case Phase::Update:
      return Send<&Component::Update>(phase);
    case Phase::LateUpdate:
      return Send<&Component::LateUpdate>(phase);
    case Phase::Gizmos:
      return Send<&Component::OnDrawGizmos>(phase);
    case Phase::Gui:
      return Send<&Component::OnGUI>(phase);
    case Phase::Quit:
      return Send<&Component::OnApplicationQuit>(phase);
  }
}

void World::RequestDestruction(Object& object, float delay) {
  if (delay > 0.0f) return delayed_.push_back({object, Time::timeAsDouble() + delay});

  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    Doom(*gameObject);
  } else if (dynamic_cast<Transform*>(&object)) {
    throw std::invalid_argument("a transform goes only with its object");
  } else {
    // What is neither a game object nor a transform is taken to be a component, without a check.
    static_cast<Component&>(object).Doom();
  }
  doomed_.push_back(object);
}

void World::FinishDestruction() {
  for (DelayedDestruction& entry : delayed_) {
    if (!entry.object || entry.due > Time::timeAsDouble()) continue;
    // The entry is emptied first, so it is dropped below even if the request throws. A delay of 0
    // adds nothing to `delayed_` while this loop walks it.
    Guarded(entry.object.get(), [&] { RequestDestruction(*std::exchange(entry.object, {}), 0); });
  }
  std::erase_if(delayed_, [](const DelayedDestruction& entry) { return !entry.object; });

  // A farewell may destroy more, which goes in the same pass.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (Object* object = doomed_[i].get()) Free(*object);
  }
  doomed_.clear();
  for (int phase = 0; phase < kPhaseCount; ++phase) CloseGaps(static_cast<Phase>(phase));
}

void World::Doom(GameObject& object) {
  object.doomed_ = true;
  for (const auto& component : object.components_) component->Doom();
  for (const auto& child : object.children_) Doom(*child);
}

void World::Retire(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->Retire();
  for (std::size_t i = 0; i < object.children_.size(); ++i) Retire(*object.children_[i]);
}

void World::Free(Object& object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    // Farewells run while the object is still in its place in the hierarchy. `LeaveParent` then
    // hands over ownership, and the reset destroys it.
    Retire(*gameObject);
    gameObject->LeaveParent().reset();
    return;
  }
  auto& component = static_cast<Component&>(object);
  component.Retire();
  // Erasing the owning pointer destroys the component, so the reference is dead after this.
  std::erase_if(component.gameObject().components_,
                [&](const auto& owned) { return owned.get() == &component; });
}

void Destroy(Object& object, float delay) { World::Get().RequestDestruction(object, delay); }

void DontDestroyOnLoad(GameObject& object) {
  // `ReplaceScene` empties only the scene's root, so what hangs under this one stays.
  object.transform().SetParent(&World::Get().persistentRoot().transform());
}

std::array<GameObject*, 2> RunningRoots() {
  return {&World::Get().persistentRoot(), &World::Get().sceneRoot()};
}

}  // namespace hedgelight
