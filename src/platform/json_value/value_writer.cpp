/*
 * Prints a tree of values without recursion, appending to a string the caller owns. Each step
 * writes the value in `next_`, then looks for the following one in the innermost open container,
 * closing those that have run out. When the stack is empty `next_` stays null and the writer is
 * done, so `WriteValue` may be called only while `done()` is false.
 */
#include "platform/json_value/value_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace hedgelight {
namespace {

/// The shortest text that reads back as the same double. Large numbers take an exponent, since in
/// plain digits they could read back as an integer out of range.
void WriteFinite(double number, std::string& builder) {
  const double size = std::abs(number);
  // Digits alone would not survive the reader at large sizes: 1e20 in full overflows 64 bits and
  // reads back as infinity, while `1E+20` is read as a double. The limits also keep plain text
  // short enough for the buffer.
  const bool plain = size == 0.0 || (size >= 1e-5 && size < 1e15);
  char text[32];
  char* const end = std::to_chars(std::begin(text), std::end(text), number,
                                  plain ? std::chars_format::fixed : std::chars_format::scientific)
                        .ptr;
  std::replace(text, end, 'e', 'E');
  builder.append(text, end);
}

}  // namespace

ValueWriter::ValueWriter(const JsonValue& root, int depth, std::string& builder, bool pretty)
    : next_(root.Share()), depth_(std::max(depth, 0)), builder_(builder), pretty_(pretty) {}

void ValueWriter::WriteValue() {
  switch (next_->type) {
    case JsonValueType::Null:
      builder_ += "null";
      break;
    case JsonValueType::Bool:
      builder_ += next_->boolValue ? "true" : "false";
      break;
    case JsonValueType::Number:
      next_->WriteNumber(builder_);
      break;
    case JsonValueType::String:
      builder_.append("\"").append(JsonValue::EscapeText(next_->stringValue)).append("\"");
      break;
    case JsonValueType::Prerendered:
      // Raw text kept by the parser goes out unchanged; escaping it would corrupt it.
      builder_ += next_->stringValue;
      break;
    case JsonValueType::Object:
      Open('{');
      break;
    case JsonValueType::Array:
      Open('[');
      break;
  }

  // `Open` has already copied the pointer onto the stack. One call can close several levels: after
  // the 1 in `[[1]]`, both brackets are written here.
  next_ = nullptr;
  while (!next_ && !open_.empty()) {
    next_ = BeginChild(open_.back());
    if (!next_) Close();
  }
}

void ValueWriter::Open(char bracket) {
  // This also stops a container that holds itself.
  if (open_.size() == JsonValue::kMaxNesting) {
    throw std::invalid_argument("value is nested too deeply");
  }
  builder_ += bracket;
  open_.push_back({next_});
}

JsonValuePtr ValueWriter::BeginChild(OpenContainer& open) {
  const JsonValue& container = *open.container;
  const int keyCount = static_cast<int>(container.keys.size());
  // Counted afresh on each call, since the tree may have changed between steps, and limited to
  // values that have a key.
  const int count =
      container.IsObject() ? std::min(container.Count(), keyCount) : container.Count();
  while (open.position < count) {
    const int position = open.position++;
    JsonValuePtr child = container[position];
    if (!child) continue;

    // Done only once a child is found, so empty slots leave no stray commas.
    if (!std::exchange(open.empty, false)) builder_ += ',';
    BreakLine();
    if (container.IsObject()) builder_.append("\"").append(container.keys[position]).append("\":");
    return child;
  }
  return nullptr;
}

void ValueWriter::Close() {
  const OpenContainer closed = std::move(open_.back());
  // Popped before the line break, so the closing bracket is indented one tab less than the
  // children.
  open_.pop_back();
  if (!closed.empty) BreakLine();
  builder_ += closed.container->IsObject() ? '}' : ']';
}

void ValueWriter::BreakLine() {
  if (pretty_) builder_.append("\r\n").append(depth_ + open_.size(), '\t');
}

void JsonValue::Print(int depth, std::string& builder, bool pretty) const {
  ValueWriter writer(*this, depth, builder, pretty);
  while (!writer.done()) writer.WriteValue();
}

std::string JsonValue::ToString(bool pretty) const {
  std::string text;
  ToString(text, pretty);
  return text;
}

void JsonValue::WriteNumber(std::string& builder) const {
  // Written from the integer field, because a double cannot hold every 64-bit value:
  // 9007199254740993 would come out as 9007199254740992.
  if (isInteger) {
    builder += std::to_string(integerValue);
  } else if (std::isnan(numberValue)) {
    builder += "NaN";
  } else if (std::isinf(numberValue)) {
    builder += numberValue < 0 ? "-Infinity" : "Infinity";
  } else {
    WriteFinite(numberValue, builder);
  }
}

}  // namespace hedgelight
