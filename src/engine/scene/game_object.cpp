/*
 * Builds the object tree, finds objects in it and keeps its activity flags right. Parents own
 * their children, so Adopt and LeaveParent hand over ownership when an object moves. A change of
 * activity goes through RefreshActivity, which first spreads the flags down the tree and then lets
 * the affected components send their messages.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace hedgelight {
namespace {

// Depth first. A child that matches the name but lacks the rest does not end the search, which
// goes on below it and then among its siblings.
GameObject* FindActive(const Transform& within, std::string_view name, std::string_view rest) {
  for (Transform& child : within.children()) {
    if (!child.gameObject().activeInHierarchy()) continue;
    if (child.name() == name) {
      const Ref<Transform> found = child.Find(rest);
      if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    if (GameObject* found = FindActive(child, name, rest)) return found;
  }
  return nullptr;
}

}  // namespace

void GameObject::Describe(TypeInfo<GameObject>& type) {
  type.Field("name", &GameObject::name)
      .Property("active", &GameObject::activeSelf, &GameObject::SetActive)
      .Hook("SetActive", &GameObject::SetActive)
      .Hook("Restart", &GameObject::Restart)
      .Hook("Destroy", [](GameObject& self) { Destroy(self); });
}

// The object is still inactive here, so adding the transform sends no messages. Being first in
// components_, the transform is destroyed last.
GameObject::GameObject(std::string name) : name(std::move(name)) {
  transform_ = &AddComponent<Transform>();
}

GameObject::~GameObject() {
  // Last first: what stands on the transform may still let go of it.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject& created = *object;
  (parent ? parent->gameObject() : World::Get().sceneRoot()).Adopt(std::move(object));
  // Must follow Adopt, because activity depends on the parent.
  created.RefreshActivity();
  return created;
}

Ref<GameObject> GameObject::Find(std::string_view path) {
  const std::size_t slash = std::min(path.find('/'), path.size());
  for (const GameObject* root : RunningRoots()) {
    // "A/B" gives the name "A" and the rest "/B"; without a slash the rest is empty.
    GameObject* found = FindActive(root->transform(), path.substr(0, slash), path.substr(slash));
    if (found) return found;
  }
  return {};
}

const TypeDescriptor& GameObject::descriptor() const { return TypeOf<GameObject>(); }

std::string GameObject::path() const {
  // The root has no parent and is left out, so B under a top-level A reads "A/B".
  return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivity();
}

void GameObject::Restart() {
  SetActive(false);
  SetActive(true);
}

Component& GameObject::AddComponent(const TypeDescriptor& type) {
  Component& component = *components_.emplace_back(type.create());
  component.gameObject_ = this;
  component.descriptor_ = &type;
  component.doomed_ = doomed_;
  // Comes last, since Awake may use the object and descriptor set above. On a doomed object the
  // component is already marked doomed and does not wake.
  component.SendDueMessages();
  return component;
}

Component* GameObject::GetComponent(const TypeDescriptor& type) const {
  for (const auto& component : components_) {
    if (type.isInstance(*component)) return component.get();
  }
  return nullptr;
}

void GameObject::SendTrigger(void (Component::*message)(Collider&), Collider& other) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    // Checked anew for each component, as an earlier handler may have hidden the object. Disabled
    // components that woke still get the message.
    if (!component.awake_ || component.doomed_ || !activeInHierarchy_) continue;
    Guarded(&component, [&] { (component.*message)(other); });
  }
}

void GameObject::Adopt(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  child->transform_->MarkMoved();
  GameObject& adopted = *children_.emplace_back(std::move(child));
  if (doomed_) World::Get().Doom(adopted);
}

// Needs a parent whose children_ holds this object. The caller becomes the owner, and dropping the
// result destroys the object.
std::unique_ptr<GameObject> GameObject::LeaveParent() {
  auto& siblings = parent_->children_;
  const auto place = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void GameObject::RefreshActivity() {
  // Every flag is right before the first message goes out. A message may show or hide other
  // objects, and that nested call works further up the same stack.
  std::vector<Component*>& affected = World::Get().activationStack();
  const std::size_t first = affected.size();
  SpreadActivity(affected);
  // With 3 entries from index 0, a nested call appends from 3 and cuts back to 3. Indexing
  // survives a reallocation in between, and the fixed end keeps this loop to its own entries.
  for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->SendDueMessages();
  affected.resize(first);
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  // Flags below depend on this one and on their own activeSelf_, so if it stays the same the
  // subtree needs no visit.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) {
    if (!active) component->StopAllCoroutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActivity(affected);
}

}  // namespace hedgelight
