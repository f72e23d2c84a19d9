#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/gizmos.h"
#include "engine/graphics/projection.h"
#include "engine/graphics/stencil.h"
#include "engine/host/service.h"
#include "engine/math/random.h"
#include "engine/scene/signal.h"

namespace hedgelight {

class Camera;
class Painter;
class Renderer;
class SpriteMask;

/// Knows the enabled cameras, renderers and masks, and draws the world with them.
class Graphics : public Service<Graphics> {
 public:
  explicit Graphics(std::uint32_t seed) : effectSeeds_(seed) {}

  void Add(Camera& camera) { cameras_.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(cameras_, &camera); }
  void Add(SpriteMask& mask) { masks_.push_back(&mask); }
  void Remove(SpriteMask& mask) { std::erase(masks_, &mask); }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

  /// Null when no camera is enabled.
  Camera* FirstCamera() const;
  /// For an effect's own random numbers.
  std::uint32_t NextEffectSeed();

  /// The part of rendering that the game can notice, done every frame whether or not it is drawn.
  void PreRender();
  void Draw(Painter& painter);

  Signal<Camera&> preRender;

 private:
  struct Visible {
    int order;
    int depth;
    std::uint64_t serial;
    Rect bounds;
    Renderer* renderer;
  };
  struct PlacedMask {
    const SpriteMask* mask;
    Quad quad;
  };

  template <class Visit>
  void ForEachCamera(Visit visit);
  void DrawView(Painter& painter, const Camera& camera, const Projection& view);
  void DrawMasked(Painter& painter, Renderer& renderer, const Rect& bounds);

  std::vector<Camera*> cameras_;
  std::vector<SpriteMask*> masks_;
  std::vector<Renderer*> renderers_;  ///< In no order.
  std::uint64_t nextSerial_ = 0;
  RandomStream effectSeeds_;
  Gizmos gizmos_;

  // Reused from frame to frame.
  std::vector<Ref<Camera>> cameraOrder_;
  std::vector<Visible> visible_;
  std::vector<PlacedMask> placedMasks_;
  Stencil stencil_;
};

}  // namespace hedgelight
