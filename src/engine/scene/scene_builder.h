#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/data_node.h"
#include "engine/scene/grid_map.h"
#include "engine/scene/load_context.h"
#include "engine/scene/transform.h"

namespace hedgelight {

/// Builds objects from scene and prefab files under a sleeping root, in two passes: first every
/// object and component, then their fields, so that a reference may point anywhere. It carries on
/// past an error, to report them all. The nodes given to it must last until `Link` has run.
class SceneBuilder {
 public:
  /// `sceneRoot` is where paths that start with "/" lead; null for a prefab on its own.
  SceneBuilder(GameObject& root, GameObject* sceneRoot) : root_(root), sceneRoot_(sceneRoot) {}

  void AddScene(const DataNode& scene);
  void AddPrefab(std::string_view name, const DataNode& place);

  /// Lets required fields stay empty and paths into the scene lead nowhere.
  void AllowGaps() { complete_ = false; }

  /// Reads the fields. Returns every error of both passes, as "file:line: object: problem".
  std::vector<std::string> Link();

 private:
  /// Where a piece of text stands, which decides where its paths lead.
  struct Scope {
    GameObject* self;
    GameObject* prefabRoot;
  };

  struct Assignment {
    Object* owner;
    std::string field;
    const DataNode* value;
    Scope scope;
  };

  struct Addition {
    const Component* component;
    const DataNode* place;
  };

  /// What an object and its prefabs have said of its grid so far.
  struct GridStyle {
    float cellSize = 0.0f;
    const DataNode* under = nullptr;
    std::vector<const DataNode*> legend;
  };

  void AddObjects(const DataNode& list, Scope parent);
  GameObject& AddObject(const DataNode& node, Scope parent);
  void Apply(const DataNode& node, Scope scope);
  void ApplyPrefab(std::string_view name, const DataNode& place, GameObject& object);
  void ApplyBasics(const DataNode& node, GameObject& object);
  void ApplyComponent(const DataNode& entry, Scope scope);
  void ApplyOverride(const DataNode& entry, Scope scope);
  void ApplySetting(GameObject& from, std::string_view key, bool append, const DataNode& value,
                    Scope scope, int depth);

  void ApplyGrid(const DataNode& grid, Scope scope);
  void DrawMap(const DataNode& text, const GridStyle& style, Scope grid);
  void Fill(const GridMap& map, std::string_view characters, const DataNode& filling,
            float cellSize, Scope grid);
  void Place(const DataNode& filling, const GridMap::Area& area, float cellSize, Scope grid);

  LoadContext ContextFor(Scope scope) const;
  GameObject* FindObject(const DataNode& path, Scope scope) const;
  template <class Work>
  void Attempt(const Object& object, Work&& work);

  GameObject& root_;
  GameObject* sceneRoot_;
  bool complete_ = true;
  std::vector<std::string_view> openPrefabs_;
  std::unordered_multimap<const GameObject*, const DataNode*> exposed_;
  std::unordered_map<const GameObject*, GridStyle> gridStyles_;
  std::vector<Assignment> assignments_;
  std::vector<Addition> additions_;
  std::vector<std::string> errors_;
};

}  // namespace hedgelight
