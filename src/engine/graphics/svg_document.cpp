#include "engine/graphics/svg_document.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/sdl_handles.h"
#include "engine/host/format.h"

namespace hedgelight {
namespace {

constexpr auto kNone = std::string_view::npos;

/// Takes the next element tag off the front of `text` and returns what is between its angle
/// brackets, or nothing at the end. Comments and declarations are skipped.
std::string_view TakeTag(std::string_view& text) {
  for (std::size_t open; (open = text.find('<')) != kNone;) {
    text.remove_prefix(open + 1);
    const std::size_t close = text.find(text.starts_with("!--") ? "-->" : ">");
    if (close == kNone) throw std::runtime_error("a tag is not closed");
    const std::string_view tag = text.substr(0, close);
    text.remove_prefix(close + 1);
    if (!tag.starts_with('!') && !tag.starts_with('?')) return tag;
  }
  return {};
}

std::string_view ElementName(std::string_view tag) {
  return tag.substr(0, tag.find_first_of(" \t\r\n/"));
}

/// The rasteriser draws what it can of a damaged file without a word, so we look for ourselves.
void CheckNesting(std::string_view text) {
  std::vector<std::string_view> open;
  for (std::string_view tag; !(tag = TakeTag(text)).empty();) {
    if (tag.starts_with('/')) {
      if (open.empty() || open.back() != ElementName(tag.substr(1))) {
        throw std::runtime_error(Format("unexpected <{}>", tag));
      }
      open.pop_back();
    } else if (!tag.ends_with('/')) {
      open.push_back(ElementName(tag));
    }
  }
  if (!open.empty()) throw std::runtime_error(Format("<{}> is not closed", open.back()));
}

/// `body` less the elements whose `data-frame` names another frame. The rasteriser spends as long
/// on a shape that is out of view as on one that shows.
std::string WithoutOtherFrames(std::string_view body, int frame) {
  const std::string ownMark = Format("data-frame=\"{}\"", frame);
  std::string kept;
  int depth = 0;  // Inside an element that is being left out.
  for (std::string_view tag; !(tag = TakeTag(body)).empty();) {
    if (depth == 0 && (tag.find("data-frame=\"") == kNone || tag.find(ownMark) != kNone)) {
      kept.append("<").append(tag).append(">");
    } else if (!tag.ends_with('/')) {
      depth += tag.starts_with('/') ? -1 : 1;
    }
  }
  return kept;
}

/// Gives each see-through pixel the colour of a visible neighbour, so that filtering an edge does
/// not mix in black.
void SpreadEdgeColours(Texture& texture) {
  const int width = texture.width();
  const int height = texture.height();
  const std::span<Pixel> pixels = texture.Edit();
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      Pixel& pixel = pixels[row * width + column];
      if (pixel.a != 0) continue;
      Pixel strongest;
      for (int y = std::max(row - 1, 0); y <= std::min(row + 1, height - 1); ++y) {
        for (int x = std::max(column - 1, 0); x <= std::min(column + 1, width - 1); ++x) {
          if (pixels[y * width + x].a > strongest.a) strongest = pixels[y * width + x];
        }
      }
      pixel = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

/// The rasteriser's rounding leaves solid areas a shade short of opaque, which would let the
/// background through the joints of the ground and rule out drawing without blending.
void RoundUpAlpha(Texture& texture) {
  constexpr std::uint8_t kAlmostOpaque = 250;
  for (Pixel& pixel : texture.Edit()) {
    if (pixel.a >= kAlmostOpaque) pixel.a = SDL_ALPHA_OPAQUE;
  }
}

}  // namespace

SvgDocument::SvgDocument(std::string_view text) {
  CheckNesting(text);
  const std::string_view root = TakeTag(text);
  if (ElementName(root) != "svg") throw std::runtime_error("expected an <svg> element");
  ReadAttributes(root.substr(ElementName(root).size()));
  body_ = text;

  size_ = {Numbers("width", {0})[0], Numbers("height", {0})[0]};
  const std::vector<float> box = Numbers("viewBox", {0, 0, size_.x, size_.y});
  viewBox_ = {box[0], box[1], box[2], box[3]};
  if (std::min({size_.x, size_.y, viewBox_.width, viewBox_.height}) <= 0) {
    throw std::runtime_error("expected a width and a height above 0");
  }
}

void SvgDocument::ReadAttributes(std::string_view tag) {
  for (std::size_t equals; (equals = tag.find('=')) != kNone;) {
    const std::size_t open = tag.find_first_of("\"'", equals);
    const std::size_t close = open == kNone ? kNone : tag.find(tag[open], open + 1);
    if (close == kNone) throw std::runtime_error("an attribute of <svg> is not quoted");
    attributes_.emplace(Trim(tag.substr(0, equals)), tag.substr(open + 1, close - open - 1));
    tag.remove_prefix(close + 1);
  }
}

std::vector<float> SvgDocument::Numbers(const std::string& attribute,
                                        std::vector<float> fallback) const {
  const auto found = attributes_.find(attribute);
  if (found == attributes_.end()) return fallback;

  const std::runtime_error malformed(
      Format("expected {} number(s) in {}=\"{}\"", fallback.size(), attribute, found->second));
  std::vector<float> numbers;
  for (std::string_view rest = Trim(found->second); !rest.empty();) {
    std::string_view word = rest.substr(0, rest.find_first_of(" ,"));
    rest = Trim(rest.substr(std::min(word.size() + 1, rest.size())));
    if (word.ends_with("px")) word.remove_suffix(2);
    const std::optional<float> number = ParseFloat(word);
    if (!number || !std::isfinite(*number)) throw malformed;
    numbers.push_back(*number);
  }
  if (numbers.size() != fallback.size()) throw malformed;
  return numbers;
}

Texture SvgDocument::Rasterise(int frame, int frameCount, int width, int height) const {
  const float frameWidth = viewBox_.width / frameCount;
  auto attributes = attributes_;
  attributes["width"] = PrintNumber(width);
  attributes["height"] = PrintNumber(height);
  attributes["preserveAspectRatio"] = "none";
  attributes["viewBox"] = Format("{} {} {} {}", viewBox_.x + frame * frameWidth, viewBox_.y,
                                 frameWidth, viewBox_.height);
  std::string text = "<svg";
  for (const auto& [name, value] : attributes) text += Format(" {}=\"{}\"", name, value);
  text += '>' + (frameCount > 1 ? WithoutOtherFrames(body_, frame) : body_);

  SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  const auto surface =
      Own(IMG_LoadTyped_RW(source, /*freesrc=*/1, "SVG"), "cannot rasterise a sprite");
  Texture texture(width, height);
  SDL_ConvertPixels(std::min(width, surface->w), std::min(height, surface->h),
                    surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, texture.Edit().data(), width * sizeof(Pixel));
  RoundUpAlpha(texture);
  SpreadEdgeColours(texture);
  return texture;
}

}  // namespace hedgelight
