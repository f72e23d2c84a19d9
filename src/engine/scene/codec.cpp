/*
 * Converts data nodes into the values of fields, one ReadValue overload for each type. Vectors,
 * angles, rectangles and colours share ReadNumbers, which checks the length of the list. Input of
 * the wrong form is reported through the node itself, with words for what was expected.
 */
#include "engine/scene/codec.h"

#include "engine/host/format.h"

namespace hedgelight {
namespace {

// Limits the last number of a range, not the count of its items: 0..1000 passes and gives 1001.
constexpr int kLongestRange = 1000;

// The length must match exactly; a shorter list is not filled up with zeros.
template <std::size_t Count>
std::array<float, Count> ReadNumbers(const DataNode& node) {
  if (!node.IsList() || node.AsList().size() != Count) {
    node.Expected(Format("a list of {} numbers", Count));
  }
  std::array<float, Count> numbers{};
  for (std::size_t i = 0; i < Count; ++i) numbers[i] = node.AsList()[i].AsFloat();
  return numbers;
}

}  // namespace

void ReadValue(bool& value, const DataNode& node, LoadContext&) { value = node.AsBool(); }

void ReadValue(int& value, const DataNode& node, LoadContext&) { value = node.AsInt(); }

void ReadValue(float& value, const DataNode& node, LoadContext&) { value = node.AsFloat(); }

void ReadValue(std::string& value, const DataNode& node, LoadContext&) { value = node.AsText(); }

void ReadValue(Vector2& value, const DataNode& node, LoadContext&) {
  const auto [x, y] = ReadNumbers<2>(node);
  value = {x, y};
}

void ReadValue(Vector3& value, const DataNode& node, LoadContext&) {
  const auto [x, y, z] = ReadNumbers<3>(node);
  value = {x, y, z};
}

// Takes three Euler angles, not the four components of a quaternion.
void ReadValue(Quaternion& value, const DataNode& node, LoadContext&) {
  const auto [x, y, z] = ReadNumbers<3>(node);
  value = Quaternion::Euler(x, y, z);
}

void ReadValue(Rect& value, const DataNode& node, LoadContext&) {
  const auto [x, y, width, height] = ReadNumbers<4>(node);
  value = {x, y, width, height};
}

void ReadValue(Color& value, const DataNode& node, LoadContext&) {
  if (!node.IsList()) {
    const auto color = node.IsScalar() ? Color::FromHex(node.AsText()) : std::nullopt;
    if (!color) node.Expected("a colour such as \"#ffcc00\" (in quotes) or [1, 0.8, 0]");
    value = *color;
  } else if (node.AsList().size() == 3) {
    const auto [r, g, b] = ReadNumbers<3>(node);
    value = {r, g, b, 1.0f};
  } else {
    // A list of any length but 3 comes here, so a wrong length is reported as a need for 4
    // numbers.
    const auto [r, g, b, a] = ReadNumbers<4>(node);
    value = {r, g, b, a};
  }
}

void ReadValue(LayerMask& value, const DataNode& node, LoadContext&) {
  // Cleared first, so that the layers read replace the earlier value instead of adding to it. An
  // empty list leaves no layers.
  value = {};
  if (node.IsScalar() && node.AsText() == "Everything") {
    value = LayerMask::Everything();
    return;
  }
  for (const DataNode& name : node.AsList()) value.bits |= LayerMask::Only(ReadLayer(name)).bits;
}

int ReadLayer(const DataNode& node) {
  const int layer = Layers::NameToLayer(node.AsText());
  // A negative index means that the name belongs to no layer.
  if (layer < 0) node.Expected("a layer from tables/layers.yaml");
  return layer;
}

void FailForLackOf(const std::type_info& type, const Object& at, const DataNode& node) {
  node.Fail(Format("{} has no {}", at.path(), TypeName(type)));
}

// Expands "hero/walk#1..3" into "hero/walk#1", "hero/walk#2" and "hero/walk#3". Here the mark is
// at 9 and the dots at 11, so the first number is the one character at 10 and the last starts at
// 13.
std::vector<DataNode> ExpandRange(const DataNode& node) {
  const std::string& text = node.AsText();
  const std::size_t mark = text.find('#');
  // Without a '#', mark is npos and this search finds nothing either, so the one test below covers
  // both a missing mark and missing dots.
  const std::size_t dots = text.find("..", mark);
  if (dots == std::string::npos) node.Expected("a list");

  const int first = node.WithText(text.substr(mark + 1, dots - mark - 1)).AsInt();
  const int last = node.WithText(text.substr(dots + 2)).AsInt();
  // Equal ends are allowed and give a single item.
  if (first < 0 || last < first || last > kLongestRange) node.Expected("a short, rising range");
  std::vector<DataNode> items;
  for (int i = first; i <= last; ++i) {
    items.push_back(node.WithText(Format("{}#{}", text.substr(0, mark), i)));
  }
  return items;
}

}  // namespace hedgelight
