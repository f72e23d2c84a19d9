/*
 * Builds game objects from parsed scene and prefab data in two stages. AddScene and AddPrefab
 * create objects and components at once but only queue the component fields; Link reads those once
 * the objects they may refer to exist. Apply is the recursive centre: it lays a node over an
 * object, so that a prefab comes first and the node placing it then changes the result. Attempt
 * catches data errors around small pieces of work, so one run can gather several. The queues point
 * into the data nodes, which must outlive Link.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>
#include <cstdint>

#include "engine/host/format.h"
#include "engine/scene/prefab_library.h"
#include "engine/scene/type_registry.h"

namespace hedgelight {
namespace {

constexpr std::string_view kObjectKeys =
    "name prefab active layer position rotation scale components children grid overrides with "
    "exposes";
// A filling is an object node without "grid" or "exposes". Fill reads "stretch", and Place reads
// the other three extra keys.
constexpr std::string_view kFillingKeys =
    "name prefab active layer position rotation scale components children overrides with oneOf "
    "stretch parent move";

/// More than this, and exposed names must be standing for each other in a circle.
constexpr int kMostExposureSteps = 8;

// Reads with an empty context, so it suits plain values that refer to no object.
template <class V>
V ReadPlain(const DataNode& node) {
  LoadContext none;
  V value{};
  ReadValue(value, node, none);
  return value;
}

/// A value that may be written alone or as a list.
template <class Visit>
void ForOneOrEach(const DataNode& node, Visit&& visit) {
  if (!node.IsList()) return visit(node);
  for (const DataNode& item : node.AsList()) visit(item);
}

/// Looks random, but is the same at every load and leaves the game's random numbers alone.
const DataNode& PickForCell(const DataNode& choices, const GridMap::Area& cell) {
  if (choices.AsList().empty()) choices.Expected("at least one choice");
  // The coordinates become unsigned in the product, so overflow wraps. Rows count from the bottom,
  // so a line added below a map can change the picks above it.
  std::uint32_t hash = cell.column * 0x9E3779B1u ^ cell.row * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0xC2B2AE3Du;
  // Upper bits of 10 with three choices give index 1.
  return choices.AsList()[(hash >> 16) % choices.AsList().size()];
}

}  // namespace

// Turns a DataError into an entry in errors_, so that the caller goes on with its next item. What
// the work did before the throw stays done, and other exceptions pass through.
template <class Work>
void SceneBuilder::Attempt(const Object& object, Work&& work) {
  const auto report = [&](const std::string& place, const std::string& problem) {
    // A broken prefab is reported once, however often it is placed.
    const auto same = [&](const std::string& known) {
      // The object's path stands between the two parts compared, so the same problem at one place
      // counts once for both "Pond/Pike" and "Lake/Pike".
      return known.starts_with(place + ": ") && known.ends_with(problem);
    };
    if (std::any_of(errors_.begin(), errors_.end(), same)) return;
    const std::string path = object.path();
    errors_.push_back(Format("{}: {}{}{}", place, path, path.empty() ? "" : ": ", problem));
  };
  try {
    work();
  } catch (const DataError& error) {
    report(error.place(), error.problem());
  }
}

void SceneBuilder::AddScene(const DataNode& scene) {
  Attempt(root_, [&] {
    scene.AllowOnly("objects");
    // The root is also the prefab root here, so "^" in a scene leads to it.
    AddObjects(scene.Require("objects"), {&root_, &root_});
  });
}

void SceneBuilder::AddPrefab(std::string_view name, const DataNode& place) {
  GameObject& object = GameObject::Create("", &root_.transform());
  Attempt(object, [&] { ApplyPrefab(name, place, object); });
}

std::vector<std::string> SceneBuilder::Link() {
  // Queue order puts a prefab's own fields before those of the node that places it, so the outer
  // value is read last.
  for (const Assignment& assignment : assignments_) {
    Attempt(*assignment.owner, [&] {
      LoadContext context = ContextFor(assignment.scope);
      context.owner = assignment.owner;
      assignment.owner->descriptor().ReadField(assignment.owner, assignment.field,
                                               *assignment.value, context);
    });
  }
  // After an error, empty fields are most likely only its echo.
  if (!complete_ || !errors_.empty()) return errors_;
  // Waits for all assignments, since an outer node may fill a field that the prefab left empty.
  for (const Addition& addition : additions_) {
    const Object& owner = *addition.component;
    Attempt(owner, [&] { owner.descriptor().CheckRequired(&owner, *addition.place); });
  }
  return errors_;
}

void SceneBuilder::AddObjects(const DataNode& list, Scope parent) {
  for (const DataNode& node : list.AsList()) {
    // A bad key is reported against the parent, as the object doesn't exist yet, and the next
    // nodes are still built.
    Attempt(*parent.self, [&] {
      if (!node.IsScalar()) node.AllowOnly(kObjectKeys);
      AddObject(node, parent);
    });
  }
}

GameObject& SceneBuilder::AddObject(const DataNode& node, Scope parent) {
  GameObject& object = GameObject::Create("", &parent.self->transform());
  // A data error ends here, so the caller gets an object even if it is only half built.
  Attempt(object, [&] {
    if (node.IsScalar()) return ApplyPrefab(node.AsText(), node, object);
    Apply(node, {&object, parent.prefabRoot});
  });
  return object;
}

void SceneBuilder::Apply(const DataNode& node, Scope scope) {
  GameObject& object = *scope.self;
  const auto forEachUnder = [&](std::string_view key, auto&& apply) {
    const DataNode* map = node.Find(key);
    if (map == nullptr) return;
    for (const DataNode& entry : map->AsMap()) Attempt(object, [&] { apply(entry); });
  };

  // The order matters: the prefab lays down the object, basics and components change it, and
  // children and grid must exist before "overrides" and "with" look up objects by path.
  if (const DataNode* prefab = node.Find("prefab")) ApplyPrefab(prefab->AsText(), *prefab, object);
  ApplyBasics(node, object);
  forEachUnder("components", [&](const DataNode& entry) { ApplyComponent(entry, scope); });
  if (const DataNode* children = node.Find("children")) AddObjects(*children, scope);
  if (const DataNode* grid = node.Find("grid")) ApplyGrid(*grid, scope);
  forEachUnder("overrides", [&](const DataNode& entry) { ApplyOverride(entry, scope); });
  forEachUnder("with", [&](const DataNode& entry) {
    const bool append = entry.key().ends_with('+');
    // The bool is subtracted as 0 or 1: "Door.keys+" becomes "Door.keys" with `append` set.
    const std::string_view key(entry.key().data(), entry.key().size() - append);
    ApplySetting(object, key, append, entry, scope, 0);
  });
  // Comes after "with", so a node's settings see the names its prefab exposes, not those it adds
  // itself.
  forEachUnder("exposes", [&](const DataNode& entry) { exposed_.emplace(&object, &entry); });
}

void SceneBuilder::ApplyPrefab(std::string_view name, const DataNode& place, GameObject& object) {
  // Holds only the prefabs being applied right now, so one prefab may be placed many times side by
  // side but not within itself.
  if (std::find(openPrefabs_.begin(), openPrefabs_.end(), name) != openPrefabs_.end()) {
    place.Fail(Format("the prefab \"{}\" contains itself", name));
  }
  const DataNode& source = PrefabLibrary::Get().Source(name, place);
  source.AllowOnly(kObjectKeys);
  // Without a slash, npos + 1 is 0 and the whole name stays; "fish/Pike" gives "Pike".
  object.name = name.substr(name.rfind('/') + 1);
  openPrefabs_.push_back(name);
  // Catching data errors here makes sure that the name is popped; left open, its next use would
  // look circular. The object is its own prefab root.
  Attempt(object, [&] { Apply(source, {&object, &object}); });
  openPrefabs_.pop_back();
}

void SceneBuilder::ApplyBasics(const DataNode& node, GameObject& object) {
  Transform& transform = object.transform();
  // Only keys that are present act, so a position from the prefab stays unless this node has one
  // too.
  for (const DataNode& entry : node.AsMap()) {
    const std::string& key = entry.key();
    if (key == "name") object.name = entry.AsText();
    if (key == "active") object.SetActive(entry.AsBool());
    if (key == "layer") object.layer = ReadLayer(entry);
    if (key == "position") transform.SetLocalPosition(ReadPlain<Vector3>(entry));
    if (key == "rotation") transform.SetLocalEulerAngles(ReadPlain<Vector3>(entry));
    if (key == "scale") {
      transform.SetLocalScale(entry.IsScalar() ? Vector3::one * entry.AsFloat()
                                               : ReadPlain<Vector3>(entry));
    }
  }
}

void SceneBuilder::ApplyComponent(const DataNode& entry, Scope scope) {
  const TypeDescriptor& type = TypeRegistry::Get().Require(entry.key(), entry);
  // A component that the prefab brought is reused, so an entry can change its fields without
  // adding a second one.
  Component* component = type.isInstance ? scope.self->GetComponent(type) : nullptr;
  if (component == nullptr) {
    if (type.create == nullptr) entry.Fail(Format("{} can't be added as it is", type.name));
    component = &scope.self->AddComponent(type);
    // Only a new component is listed, so its required fields are checked once, at the entry that
    // added it.
    additions_.push_back({component, &entry});
  }
  for (const DataNode& field : entry.AsMap()) {
    assignments_.push_back({component, field.key(), &field, scope});
  }
}

void SceneBuilder::ApplyOverride(const DataNode& entry, Scope scope) {
  entry.AllowOnly(kObjectKeys);
  const Ref<Transform> inner = scope.self->transform().Find(entry.key());
  if (!inner) entry.Fail(Format("there is no object at \"{}\"", entry.key()));
  // Relative paths start at the inner object, while "^" keeps the meaning it has in the node that
  // holds the override.
  Apply(entry, {&inner->gameObject(), scope.prefabRoot});
}

// In "Lid/Hinge.angle", "Lid/" leads to the object, "Hinge" is the type and "angle" the field. A
// last part without a dot is an exposed name; its targets are keys of the same form, followed from
// that object.
void SceneBuilder::ApplySetting(GameObject& from, std::string_view key, bool append,
                                const DataNode& value, Scope scope, int depth) {
  const std::size_t split = key.rfind('/') + 1;
  const std::string_view path = key.substr(0, split);
  const std::string_view member = key.substr(split);
  const Ref<Transform> inner = from.transform().Find(path);
  if (!inner) value.Fail(Format("there is no object at \"{}\"", path));
  GameObject& object = inner->gameObject();

  if (const std::size_t dot = member.find('.'); dot != std::string_view::npos) {
    const TypeDescriptor& type = TypeRegistry::Get().Require(member.substr(0, dot), value);
    // ApplyComponent queues a field key with its plus, so the one cut off earlier goes back on.
    const std::string field = std::string(member.substr(dot + 1)) + (append ? "+" : "");
    // The scope is that of the node holding the setting, so a relative path in the value starts
    // there and not at the component's object.
    return assignments_.push_back({&PartOf(object, type, value), field, &value, scope});
  }

  bool known = false;
  for (auto [entry, end] = exposed_.equal_range(&object); entry != end; ++entry) {
    // Depths 0 to 8 may match. At 9 each match is skipped, `known` stays false and the setting
    // fails instead of recursing forever.
    if (entry->second->key() != member || depth > kMostExposureSteps) continue;
    known = true;
    ForOneOrEach(*entry->second, [&](const DataNode& target) {
      ApplySetting(object, target.AsText(), append, value, scope, depth + 1);
    });
  }
  if (!known) value.Fail(Format("{} exposes no \"{}\"", object.name, member));
}

void SceneBuilder::ApplyGrid(const DataNode& grid, Scope scope) {
  grid.AllowOnly("cell under legend map");
  // Kept per object, so a prefab can supply the cell size and legend and the node placing it just
  // the map. Legend entries add up: a character listed in both is filled by both.
  GridStyle& style = gridStyles_[scope.self];
  if (const DataNode* cell = grid.Find("cell")) style.cellSize = cell->AsFloat();
  if (const DataNode* under = grid.Find("under")) style.under = under;
  if (const DataNode* legend = grid.Find("legend")) {
    for (const DataNode& entry : legend->AsMap()) style.legend.push_back(&entry);
  }
  if (const DataNode* map = grid.Find("map")) DrawMap(*map, style, scope);
}

void SceneBuilder::DrawMap(const DataNode& text, const GridStyle& style, Scope grid) {
  if (style.cellSize <= 0.0f) text.Fail("a map needs a \"cell\" size");
  std::string known;
  for (const DataNode* entry : style.legend) known += entry->key();
  const GridMap map(text, known);

  const auto fill = [&](const DataNode& fillings, std::string_view characters) {
    // A null entry makes its characters valid in the map but places nothing.
    if (fillings.IsNull()) return;
    ForOneOrEach(fillings, [&](const DataNode& filling) {
      Attempt(*grid.self, [&] { Fill(map, characters, filling, style.cellSize, grid); });
    });
  };
  // One call covers every legend character, so stretched ground can run on beneath different ones.
  // Spaces get none.
  if (style.under) fill(*style.under, known);
  for (const DataNode* entry : style.legend) fill(*entry, entry->key());
}

void SceneBuilder::Fill(const GridMap& map, std::string_view characters, const DataNode& filling,
                        float cellSize, Scope grid) {
  const auto place = [&](const std::vector<GridMap::Area>& areas) {
    for (const GridMap::Area& area : areas) Place(filling, area, cellSize, grid);
  };
  const DataNode* stretch = filling.IsMap() ? filling.Find("stretch") : nullptr;
  // All the characters count as one here, so neighbouring cells with different ones may share a
  // rectangle.
  if (stretch && stretch->AsBool()) return place(map.Rectangles(characters));
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Only a character's first occurrence counts: "aba" fills the cells of "a" and "b" once each.
    if (characters.find(characters[i]) == i) place(map.Cells(characters.substr(i, 1)));
  }
}

void SceneBuilder::Place(const DataNode& filling, const GridMap::Area& area, float cellSize,
                         Scope grid) {
  if (filling.IsNull()) return;
  if (filling.IsMap()) filling.AllowOnly(kFillingKeys);
  const auto option = [&](std::string_view key) {
    return filling.IsMap() ? filling.Find(key) : nullptr;
  };
  if (const DataNode* choices = option("oneOf")) {
    filling.AllowOnly("oneOf");
    // A choice is a full filling, so a null one leaves the cell empty.
    return Place(PickForCell(*choices, area), area, cellSize, grid);
  }

  const Vector3 extent{static_cast<float>(area.columns), 1.0f, static_cast<float>(area.rows)};
  const Vector3 corner{static_cast<float>(area.column), 0.0f, static_cast<float>(area.row)};
  // Cell centres lie on whole multiples of the cell size. With size 2, one cell at column 3, row 1
  // gives (6, 0, 2); three columns from there give x = (3 + 1) * 2 = 8.
  const Vector3 centre = (corner + (extent - Vector3::one) * 0.5f) * cellSize;

  if (const DataNode* moved = option("move")) {
    filling.AllowOnly("move");
    GameObject* object = FindObject(*moved, grid);
    if (object == nullptr) return;
    const Vector3 point = grid.self->transform().TransformPoint(centre);
    // The map sets only x and z, and the object keeps its height.
    return object->transform().SetPosition({point.x, object->transform().position().y, point.z});
  }

  Transform& placed = AddObject(filling, grid).transform();
  // The filling's own position acts as an offset from the centre.
  placed.SetLocalPosition(placed.localPosition() + centre);
  // The extent counts cells, not units: a scale of 0.5 over three columns gives 1.5, whatever the
  // cell size.
  placed.SetLocalScale(Vector3::Scale(placed.localScale(), extent));
  if (const DataNode* parent = option("parent")) {
    GameObject* object = FindObject(*parent, grid);
    // Hanging the object below its own descendant would close a loop in the hierarchy.
    if (object && object->transform().IsChildOf(placed)) parent->Expected("another object");
    if (object) placed.SetParent(&object->transform());
  }
}

LoadContext SceneBuilder::ContextFor(Scope scope) const {
  // Filled by position, so the order must match the fields of LoadContext. Link adds the owner
  // itself.
  return {scope.self, scope.prefabRoot, sceneRoot_, complete_};
}

GameObject* SceneBuilder::FindObject(const DataNode& path, Scope scope) const {
  // Runs while objects are still being created, so it finds only what was built before.
  LoadContext context = ContextFor(scope);
  Ref<GameObject> object;
  ReadValue(object, path, context);
  // A "prefab:" path leads to a shared template outside the root; moving it or adding children
  // would alter later copies.
  if (object && !object->transform().IsChildOf(root_.transform())) {
    path.Expected("an object of this scene");
  }
  return object.get();
}

}  // namespace hedgelight
