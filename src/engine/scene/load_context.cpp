/*
 * Turns a written reference into a pointer: Resolve cuts the text at the first "#", Follow finds
 * the game object from the part before it, and the part after it names the type to take from that
 * object.
 */
#include "engine/scene/load_context.h"

#include "engine/host/format.h"
#include "engine/scene/data_node.h"
#include "engine/scene/prefab_library.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"

namespace hedgelight {
namespace {

constexpr std::string_view kPrefabScheme = "prefab:";

GameObject* Follow(const LoadContext& context, std::string_view path, const DataNode& reference) {
  if (path.starts_with(kPrefabScheme)) {
    return &PrefabLibrary::Get().Template(path.substr(kPrefabScheme.size()), reference);
  }
  const bool fromScene = path.starts_with('/');
  if (fromScene && !context.complete) return nullptr;

  const bool fromPrefab = path.starts_with('^');
  const GameObject* start = fromScene    ? context.sceneRoot
                            : fromPrefab ? context.prefabRoot
                                         : context.self;
  // The bool counts as 0 or 1, so a "^" is cut off while a leading "/" stays in the path. Without
  // a start object the handle is empty and the reference fails below.
  const Ref<Transform> found = start ? start->transform().Find(path.substr(fromPrefab)) : nullptr;
  if (!found || path.empty()) reference.Fail(Format("there is no object at \"{}\"", path));
  return &found->gameObject();
}

}  // namespace

Object* LoadContext::Resolve(const DataNode& reference) const {
  const std::string_view text = reference.AsText();
  const std::size_t mark = text.find('#');
  GameObject* object = Follow(*this, text.substr(0, mark), reference);
  // Without a "#" the mark is npos, so Follow got the whole text and the object itself is the
  // answer.
  if (object == nullptr || mark == std::string_view::npos) return object;
  return &PartOf(*object, TypeRegistry::Get().Require(text.substr(mark + 1), reference), reference);
}

}  // namespace hedgelight
