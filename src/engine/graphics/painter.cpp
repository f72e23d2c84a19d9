/*
 * Turns drawing requests in y-up screen pixels into SDL render calls, whose y runs down. Sprites
 * are first turned into a raster of a suitable size, then drawn as textures; upright quads, turned
 * rectangles and other shapes each take their own route, and the last ends in triangles. The
 * routes differ further by whether SDL reports a GPU, since software rendering has limits to work
 * around. Size, clip stack and blend mode live in one device record that `BeginFrame` resets, so
 * it has to run before the frame's drawing.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/device_textures.h"
#include "engine/graphics/sprite.h"

namespace hedgelight {
namespace {

/// Anything that reaches further than this many pixels is the result of a degenerate projection.
constexpr float kFarthestPixel = 1e6f;
/// Tiles smaller than this many pixels would be a blur, and far too many.
constexpr float kSmallestTile = 2;
/// The longest side of a raster, in screens.
constexpr float kLargestRaster = 1.5f;
/// The longest diagonal of a picture that is turned in main memory, in screen widths plus heights.
constexpr float kLargestTurnedCopy = 2;

/// Frames begun by any painter: the clock by which sprites age their rasters.
std::int64_t framesDrawn = 0;

// Rounds to the nearest byte, so 0.5 becomes 128. Not-a-number fails the comparison and becomes 0.
Uint8 ToByte(float channel) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and run for every vertex.
  return channel > 0 ? static_cast<Uint8>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

SDL_Color ToSdl(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Not-a-number fails both comparisons, so it is rejected along with the far-off points.
bool IsSane(Vector2 point) {
  return std::abs(point.x) < kFarthestPixel && std::abs(point.y) < kFarthestPixel;
}

PixelSize ToPixelSize(Vector2 size) {
  return {Mathf::RoundToInt(size.x), Mathf::RoundToInt(size.y)};
}

// Snaps the edges instead of the size, so that neighbours sharing an edge still share it
// afterwards. A thin area can come out empty.
Rect SnapEdges(const Rect& area) {
  const Vector2 low = SnapToPixel(area.min());
  const Vector2 high = SnapToPixel(area.max());
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

/// From whole pixels counted upwards to SDL's, which are counted down from the top.
SDL_Rect ToSdl(const Rect& area, int surfaceHeight) {
  // The top edge becomes SDL's y: an area from 10 to 30 on a surface 100 high starts at 70.
  return {Mathf::RoundToInt(area.x), Mathf::RoundToInt(surfaceHeight - area.yMax()),
          Mathf::RoundToInt(area.width), Mathf::RoundToInt(area.height)};
}

/// The texels that `part` marks, in the copy that is mirrored as given.
SDL_Rect SourceRect(const Texture& texture, Rect part, Mirroring mirroring) {
  // The copy is already flipped, so the part has to be looked up from the other side: 0.25 to 0.5
  // across is found at 0.5 to 0.75.
  if (mirroring.x) part.x = 1 - part.xMax();
  if (mirroring.y) part.y = 1 - part.yMax();
  Rect texels = SnapEdges({part.x * texture.width(), part.y * texture.height(),
                           part.width * texture.width(), part.height * texture.height()});
  // A part thinner than a texel still needs one to draw from.
  texels.width = std::max(texels.width, 1.0f);
  texels.height = std::max(texels.height, 1.0f);
  return ToSdl(texels, texture.height());
}

/// Shortens one axis of a copy that is longer than the screen to the texels that show: without a
/// GPU, all of it would be stretched before any is clipped.
void DropHiddenTexels(int& texel, int& texels, int& pixel, int& pixels, int screenPixels) {
  // Ten texels over 1000 pixels, starting at pixel -250 of a 400 pixel screen, have a stretch of
  // 100. Texels 2 to 7 show, so five remain, drawn from pixel -50 over 500 pixels.
  if (pixels <= screenPixels) return;
  const float stretch = static_cast<float>(pixels) / texels;
  const int first = std::clamp(Mathf::FloorToInt(-pixel / stretch), 0, texels - 1);
  // The lower bound keeps at least one texel; `first` stops at `texels - 1`, so the bounds never
  // cross.
  const int end = std::clamp(Mathf::CeilToInt((screenPixels - pixel) / stretch), first + 1, texels);
  texel += first;
  texels = end - first;
  pixel += Mathf::RoundToInt(first * stretch);
  // The difference of two rounded positions, not a rounded length, so the cut copy keeps the pixel
  // edges it had within the full one.
  pixels = Mathf::RoundToInt(end * stretch) - Mathf::RoundToInt(first * stretch);
  if (stretch <= screenPixels) return;
  // Even one texel is longer than the screen.
  const int last = std::min(pixel + pixels, screenPixels);
  pixel = std::max(pixel, 0);
  pixels = last - pixel;
}

/// Whether the quad is a rectangle, however it is turned.
bool IsRectangle(const Quad& quad) {
  // The first test asks for a parallelogram, to a quarter of a pixel. The second asks for a right
  // angle, to about a tenth of a degree, whatever the side lengths.
  const Vector2 across = quad[1] - quad[0];
  const Vector2 up = quad[3] - quad[0];
  return Vector2::Distance(quad[2], quad[1] + up) < 0.25f &&
         std::abs(Vector2::Dot(across.normalized(), up.normalized())) < 0.002f;
}

/// SDL's software renderer works out areas in an `int`, and reads astray when that overflows.
bool IsTooVastForSoftware(std::span<const Vertex> triangle) {
  constexpr float kLargestArea = 2e8f;
  // The bounds are taken of a quad, so the third corner is given twice, which changes nothing.
  const Rect bounds = BoundingRect(
      {triangle[0].position, triangle[1].position, triangle[2].position, triangle[2].position});
  return bounds.width * bounds.height > kLargestArea;
}

/// Where the three slices along one axis begin and end, in 0..1.
std::array<float, 4> SliceEdges(float low, float high, float length) {
  // Borders of 10 and 20 on a length of 100 give 0, 0.1, 0.8 and 1.
  return {0, low / length, 1 - high / length, 1};
}

}  // namespace

// What the painter keeps between calls, held here so that its header needs no SDL types beyond the
// renderer's name.
struct Painter::Device {
  explicit Device(SDL_Renderer& target) : renderer(&target), textures(target) {}

  Rect visibleArea() const {
    return clips.empty() ? Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}
                         : clips.back();
  }
  // Turns away what cannot leave a mark: no alpha, a corner out of range, no extent, or nothing
  // within the current clip.
  bool Shows(const Quad& quad, Color color) const {
    const Rect bounds = BoundingRect(quad);
    return color.a > 0 && std::ranges::all_of(quad, IsSane) && bounds.width > 0 &&
           bounds.height > 0 && bounds.Overlaps(visibleArea());
  }
  SDL_BlendMode sdlBlendMode() const {
    return blendMode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  }

  void ApplyClip();
  void SetDrawColor(Color color);
  SDL_Texture* Prepare(const Texture& texture, Mirroring mirroring, Color tint, const Rect& part);
  void CopyUpright(const Texture& texture, const Quad& quad, Color tint, const Rect& part);
  void CopyTurned(const Texture& texture, const Quad& quad, Color tint, const Rect& part);

  SDL_Renderer* renderer;
  DeviceTextures textures;
  bool accelerated = false;
  int width = 0;
  int height = 0;
  BlendMode blendMode = BlendMode::Alpha;
  std::vector<Rect> clips;
  // Scratch space for `DrawTriangles`, kept so that its memory is reused from call to call.
  std::vector<SDL_Vertex> vertices;
};

void Painter::Device::ApplyClip() {
  SDL_Rect clip = ToSdl(visibleArea(), height);
  // SDL takes an empty clip for none at all.
  if (SDL_RectEmpty(&clip)) clip = {-2, -2, 1, 1};
  // With nothing pushed, a null rectangle turns SDL's clipping off.
  SDL_RenderSetClipRect(renderer, clips.empty() ? nullptr : &clip);
}

void Painter::Device::SetDrawColor(Color color) {
  const SDL_Color bytes = ToSdl(color);
  SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
  SDL_SetRenderDrawBlendMode(renderer, sdlBlendMode());
}

SDL_Texture* Painter::Device::Prepare(const Texture& texture, Mirroring mirroring, Color tint,
                                      const Rect& part) {
  const SDL_Color wanted = ToSdl(tint);
  // A GPU tints for free, and one glyph is not worth tinting its whole atlas for.
  const bool tintsCopy = !accelerated && part.width >= 1 && part.height >= 1;
  // In software, a tint is worked into the copy's own texels, but just when the whole picture is
  // drawn. Otherwise an untinted copy is asked for and SDL applies the colour.
  const DeviceTextures::Copy& copy = textures.Get(
      texture, mirroring,
      tintsCopy ? Pixel{wanted.r, wanted.g, wanted.b, wanted.a} : DeviceTextures::kNoTint);
  // Opaque texels under a full alpha replace what is beneath them, so blending can be skipped.
  const bool covers = copy.opaque && tint.a >= 1 && blendMode == BlendMode::Alpha;
  // A copy that already holds the tint is modulated with white, or the colour would be multiplied
  // in twice.
  const SDL_Color bytes = copy.tint == DeviceTextures::kNoTint ? wanted : ToSdl(Color::white);
  // SDL keeps these settings on the texture between draws, so they are all set afresh each time.
  SDL_SetTextureBlendMode(copy.handle.get(), covers ? SDL_BLENDMODE_NONE : sdlBlendMode());
  SDL_SetTextureColorMod(copy.handle.get(), bytes.r, bytes.g, bytes.b);
  SDL_SetTextureAlphaMod(copy.handle.get(), bytes.a);
  return copy.handle.get();
}

void Painter::Device::CopyUpright(const Texture& texture, const Quad& quad, Color tint,
                                  const Rect& part) {
  // The bounding rectangle below loses the order of the corners, so a flip has to be read from
  // them here and met by a mirrored copy.
  const Mirroring mirroring{quad[1].x < quad[0].x, quad[3].y < quad[0].y};
  SDL_Texture* copy = Prepare(texture, mirroring, tint, part);
  SDL_Rect source = SourceRect(texture, part, mirroring);
  const Rect area = BoundingRect(quad);

  if (ToPixelSize(area.size()) == PixelSize{source.w, source.h}) {
    // Only the corner is snapped, so that the picture keeps its size as it moves.
    const Vector2 corner = SnapToPixel(area.min());
    const SDL_Rect target = ToSdl(
        {corner.x, corner.y, static_cast<float>(source.w), static_cast<float>(source.h)}, height);
    SDL_RenderCopy(renderer, copy, &source, &target);
  } else if (accelerated) {
    // It is being resampled anyway, and grows more smoothly between the pixels.
    const SDL_FRect target{area.x, height - area.yMax(), area.width, area.height};
    SDL_RenderCopyF(renderer, copy, &source, &target);
  } else {
    SDL_Rect target = ToSdl(SnapEdges(area), height);
    if (SDL_RectEmpty(&target)) return;
    // Both rectangles already count from the top, so the vertical axis can be cut in the same way
    // as the horizontal one.
    DropHiddenTexels(source.x, source.w, target.x, target.w, width);
    DropHiddenTexels(source.y, source.h, target.y, target.h, height);
    SDL_RenderCopy(renderer, copy, &source, &target);
  }
}

void Painter::Device::CopyTurned(const Texture& texture, const Quad& quad, Color tint,
                                 const Rect& part) {
  const Vector2 across = quad[1] - quad[0];
  const Vector2 up = quad[3] - quad[0];
  // One axis is enough: a picture flipped sideways is the same as one flipped upside down and
  // given a half turn, and the angle below supplies that turn.
  const Mirroring mirroring{.y = Cross(across, up) < 0};
  SDL_Texture* copy = Prepare(texture, mirroring, tint, part);
  const SDL_Rect source = SourceRect(texture, part, mirroring);
  const Vector2 size = Vector2::Max(SnapToPixel(SideLengths(quad)), Vector2::one);
  // The midpoint of the diagonal is the centre; stepping back by half the size gives the corner of
  // the rectangle before it is turned.
  const Vector2 corner = SnapToPixel((quad[0] + quad[2] - size) / 2);
  const SDL_Rect target = ToSdl({corner.x, corner.y, size.x, size.y}, height);
  // Rounded, because exact quarter turns are copied without resampling.
  const float clockwise = std::round(-std::atan2(across.y, across.x) * Mathf::Rad2Deg * 8) / 8;
  // SDL turns clockwise, while the angle was measured anticlockwise with y up, hence the minus
  // above. The null centre makes it turn about the target's middle.
  SDL_RenderCopyEx(renderer, copy, &source, &target, clockwise, nullptr, SDL_FLIP_NONE);
}

Painter::Painter(SDL_Renderer& renderer) : device_(std::make_unique<Device>(renderer)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  device_->accelerated = info.flags & SDL_RENDERER_ACCELERATED;
}

Painter::~Painter() = default;

int Painter::width() const { return device_->width; }
int Painter::height() const { return device_->height; }

void Painter::SetBlendMode(BlendMode mode) { device_->blendMode = mode; }

void Painter::PushClip(const Rect& area) {
  // Each entry is stored already cut to the one below it, so the last entry alone is the visible
  // area.
  device_->clips.push_back(Intersection(SnapEdges(area), device_->visibleArea()));
  device_->ApplyClip();
}

void Painter::PopClip() {
  // A pop without a push finds nothing to remove, and drawing stays open to the whole surface.
  if (!device_->clips.empty()) device_->clips.pop_back();
  device_->ApplyClip();
}

void Painter::Clear(Color color) {
  // SDL clears the entire target, whatever clip is set.
  device_->SetDrawColor(color.WithAlpha(1));
  SDL_RenderClear(device_->renderer);
}

void Painter::FillRect(const Rect& area, Color color) {
  if (!device_->Shows(ToQuad(area), color)) return;
  const SDL_Rect target = ToSdl(SnapEdges(area), height());
  // An area that falls between two pixel edges has no pixels left after snapping.
  if (SDL_RectEmpty(&target)) return;
  device_->SetDrawColor(color);
  SDL_RenderFillRect(device_->renderer, &target);
}

void Painter::FillQuad(const Quad& quad, Color color) {
  // Upright quads are sent to the snapped path; the rest become two triangles that share the
  // diagonal from corner 0 to corner 2.
  if (IsUpright(quad)) return FillRect(BoundingRect(quad), color);
  if (!device_->Shows(quad, color)) return;
  const auto corner = [&](int i) { return Vertex{quad[i], {}, color}; };
  DrawTriangles(std::array{corner(0), corner(1), corner(2), corner(0), corner(2), corner(3)});
}

void Painter::DrawLine(Vector2 from, Vector2 to, Color color, float thickness) {
  const Vector2 along = (to - from).normalized();
  const Vector2 aside = Vector2{-along.y, along.x} * (thickness / 2);
  const Quad quad{from - aside, to - aside, to + aside, from + aside};
  // Up to one pixel thick, the quad serves just to test visibility, and SDL draws the line itself.
  if (thickness > 1) return FillQuad(quad, color);
  if (!device_->Shows(quad, color)) return;
  device_->SetDrawColor(color);
  SDL_RenderDrawLineF(device_->renderer, from.x, height() - from.y, to.x, height() - to.y);
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, const Texture* texture) {
  if (vertices.empty() || (texture && texture->empty())) return;
  std::vector<SDL_Vertex>& converted = device_->vertices;
  converted.clear();
  // One or two vertices left over at the end are ignored.
  for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
    // Drops this triangle alone, whereas a corner out of range below abandons the whole call
    // before anything is sent.
    if (!device_->accelerated && IsTooVastForSoftware(vertices.first(3))) continue;
    for (const Vertex& vertex : vertices.first(3)) {
      if (!IsSane(vertex.position)) return;
      converted.push_back({{vertex.position.x, height() - vertex.position.y},
                           ToSdl(vertex.color),
                           {Mathf::Clamp01(vertex.uv.x), Mathf::Clamp01(1 - vertex.uv.y)}});
    }
  }
  // The empty part keeps `Prepare` from working a tint into the copy; the colours come from the
  // vertices.
  SDL_Texture* copy = texture ? device_->Prepare(*texture, {}, Color::white, {}) : nullptr;
  // `Prepare` may have turned blending off on the strength of the white tint, but the vertices can
  // still be translucent.
  if (copy) SDL_SetTextureBlendMode(copy, device_->sdlBlendMode());
  // SDL uses this mode for triangles without a texture.
  SDL_SetRenderDrawBlendMode(device_->renderer, device_->sdlBlendMode());
  SDL_RenderGeometry(device_->renderer, copy, converted.data(), static_cast<int>(converted.size()),
                     nullptr, 0);
}

void Painter::DrawTexture(const Texture& texture, const Rect& area, Color tint, const Rect& part) {
  DrawTexture(texture, ToQuad(area), tint, part);
}

void Painter::DrawTexture(const Texture& texture, const Quad& quad, Color tint, const Rect& part) {
  if (texture.empty() || !device_->Shows(quad, tint)) return;
  if (IsUpright(quad)) return device_->CopyUpright(texture, quad, tint, part);
  // Without a GPU, triangles are not filtered. Turned rectangles are, but whole, before any
  // clipping.
  const bool isVast = SideLengths(quad).magnitude() > kLargestTurnedCopy * (width() + height());
  // On a screen of 1920 by 1080, rectangles with a diagonal above 6000 pixels go to the triangles
  // instead.
  if (!device_->accelerated && !isVast && IsRectangle(quad)) {
    return device_->CopyTurned(texture, quad, tint, part);
  }
  const Quad uv = ToQuad(part);
  const auto corner = [&](int i) { return Vertex{quad[i], uv[i], tint}; };
  DrawTriangles(std::array{corner(0), corner(1), corner(2), corner(0), corner(2), corner(3)},
                &texture);
}

const Texture& Painter::Raster(const Sprite& sprite, Vector2 size) const {
  // A floor stretched under a whole level is not worth its size in memory.
  const float longest = kLargestRaster * std::max(width(), height());
  // The limit holds for each side by itself: on a screen 1920 wide, no side is asked for beyond
  // 2880 pixels, and the copy is stretched from there.
  return sprite.Rasterised(ToPixelSize(Vector2::Min(size, {longest, longest})), framesDrawn);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, Color tint, const Rect& part) {
  DrawSprite(sprite, ToQuad(area), tint, part);
}

void Painter::DrawSprite(const Sprite& sprite, const Quad& quad, Color tint, const Rect& part) {
  if (!device_->Shows(quad, tint) || part.width <= 0 || part.height <= 0) return;
  const Vector2 sides = SideLengths(quad);
  // The raster is of the whole sprite, so the size is scaled up from the part: a quarter of it
  // shown 50 pixels wide asks for 200. A part without extent was turned away above, before this
  // division.
  DrawTexture(Raster(sprite, {sides.x / part.width, sides.y / part.height}), quad, tint, part);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, Color tint, float scale) {
  DrawSliced(sprite, ToQuad(area), tint, scale);
}

void Painter::DrawSliced(const Sprite& sprite, const Quad& quad, Color tint, float scale) {
  const SpriteBorder& border = sprite.border();
  if (border == SpriteBorder{}) return DrawSprite(sprite, quad, tint);

  Quad frame = quad;
  // Snapped before the sides are measured, so that the slices divide up whole pixels.
  if (IsUpright(frame)) {
    for (Vector2& corner : frame) corner = SnapToPixel(corner);
  }
  if (!device_->Shows(frame, tint)) return;
  const Vector2 sides = SideLengths(frame);
  const Vector2 fixed{border.left + border.right, border.bottom + border.top};
  // Borders of 10 and 10 at scale 4 need 80 pixels; if the frame has 60, the scale falls to 3. The
  // next line starts from the reduced scale, so the tighter axis decides. Without a border on an
  // axis the test fails, and nothing is divided by zero.
  if (fixed.x * scale > sides.x) scale = sides.x / fixed.x;
  if (fixed.y * scale > sides.y) scale = sides.y / fixed.y;

  const Vector2 size = sprite.rect().size();
  // Rastered at the border's scale, so that the corners need no stretching and only the middle
  // slices do.
  const Texture& raster = Raster(sprite, size * scale);
  const auto pixels = [scale](float length) { return SnapToPixel(length * scale); };
  // `x` and `y` are fractions of the frame, with borders in whole pixels; `u` and `v` are
  // fractions of the sprite, with borders in its own units.
  const auto x = SliceEdges(pixels(border.left), pixels(border.right), sides.x);
  const auto y = SliceEdges(pixels(border.bottom), pixels(border.top), sides.y);
  const auto u = SliceEdges(border.left, border.right, size.x);
  const auto v = SliceEdges(border.bottom, border.top, size.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice = Rect::MinMaxRect(x[column], y[row], x[column + 1], y[row + 1]);
      // Skips slices that have all but vanished, such as those on a side without a border.
      if (slice.width * sides.x < 0.5f || slice.height * sides.y < 0.5f) continue;
      DrawTexture(raster, PartOf(frame, slice), tint,
                  Rect::MinMaxRect(u[column], v[row], u[column + 1], v[row + 1]));
    }
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Quad& quad, Color tint, const Rect& cells) {
  // Worded as a negation so that not-a-number is turned away too.
  if (!device_->Shows(quad, tint) || !(cells.width > 0 && cells.height > 0)) return;
  const Vector2 sides = SideLengths(quad);
  const Vector2 tile{sides.x / cells.width, sides.y / cells.height};
  if (std::min(tile.x, tile.y) < kSmallestTile) return;

  const Texture& raster = Raster(sprite, tile);
  // Whole tiles of offset make no difference to the pattern, so the loops can start at 0. An
  // offset of 2.75 with a width of 1.5 becomes 0.75 to 2.25, which touches columns 0, 1 and 2.
  const Rect pattern{Mathf::Repeat(cells.x, 1), Mathf::Repeat(cells.y, 1), cells.width,
                     cells.height};
  // Upright tiles are drawn whole and clipped, which keeps them pixel for pixel.
  const bool upright = IsUpright(quad);
  // SDL's clip is an upright rectangle, so turned tiles are cut to the pattern one by one instead.
  if (upright) PushClip(BoundingRect(quad));
  for (int row = 0; row < pattern.yMax(); ++row) {
    for (int column = 0; column < pattern.xMax(); ++column) {
      const Rect cell{static_cast<float>(column), static_cast<float>(row), 1, 1};
      const Rect shown = upright ? cell : Intersection(cell, pattern);
      // Converts from cells to fractions of the quad. A whole upright tile may start below 0 or
      // end above 1; the clip removes the excess.
      Quad piece = PartOf(
          quad, {(shown.x - pattern.x) / pattern.width, (shown.y - pattern.y) / pattern.height,
                 shown.width / pattern.width, shown.height / pattern.height});
      if (upright) {
        // Neighbouring tiles snap their common edge alike, which leaves no seam.
        for (Vector2& corner : piece) corner = SnapToPixel(corner);
      }
      DrawTexture(raster, piece, tint,
                  {shown.x - cell.x, shown.y - cell.y, shown.width, shown.height});
    }
  }
  if (upright) PopClip();
}

void Painter::BeginFrame() {
  ++framesDrawn;
  // Read anew for each frame because the output can be resized, and every flip of y depends on the
  // height.
  SDL_GetRendererOutputSize(device_->renderer, &device_->width, &device_->height);
  device_->blendMode = BlendMode::Alpha;
  device_->clips.clear();
  device_->ApplyClip();
}

void Painter::EndFrame() {
  SDL_RenderPresent(device_->renderer);
  device_->textures.Sweep();
}

Texture Painter::ReadPixels() {
  Texture picture(width(), height());
  // To be called before `EndFrame`, as SDL does not promise the back buffer's contents after
  // presenting. The format has the bytes in red, green, blue, alpha order on any machine.
  if (SDL_RenderReadPixels(device_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                           picture.Edit().data(), width() * sizeof(Pixel)) != 0) {
    throw std::runtime_error(std::string("cannot read the screen: ") + SDL_GetError());
  }
  for (Pixel& pixel : picture.Edit()) pixel.a = SDL_ALPHA_OPAQUE;
  return picture;
}

}  // namespace hedgelight
