/*
 * Draws the world camera by camera: DrawView places the masks and renderers that a camera's
 * culling mask lets through, sorts the renderers and draws them, using DrawMasked for those that
 * heed masks. PreRender tells the listeners and gathers the gizmos that Draw paints later. Both
 * walk the cameras with ForEachCamera, which refills one shared list, so one walk must end before
 * another begins.
 */
#include "engine/graphics/graphics.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace hedgelight {
namespace {

/// Depths are compared in these steps to a unit, so that rounding error cannot make things that lie
/// level trade places as the camera moves.
constexpr float kDepthSteps = 128;

}  // namespace

void Graphics::Add(Renderer& renderer) {
  // The slot is the renderer's index in the list, which spares Remove a search. The serial only
  // grows, and settles ties when drawing.
  renderer.slot_ = renderers_.size();
  renderer.serial_ = nextSerial_++;
  renderers_.push_back(&renderer);
}

void Graphics::Remove(Renderer& renderer) {
  // The last renderer fills the gap: taking out slot 1 of four moves slot 3 there. If the renderer
  // is itself the last, both assignments change nothing. It must have been added before, or its
  // slot means nothing.
  renderers_.back()->slot_ = renderer.slot_;
  renderers_[renderer.slot_] = renderers_.back();
  renderers_.pop_back();
}

Camera* Graphics::FirstCamera() const {
  // Of cameras with equal depth the first in the list wins, which agrees with the order in
  // ForEachCamera.
  return cameras_.empty() ? nullptr : *std::ranges::min_element(cameras_, {}, &Camera::depth);
}

std::uint32_t Graphics::NextEffectSeed() {
  return effectSeeds_.Range(0, std::numeric_limits<int>::max());
}

template <class Visit>
void Graphics::ForEachCamera(Visit visit) {
  // Walk a copy: a listener may enable or disable cameras.
  cameraOrder_.clear();
  for (Camera* camera : cameras_) {
    // Inserting before the first greater depth keeps equals in the order they were added: a second
    // 0 put into 0, 2 goes between them.
    const auto later = [camera](const Ref<Camera>& other) { return other->depth > camera->depth; };
    cameraOrder_.insert(std::ranges::find_if(cameraOrder_, later), camera);
  }
  for (const Ref<Camera>& camera : cameraOrder_) {
    // An earlier visit may have disabled or destroyed this camera.
    if (camera && camera->isActiveAndEnabled()) visit(*camera);
  }
}

void Graphics::PreRender() {
  ForEachCamera([this](Camera& camera) { preRender.Emit(camera); });
  // Done even when no gizmos are wanted, or Draw would go on painting the old marks after the last
  // GizmoView is disabled.
  gizmos_.Clear();
  if (gizmos_.wanted()) World::Get().Run(Phase::Gizmos);
}

void Graphics::Draw(Painter& painter) {
  const Camera* first = FirstCamera();
  painter.Clear(first ? first->backgroundColor : Color::black);
  ForEachCamera([&](Camera& camera) {
    // With several cameras, listeners have left the scene arranged for the last of them.
    if (cameras_.size() > 1) preRender.Emit(camera);
    const Projection view = camera.ProjectionFor(painter.width(), painter.height());
    DrawView(painter, camera, view);
    // The last renderer may have left additive blending on.
    painter.SetBlendMode(BlendMode::Alpha);
    if (&camera == first) gizmos_.Draw(painter, view);
  });
}

void Graphics::DrawView(Painter& painter, const Camera& camera, const Projection& view) {
  const auto seen = [&](const Component& component) {
    return camera.cullingMask.Contains(component.gameObject().layer);
  };

  placedMasks_.clear();
  placedMasks_.reserve(masks_.size());
  for (SpriteMask* mask : masks_) {
    const std::optional<Quad> quad = seen(*mask) ? mask->Place(view) : std::nullopt;
    if (quad) placedMasks_.push_back({mask, *quad});
  }

  visible_.clear();
  visible_.reserve(renderers_.capacity());
  for (Renderer* renderer : renderers_) {
    const std::optional<Rect> bounds = seen(*renderer) ? renderer->Prepare(view) : std::nullopt;
    if (!bounds) continue;
    const float depth = Vector3::Dot(renderer->transform().position(), view.forward);
    // Depths of 5.001 and 5.002 both become 640 and count as level.
    visible_.push_back({renderer->sortingOrder, Mathf::RoundToInt(depth * kDepthSteps),
                        renderer->serial_, Intersection(*bounds, view.screenRect()), renderer});
  }
  // Lower orders come first, then greater depths, as `a` and `b` trade places for that member,
  // then older renderers. Serials differ, so the unstable sort still gives the same result each
  // time.
  std::ranges::sort(visible_, [](const Visible& a, const Visible& b) {
    return std::tie(a.order, b.depth, a.serial) < std::tie(b.order, a.depth, b.serial);
  });

  for (const Visible& entry : visible_) {
    Renderer& renderer = *entry.renderer;
    Guarded(&renderer, [&] {
      if (renderer.maskInteraction == MaskInteraction::None) return renderer.Draw(painter);
      DrawMasked(painter, renderer, entry.bounds);
    });
  }
}

void Graphics::DrawMasked(Painter& painter, Renderer& renderer, const Rect& bounds) {
  const bool inside = renderer.maskInteraction == MaskInteraction::VisibleInsideMask;
  const auto acts = [&](const PlacedMask& placed) {
    return placed.mask->ActsOn(renderer.sortingOrder) && BoundingRect(placed.quad).Overlaps(bounds);
  };
  // Where no mask reaches, everything is outside: one kind of renderer is skipped and the other is
  // drawn whole, without a stencil.
  if (std::ranges::none_of(placedMasks_, acts)) {
    if (!inside) renderer.Draw(painter);
    return;
  }

  stencil_.Reset(bounds);
  for (const PlacedMask& placed : placedMasks_) {
    if (!acts(placed)) continue;
    stencil_.Cover(painter.Raster(*placed.mask->sprite, SideLengths(placed.quad)), placed.quad,
                   placed.mask->alphaCutoff);
  }
  // The renderer draws once for each piece, so its Draw must leave what Prepare worked out
  // unchanged.
  for (const Rect& piece : stencil_.Rectangles(inside)) {
    painter.PushClip(piece);
    renderer.Draw(painter);
    painter.PopClip();
  }
}

}  // namespace hedgelight
