/*
 * Edits a JSON tree in place through handles that share their nodes. Looking up something missing
 * gives a placeholder that remembers its parent and key. Writing to it builds the real node, and
 * Attach adds that to the parent; if the parent is a placeholder too, its own Add attaches a new
 * container in turn, and so on up to the first real one. Values that count as null become null
 * nodes on their way into a container.
 */
#include "core/json/json_node.h"

#include <random>

#include "core/json/json_scalars.h"
#include "core/json/json_storage.h"

namespace hedgelight {
namespace {

/// A random (version 4) GUID.
std::string MakeUniqueKey() {
  // A generator for each thread needs no lock.
  thread_local std::mt19937_64 random(std::random_device{}());
  std::string key = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& c : key) {
    // The digit put in place of an x is never a y, so the next test cannot replace it again. A y
    // may only become 8, 9, a or b, the digits that mark the GUID's variant.
    if (c == 'x') c = "0123456789abcdef"[random() % 16];
    if (c == 'y') c = "89ab"[random() % 4];
  }
  return key;
}

/// Containers hold neither nothing nor placeholders.
JsonNode Storable(JsonNode value) {
  return value.CountsAsNull() ? JsonNull::Create() : std::move(value);
}

JsonNode Holding(JsonNode container, std::string_view key, JsonNode value) {
  container.Add(key, std::move(value));
  return container;
}

}  // namespace

JsonArray::JsonArray()
    : JsonNode(JsonAccess::Handle(new JsonContainerStorage(JsonNodeKind::Array))) {}

JsonObject::JsonObject() : JsonNode(JsonAccess::Handle(new JsonObjectStorage)) {}

JsonLazyPlaceholder::JsonLazyPlaceholder(JsonNode parent, std::string_view key)
    : JsonNode(JsonAccess::Handle(
          new JsonPlaceholderStorage{{JsonNodeKind::None}, std::move(parent), std::string(key)})) {}

JsonNode JsonNull::Create() {
  // The shared null is a static object, which must never be deleted; the flag sets it apart from
  // those made with new.
  static JsonStorage shared{.kind = JsonNodeKind::Null, .immortal = true};
  return JsonAccess::Handle(ReuseInstance ? &shared : new JsonStorage{JsonNodeKind::Null});
}

JsonNode JsonNode::FromText(std::optional<std::string_view> text) {
  return JsonNode(new JsonStringStorage{{JsonNodeKind::String}, std::optional<std::string>(text)});
}

JsonNode JsonNode::FromDouble(double number) {
  return JsonNode(new JsonNumberStorage{{JsonNodeKind::Number}, number});
}

JsonNode JsonNode::FromBool(bool truth) {
  return JsonNode(new JsonBoolStorage{{JsonNodeKind::Bool}, truth});
}

std::optional<std::string> JsonNode::ToText(const JsonView& node) {
  if (node.CountsAsNull()) return std::nullopt;
  if (node.IsString()) return JsonAccess::Of<JsonStringStorage>(node).text;
  return node.Value();
}

bool JsonNode::AreEqual(const JsonView& a, const JsonView& b) {
  // Identity comes first, so a node equals itself whatever Equals would say, as with a number that
  // is NaN.
  if (JsonAccess::Same(a, b)) return true;
  return a.CountsAsNull() ? b.CountsAsNull() : a.Equals(b);
}

bool JsonNode::AreEqual(const JsonView& a, std::string_view text) {
  return a.IsString() && JsonAccess::Of<JsonStringStorage>(a).text == text;
}

JsonNode JsonNode::operator[](int position) const {
  const JsonContainerStorage* container = JsonAccess::Container(*this);
  if (container && container->Holds(position)) return container->children[position];
  if (IsArray() || IsPlaceholder()) return JsonLazyPlaceholder(*this);
  return {};
}

JsonNode JsonNode::operator[](std::string_view key) const {
  // An array has no keys, so the key is dropped and the placeholder appends: list["x"].SetAsInt(3)
  // puts 3 at the end.
  if (IsArray()) return JsonLazyPlaceholder(*this);
  if (IsObject()) {
    const auto& object = JsonAccess::Of<JsonObjectStorage>(*this);
    if (const int position = object.Find(key); object.Holds(position)) {
      return object.children[position];
    }
  }
  if (IsObject() || IsPlaceholder()) return JsonLazyPlaceholder(*this, key);
  return {};
}

void JsonNode::Set(int position, JsonNode value) const {
  JsonContainerStorage* container = JsonAccess::Container(*this);
  if (container && container->Holds(position)) {
    container->children[position] = Storable(std::move(value));
  } else if (!IsObject()) {
    // A position past the end leaves no gap: setting position 10 in an array of two makes the
    // value its third child.
    Add(std::move(value));
  }
}

void JsonNode::Set(std::string_view key, JsonNode value) const {
  // Add sorts out the other kinds: an array appends, a placeholder becomes real, a scalar ignores
  // the value, and nothing throws.
  if (!IsObject()) return Add(key, std::move(value));
  JsonAccess::Of<JsonObjectStorage>(*this).Put(key, Storable(std::move(value)));
}

