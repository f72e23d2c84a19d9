/*
 * Implements the reads of a node handle. The kind is checked before the storage is cast, and a
 * wrong kind yields an empty or default result instead of an error. Numbers and bools spelled in
 * strings are read through `Text`, which is empty for other nodes. `Equals` and `Hash` go
 * together: handles that compare equal hash alike.
 */
#include "core/json/json_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/json/json_scalars.h"
#include "core/json/json_storage.h"

namespace hedgelight {

int JsonView::Count() const {
  const JsonContainerStorage* container = JsonAccess::Container(*this);
  return container ? static_cast<int>(container->children.size()) : 0;
}

JsonView JsonView::operator[](int position) const {
  const JsonContainerStorage* container = JsonAccess::Container(*this);
  if (!container || !container->Holds(position)) return {};
  return container->children[position];
}

JsonView JsonView::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  // A missing key gives -1, which the lookup by position turns into nothing.
  return (*this)[JsonAccess::Of<JsonObjectStorage>(*this).Find(key)];
}

std::string_view JsonView::KeyAt(int position) const {
  if (!IsObject()) return {};
  const auto& object = JsonAccess::Of<JsonObjectStorage>(*this);
  return object.Holds(position) ? object.KeyAt(position) : std::string_view();
}

std::string JsonView::Value() const {
  if (IsBool()) return AsBool() ? "True" : "False";
  if (IsNumber() || IsNull()) return ToString();
  return std::string(Text());
}

std::string_view JsonView::Text() const {
  if (!IsString()) return {};
  const std::optional<std::string>& text = JsonAccess::Of<JsonStringStorage>(*this).text;
  return text ? *text : std::string_view();
}

double JsonView::AsDouble() const {
  if (IsNumber()) return JsonAccess::Of<JsonNumberStorage>(*this).number;
  return ReadJsonNumber(Text()).value_or(0);
}

int JsonView::AsInt() const {
  using Limits = std::numeric_limits<int>;
  const double number = AsDouble();
  // Clamping would let NaN through, and converting it to int is undefined.
  if (std::isnan(number)) return 0;
  // Clamped as a double, since converting an out-of-range value is undefined: 1e10 gives
  // 2147483647, and -2.7 gives -2.
  return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

bool JsonView::AsBool() const {
  if (IsBool()) return JsonAccess::Of<JsonBoolStorage>(*this).truth;
  // Only a spelled bool counts by its meaning: "False" is false, while "0" and "no" are true.
  return IsNumber() || ReadJsonBool(Text()).value_or(!Text().empty());
}

bool JsonView::Inline() const {
  const JsonContainerStorage* container = JsonAccess::Container(*this);
  return container && container->onOneLine;
}

bool JsonView::Equals(const JsonView& other) const {
  if (IsBool()) return false;
  if (storage_ == other.storage_) return true;
  if (Kind() != other.Kind()) return false;
  if (IsString()) {
    // Compares the optionals, so a string node without text differs from one with an empty text,
    // though both hash alike.
    return JsonAccess::Of<JsonStringStorage>(*this).text ==
           JsonAccess::Of<JsonStringStorage>(other).text;
  }
  if (IsNumber()) return AsDouble() == other.AsDouble();
  // The kinds match here, so `other` is nothing only if this is a placeholder. Two separate
  // containers are unequal.
  return IsNull() || other.IsNothing();
}

std::size_t JsonView::Hash() const {
  if (CountsAsNull()) return 0;
  if (IsString()) return std::hash<std::string_view>()(Text());
  if (IsNumber()) return std::hash<double>()(AsDouble());
  if (IsBool()) return std::hash<bool>()(AsBool());
  return std::hash<const void*>()(storage_);
}

}  // namespace hedgelight
