#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/asset.h"
#include "engine/scene/type_descriptor.h"

namespace hedgelight {

class Sprite;

/// How a surface looks: a YAML file in assets/materials, or written in place in a scene.
struct Material {
  static constexpr AssetKind kAsset{"materials", ".yaml"};
  /// The name of the one texture that a material has.
  static constexpr char kMainTexture[] = "texture";

  std::string name;
  Color color = Color::white;
  Asset<Sprite> texture;          ///< Optional. It repeats without end.
  Vector2 tiling = Vector2::one;  ///< How often it repeats across the surface.
  Vector2 offset;                 ///< How far it is shifted, in textures.
  bool shaded = true;             ///< Whether sides that face away from the sun are darker.
  bool additive = false;

  static void Describe(TypeInfo<Material>& type);
  static std::shared_ptr<Material> Load(const AssetFile& file);

  /// Does nothing for a texture that the material does not have.
  void SetTextureOffset(std::string_view property, Vector2 value);
};

}  // namespace hedgelight
