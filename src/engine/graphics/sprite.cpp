/*
 * Builds sprites from SVG text and hands out their pixels at the sizes that painters ask for. The
 * constructor parses the document and reads the frame count, pivot and border from it; Load adds
 * file reading and error reporting. Pixels are made only in Rasterised, which lets the raster
 * cache choose a size and fills that slot if it is still empty.
 */
#include "engine/graphics/sprite.h"

#include <stdexcept>

#include "engine/graphics/svg_document.h"
#include "engine/host/format.h"

namespace hedgelight {

Sprite::Sprite(std::string name, std::string_view svg, int frame)
    : name_(std::move(name)), document_(std::make_shared<SvgDocument>(svg)), frame_(frame) {
  frameCount_ = Mathf::TruncateToInt(document_->Numbers("data-frames", {1})[0]);
  // This also turns away a count of zero or less, so the division below cannot be by zero.
  if (frame < 0 || frame >= frameCount_) {
    throw std::runtime_error(Format("there is no frame {} in a strip of {}", frame, frameCount_));
  }
  // A strip 64 wide with 4 frames has frames of 16, and frame 2 starts at 32.
  const float width = document_->size().x / frameCount_;
  rect_ = {frame * width, 0, width, document_->size().y};

  const std::vector<float> pivot = document_->Numbers("data-pivot", {0.5f, 0.5f});
  pivot_ = {pivot[0], pivot[1]};
  const std::vector<float> border = document_->Numbers("data-border", {0, 0, 0, 0});
  border_ = {border[0], border[1], border[2], border[3]};
}

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
  const std::optional<int> frame = file.fragment.empty() ? 0 : ParseInt(file.fragment);
  if (!frame) file.Fail(Format("expected a frame number, not \"{}\"", file.fragment));
  const std::string name = file.fragment.empty() ? file.name : file.name + '#' + file.fragment;
  const std::string svg = file.ReadAll();
  // The constructor is not given the file, so its errors are reported through the file here.
  try {
    return std::make_shared<Sprite>(name, svg, *frame);
  } catch (const std::runtime_error& error) {
    file.Fail(error.what());
  }
}

const Sprite& Sprite::SoftDisc() {
  // Built on the first call and shared by the later ones.
  static const Sprite disc("soft disc", R"svg(
    <svg width="16" height="16" viewBox="0 0 200 200">
      <defs>
        <radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="100" cy="100" r="100">
          <stop offset="0" stop-color="#fff"/>
          <stop offset="0.12" stop-color="#fff" stop-opacity="0.92"/>
          <stop offset="0.25" stop-color="#fff" stop-opacity="0.72"/>
          <stop offset="0.4" stop-color="#fff" stop-opacity="0.46"/>
          <stop offset="0.55" stop-color="#fff" stop-opacity="0.25"/>
          <stop offset="0.7" stop-color="#fff" stop-opacity="0.11"/>
          <stop offset="0.85" stop-color="#fff" stop-opacity="0.03"/>
          <stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient>
      </defs>
      <circle cx="100" cy="100" r="100" fill="url(#fade)"/>
    </svg>)svg");
  return disc;
}

const Texture& Sprite::Rasterised(PixelSize size, std::int64_t now) const {
  const PixelSize chosen = rasters_.Choose(size, now);
  // The slot is looked up by the chosen size, which may be larger than the one asked for.
  Texture& raster = rasters_.Slot(chosen, now);
  if (raster.empty()) {
    raster = document_->Rasterise(frame_, frameCount_, chosen.width, chosen.height);
  }
  return raster;
}

}  // namespace hedgelight