void JsonNode::Add(std::string_view key, JsonNode value) const {
  switch (KindToEdit()) {
    case JsonNodeKind::Array:
      return JsonAccess::Container(*this)->Append(Storable(std::move(value)));
    case JsonNodeKind::Object:
      return key.empty() ? Set(MakeUniqueKey(), std::move(value)) : Set(key, std::move(value));
    case JsonNodeKind::None:
      // For save["options"].Set("volume", 0.5) without any options yet, a new object receives
      // volume first and is then added to save under options. An empty key means a plain append,
      // so the new container is an array.
      Attach(Holding(key.empty() ? JsonNode(JsonArray()) : JsonObject(), key, std::move(value)));
      return;
    default:
      return;
  }
}

JsonNode JsonNode::Remove(std::string_view key) const {
  if (KindToEdit() != JsonNodeKind::Object) return {};
  return RemoveAt(JsonAccess::Of<JsonObjectStorage>(*this).Find(key));
}

JsonNode JsonNode::RemoveAt(int position) const {
  // Asked for before the container, so that removing from nothing throws while a scalar or
  // placeholder just gives nothing.
  const JsonNodeKind kind = KindToEdit();
  JsonContainerStorage* container = JsonAccess::Container(*this);
  if (!container || !container->Holds(position)) return {};

  // This handle must be taken before the erase: it keeps the child alive for the caller.
  JsonNode removed = container->children[position];
  if (kind == JsonNodeKind::Object) {
    JsonAccess::Of<JsonObjectStorage>(*this).Erase(position);
  } else {
    container->children.erase(container->children.begin() + position);
  }
  return removed;
}

JsonNode JsonNode::RemoveNode(const JsonNode& node) const {
  const bool isObject = KindToEdit() == JsonNodeKind::Object;
  for (int i = 0; i < Count(); ++i) {
    // An object matches by AreEqual, for which all that count as null are equal, while an array
    // asks the child's own Equals.
    if (isObject ? AreEqual((*this)[i], node) : (*this)[i].Equals(node)) {
      RemoveAt(i);
      return node;
    }
  }
  // An array gives the node back with or without a match, so its result does not tell whether
  // anything was removed.
  return isObject ? JsonNode() : node;
}

double JsonNode::AsDouble() const {
  // Attaching leaves this handle a placeholder, so the 0 returned comes from the base reader and
  // not from the new node.
  if (IsPlaceholder()) Attach(0);
  return JsonView::AsDouble();
}

float JsonNode::AsFloat() const { return static_cast<float>(AsDouble()); }

int JsonNode::AsInt() const {
  if (IsPlaceholder()) Attach(0);
  return JsonView::AsInt();
}

bool JsonNode::AsBool() const {
  if (IsPlaceholder()) Attach(false);
  return JsonView::AsBool();
}

JsonNode JsonNode::AsArray() const {
  if (IsPlaceholder()) return Attach(JsonArray());
  return IsArray() ? *this : JsonNode();
}

JsonNode JsonNode::AsObject() const {
  if (IsPlaceholder()) return Attach(JsonObject());
  return IsObject() ? *this : JsonNode();
}

void JsonNode::SetValue(std::string_view text) const {
  const JsonNodeKind kind = KindToEdit();
  if (kind == JsonNodeKind::String) {
    JsonAccess::Of<JsonStringStorage>(*this).text = text;
  } else if (kind == JsonNodeKind::Number) {
    // Text such as "abc" leaves the old number in place, while "1,234" stores 1234.
    if (const auto number = ReadJsonNumber(text)) SetAsDouble(*number);
  } else if (kind == JsonNodeKind::Bool) {
    if (const auto truth = ReadJsonBool(text)) SetAsBool(*truth);
  }
}

void JsonNode::SetAsDouble(double number) const {
  if (IsPlaceholder()) {
    Attach(number);
  } else if (IsNumber()) {
    JsonAccess::Of<JsonNumberStorage>(*this).number = number;
  } else {
    // A string takes the number's spelling, and a bool stays as it is because no number spells
    // true or false. This cannot go round in circles, since SetValue calls a setter only for the
    // kind which that setter stores directly.
    SetValue(FromDouble(number).Value());
  }
}

void JsonNode::SetAsBool(bool truth) const {
  if (IsPlaceholder()) {
    Attach(truth);
  } else if (IsBool()) {
    JsonAccess::Of<JsonBoolStorage>(*this).truth = truth;
  } else {
    SetValue(truth ? "true" : "false");
  }
}

void JsonNode::SetInline(bool onOneLine) const {
  const JsonNodeKind kind = KindToEdit();
  if (kind == JsonNodeKind::Array || kind == JsonNodeKind::Object) {
    JsonAccess::Container(*this)->onOneLine = onOneLine;
  }
}

JsonNodeKind JsonNode::KindToEdit() const {
  if (IsNothing()) throw JsonError("There is no JSON node here to edit");
  return Kind();
}

JsonNode JsonNode::Attach(JsonNode node) const {
  auto& placeholder = JsonAccess::Of<JsonPlaceholderStorage>(*this);
  // Taking the parent out makes a second call add nothing, so reading a missing array position
  // twice through one handle appends a single 0. It also ends the placeholder's hold on the
  // parent.
  const JsonNode parent = std::exchange(placeholder.parent, JsonNode());
  if (!parent.IsNothing()) parent.Add(placeholder.key, node);
  return node;
}

}  // namespace hedgelight
