/*
 * Describes a material's fields by name, loads materials from YAML files and lets code shift their
 * texture.
 */
#include "engine/graphics/material.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void Material::Describe(TypeInfo<Material>& type) {
  type.Field("color", &Material::color)
      .Field("texture", &Material::texture)
      .Field("tiling", &Material::tiling)
      .Field("offset", &Material::offset)
      .Field("shaded", &Material::shaded)
      .Field("additive", &Material::additive);
}

std::shared_ptr<Material> Material::Load(const AssetFile& file) {
  // The name comes from the file itself, since Describe does not list it. The other members start
  // with their defaults before ReadValue is given the material.
  auto material = std::make_shared<Material>(Material{.name = file.name});
  LoadContext context;
  ReadValue(*material, DataNode::Parse(file.ReadAll(), file.shownPath), context);
  return material;
}

void Material::SetTextureOffset(std::string_view property, Vector2 value) {
  if (property == kMainTexture) offset = value;
}

}  // namespace hedgelight
