/*
 * Finds a layer's number by scanning a loaded table in which a name's position is its number.
 */
#include "engine/scene/layers.h"

#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

struct LayerTable {
  static constexpr AssetKind kAsset{"tables", ".yaml"};

  std::vector<std::string> names;

  static void Describe(TypeInfo<LayerTable>& type) { type.Field("names", &LayerTable::names); }
};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  const Asset<LayerTable> table = Resources::Load<LayerTable>("layers");
  if (!table) return -1;
  // Names from index 32 on are ignored, and of two equal names the lower number wins.
  for (int layer = 0; layer < kCount && layer < std::ssize(table->names); ++layer) {
    if (table->names[layer] == name) return layer;
  }
  return -1;
}

}  // namespace hedgelight
