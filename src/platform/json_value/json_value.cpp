/*
 * Builds, looks up, edits, merges and converts JSON values held as a tree of shared nodes. An
 * object is two parallel lists, `keys` and `values`, matched by position, and the editing methods
 * have to keep them in step. Either list may still be the longer one, or `values` absent, so
 * lookups go through `PositionOf` and the bounds check of `operator[]`. Merging and appending
 * share children between trees, while `Copy` goes through text to get a separate one.
 */
#include "platform/json_value/json_value.h"

#include <algorithm>
#include <stdexcept>

#include "engine/host/log.h"
#include "engine/host/web_form.h"

namespace hedgelight {
namespace {

JsonValuePtr CreateText(JsonValueType type, std::string_view text) {
  JsonValuePtr value = JsonValue::Create(type);
  value->stringValue = text;
  return value;
}

// Only a negative position is an error. The callers deal with one beyond the end themselves.
void CheckPosition(int position) {
  if (position < 0) throw std::out_of_range("position is negative");
}

// A number is printed from `numberValue` through a temporary that is not marked as an integer, so
// `integerValue` plays no part. Null, containers and prerendered values have no plain text.
std::optional<std::string> ScalarText(const JsonValue& value) {
  if (value.IsString()) return value.stringValue;
  if (value.IsNumber()) return JsonValue(value.numberValue).ToString();
  if (value.IsBool()) return value.boolValue ? "True" : "False";
  return std::nullopt;
}

}  // namespace

// Sets both number fields, because readers pick one by the type they want. Beyond 2^53
// `numberValue` may be rounded, while `integerValue` stays exact.
JsonValue::JsonValue(std::int64_t number)
    : type(JsonValueType::Number),
      isInteger(true),
      integerValue(number),
      numberValue(static_cast<double>(number)) {}

JsonValue::JsonValue(const TextMap& members) : type(JsonValueType::Object) {
  EnsureValues();
  for (const auto& [key, text] : members) AddField(key, text);
}

JsonValue::JsonValue(const std::map<std::string, JsonValuePtr>& members)
    : type(JsonValueType::Object) {
  // Filled directly and not through `AddField`, so an absent member keeps its key and its place.
  List& list = EnsureValues();
  for (const auto& [key, member] : members) {
    keys.push_back(key);
    list.push_back(member);
  }
}

// Copies the pointers into a new list; the elements themselves are shared.
JsonValue::JsonValue(std::span<const JsonValuePtr> elements)
    : JsonValue(std::make_shared<List>(elements.begin(), elements.end())) {}

JsonValue::JsonValue(std::shared_ptr<List> elements)
    : type(JsonValueType::Array), values(std::move(elements)) {}

JsonValue::JsonValue(Source text, int offset, int endOffset, int maxDepth, bool keepExcess) {
  // `offset` is this constructor's own copy, so the position where parsing ended is dropped.
  ParseRecursive(text, offset, endOffset, this, maxDepth, keepExcess);
}

JsonValuePtr JsonValue::CreateString(std::string_view text) {
  return CreateText(JsonValueType::String, text);
}

JsonValuePtr JsonValue::CreatePrerendered(std::string_view json) {
  return CreateText(JsonValueType::Prerendered, json);
}

std::shared_ptr<const JsonValue> JsonValue::Share() const {
  // The pointer refers to `this` in either case. For a value that no `shared_ptr` owns, `lock()`
  // is empty, and the result owns nothing but is still not null.
  return {weak_from_this().lock(), this};
}

JsonValue::List& JsonValue::EnsureValues() {
  if (!values) values = std::make_shared<List>();
  return *values;
}

// Finds nothing while `values` is absent, even if there are keys. The position may lie beyond the
// values when there are more keys than values, so callers must check it before use.
std::optional<int> JsonValue::PositionOf(std::string_view key) const {
  const auto found = std::ranges::find(keys, key);
  if (!values || found == keys.end()) return std::nullopt;
  return static_cast<int>(found - keys.begin());
}

JsonValuePtr JsonValue::operator[](int position) const {
  CheckPosition(position);
  return position < Count() ? (*values)[position] : nullptr;
}

JsonValuePtr JsonValue::GetField(std::string_view key) const {
  const std::optional<int> position = PositionOf(key);
  return IsObject() && position ? (*this)[*position] : nullptr;
}

void JsonValue::GetField(std::string_view key, const FieldFoundHandler& onFound,
                         const KeyMissingHandler& onMissing) const {
  const JsonValuePtr member = GetField(key);
  if (member && onFound) return onFound(*member);
  if (onMissing) onMissing(key);
}

bool JsonValue::HasAllKeys(const std::vector<std::string>& wanted) const {
  // `HasKey` already fails without `values`, so this test matters only when `wanted` is empty.
  return IsObject() && values &&
         std::ranges::all_of(wanted, [this](const std::string& key) { return HasKey(key); });
}

JsonValueEnumerator JsonValue::GetEnumerator() const { return JsonValueEnumerator(*this); }

void JsonValue::Add(Content element) {
  if (!element.value) return;
  type = JsonValueType::Array;
  EnsureValues().push_back(std::move(element.value));
}

void JsonValue::AddField(std::string_view key, Content member) {
  if (!member.value) return;
  std::string name(key);  // The key may be one of our own, which are about to move.
  type = JsonValueType::Object;
  // Unnamed values get their position as a key first, or the new key would pair with the wrong
  // one. An array of two that gains `x` ends up with the keys `0`, `1` and `x`.
  List& list = EnsureValues();
  while (keys.size() < list.size()) keys.push_back(std::to_string(keys.size()));
  keys.push_back(std::move(name));
  list.push_back(std::move(member.value));
}

void JsonValue::SetField(std::string_view key, Content member) {
  // Copied because `key` may point into `keys`, where the removal shifts the strings.
  const std::string name(key);
  if (HasKey(name)) RemoveKey(name);
  AddField(name, std::move(member));
}

void JsonValue::SetAt(int position, Content element) {
  CheckPosition(position);
  // Unlike `Add`, this stores an absent element as an empty slot, so the positions of the others
  // do not move.
  if (position < Count()) (*values)[position] = std::move(element.value);
}

void JsonValue::RemoveKey(std::string_view key) {
  const std::optional<int> position = PositionOf(key);
  if (!position) return;
  // A key may have no value at its position; then only the key goes.
  if (*position < Count()) values->erase(values->begin() + *position);
  keys.erase(keys.begin() + *position);
}

void JsonValue::AppendFrom(const JsonValue& other) {
  // By position, up to a count taken first: the other's lists may be our own.
  if (other.values) {
    // The list is this value's own, but the children put into it are shared with `other`.
    List& list = EnsureValues();
    for (int i = 0, count = other.Count(); i < count; ++i) list.push_back(other[i]);
  }
  for (std::size_t i = 0, count = other.keys.size(); i < count; ++i) keys.push_back(other.keys[i]);

  stringValue = other.stringValue;
  numberValue = other.numberValue;
  isInteger = other.isInteger;
  integerValue = other.integerValue;
  boolValue = other.boolValue;
  type = other.type;
}

// A null takes over everything from the other. Two values of the same container kind are merged,
// and any other pairing leaves this one unchanged.
void JsonValue::Merge(const JsonValue& other) {
  if (&other == this) return;  // Happens once two trees share a child.
  if (IsNull()) return AppendFrom(other);
  if (IsObject() && other.IsObject()) return MergeMembers(other);
  if (IsArray() && other.IsArray()) return MergeElements(other);
}

// Merging `{"a":3,"b":{"d":4}}` into `{"a":1,"b":{"c":2}}` gives `{"b":{"c":2,"d":4},"a":3}`: the
// scalar replaces `a`, which moves to the end, and the containers under `b` are merged in place.
void JsonValue::MergeMembers(const JsonValue& other) {
  const int count = std::min(other.Count(), static_cast<int>(other.keys.size()));
  for (int i = 0; i < count; ++i) {
    const std::string& key = other.keys[i];
    const JsonValuePtr theirs = other[i];
    if (!theirs) continue;
    if (!theirs->IsContainer() || !HasKey(key)) {
      // Puts in the other tree's own child, so a later change to it shows in both trees.
      SetField(key, theirs);
    } else if (const JsonValuePtr ours = GetField(key)) {
      // If ours is null it takes over their content. If it is another scalar, or a container of
      // the other kind, it stays as it is.
      ours->Merge(*theirs);
    }
  }
}

void JsonValue::MergeElements(const JsonValue& other) {
  // Refused before anything is touched, so the array is never half merged. A shorter one covers
  // only the front: `[9]` over `[1,2,3]` gives `[9,2,3]`.
  if (other.Count() > Count()) {
    Log::Error("Cannot merge an array of {} into a shorter one of {}", other.Count(), Count());
    return;
  }
  for (int i = 0; i < other.Count(); ++i) {
    const JsonValuePtr ours = (*this)[i];
    const JsonValuePtr theirs = other[i];
    if (!ours || !theirs || ours->type != theirs->type) continue;
    if (ours->IsContainer()) {
      ours->Merge(*theirs);
    } else {
      SetAt(i, theirs);
    }
  }
}

void JsonValue::Prerender() {
  // The text must be made before `type` changes, since `type` decides which fields count. The
  // children and keys are left in place.
  stringValue = ToString();
  type = JsonValueType::Prerendered;
}

JsonValuePtr JsonValue::Copy() const {
  const std::string text = ToString();
  // A prerendered value may bring whitespace of its own, so the first real character decides which
  // way to parse.
  const std::size_t first = text.find_first_not_of(WhitespaceChars);
  if (first == std::string::npos || text[first] == '[' || text[first] == '{') return Create(text);

  // The parser reads no scalar at the root.
  JsonValuePtr scalar = Create();
  // The end is inclusive, so the index of the last real character is passed as it is: 1 for `42`.
  ParseScalar(*scalar, text, 0, static_cast<int>(text.find_last_not_of(WhitespaceChars)));
  return scalar;
}

std::optional<JsonValue::TextMap> JsonValue::ToTextMap() const {
  if (!IsObject()) {
    Log::Info("Only a JSON object converts to a text map");
    return std::nullopt;
  }
  TextMap map;
  // Without exactly one key per value the result is an empty map, not the absent one that a value
  // of another type gives.
  if (std::ssize(keys) != Count()) return map;
  for (int i = 0; i < Count(); ++i) {
    const JsonValuePtr member = (*this)[i];
    const std::optional<std::string> text = member ? ScalarText(*member) : std::nullopt;
    if (!text) {
      Log::Warning("The JSON member \"{}\" has no plain text and is left out", keys[i]);
    } else if (!map.emplace(keys[i], *text).second) {
      // Reached only if both members with this key have plain text, as one without is skipped
      // before the insertion.
      throw std::invalid_argument("the key \"" + keys[i] + "\" occurs twice");
    }
  }
  return map;
}

WebForm JsonValue::ToForm() const {
  // With fewer keys than values, no key is used at all and every field is named by its position,
  // as for an array.
  const bool named = IsObject() && std::ssize(keys) >= Count();
  WebForm form;
  for (int i = 0; i < Count(); ++i) {
    const JsonValuePtr element = (*this)[i];
    if (!element) continue;
    std::string text = element->ToString();
    if (element->IsString()) std::erase(text, '"');
    form.AddField(named ? keys[i] : std::to_string(i), std::move(text));
  }
  return form;
}

// Takes the share before the check; if the check throws, `source_` is released again.
JsonValueEnumerator::JsonValueEnumerator(const JsonValue& source) : source_(source.Share()) {
  if (!source.IsContainer()) throw std::logic_error("the JSON value is not a container");
}

}  // namespace hedgelight
