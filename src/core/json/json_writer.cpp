/*
 * Turns a JSON tree into text. `Writer` writes scalars at once and pushes containers on `open_`,
 * then its loop advances the topmost one by a child or closes it. Strings pass through
 * `AppendEscaped`, which copies runs of plain bytes whole and hands the characters between them to
 * `EscapeOne`. The open containers are raw pointers, so the tree must stay alive and unchanged
 * until `Run` returns.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "core/json/json_scalars.h"
#include "core/json/json_storage.h"
#include "platform/json_value/json_unicode.h"

namespace hedgelight {
namespace {

using ByteSet = std::array<bool, 256>;

/// The bytes that are surely written as they stand.
constexpr ByteSet PlainBytesUpTo(std::size_t last) {
  ByteSet plain{};
  for (std::size_t c = ' '; c <= last; ++c) plain[c] = true;
  // The surrogate lead byte also begins ordinary characters, so this only leaves the decision to
  // `EscapeOne`.
  plain['"'] = plain['\\'] = plain[static_cast<unsigned char>(kSurrogateLeadByte)] = false;
  return plain;
}

constexpr ByteSet kPlainInAscii = PlainBytesUpTo(0x7F);
constexpr ByteSet kPlainInUtf8 = PlainBytesUpTo(0xFF);

std::size_t CountPlain(std::string_view text) {
  const ByteSet& plain = JsonNode::ForceAscii ? kPlainInAscii : kPlainInUtf8;
  std::size_t count = 0;
  while (count < text.size() && plain[static_cast<unsigned char>(text[count])]) ++count;
  return count;
}

/// Moves the first character of `text` to `out`, as an escape if it has to be one.
void EscapeOne(std::string& out, std::string_view& text) {
  constexpr std::string_view kMeanings = "\b\t\n\f\r\"\\";
  // Parallel to `kMeanings`: a line feed is at index 2, and so is its letter `n`.
  constexpr std::string_view kLetters = "btnfr\"\\";
  // Keeps the start, so that the bytes `TakeCodePoint` consumes can be copied unchanged below.
  const std::string_view before = text;
  const char32_t code = TakeCodePoint(text);
  if (const std::size_t letter = kMeanings.find(before.front()); letter != std::string_view::npos) {
    out += '\\';
    out += kLetters[letter];
  } else if (code < ' ' || IsSurrogate(code) || JsonNode::ForceAscii) {
    AppendUnicodeEscape(out, code);
  } else {
    out += before.substr(0, before.size() - text.size());
  }
}

void AppendEscaped(std::string& out, std::string_view text) {
  while (!text.empty()) {
    const std::size_t plain = CountPlain(text);
    out.append(text.data(), plain);
    text.remove_prefix(plain);
    // Consumes at least one byte, so the loop moves on even when the plain run is empty.
    if (!text.empty()) EscapeOne(out, text);
  }
}

/// Keeps its own stack of open containers, so a tree may be of any depth.
class Writer {
 public:
  // Negative counts become 0 before the conversion to `std::size_t`, which would make them huge.
  Writer(std::string& out, int indent, int indentStep)
      : out_(out), indent_(std::max(indent, 0)), indentStep_(std::max(indentStep, 0)) {}

  void Run(const JsonView& root, WriteMode mode) {
    Begin(root, mode == WriteMode::Indented);
    while (!open_.empty()) {
      if (open_.back().written < open_.back().container->children.size()) {
        BeginNextChild();
      } else {
        Close();
      }
    }
  }

 private:
  struct OpenContainer {
    const JsonContainerStorage* container;
    bool indented;
    std::size_t written = 0;
  };

  /// Writes a scalar whole, and a container's opening bracket.
  void Begin(const JsonView& node, bool indented) {
    if (const JsonContainerStorage* container = JsonAccess::Container(node)) {
      out_ += node.IsArray() ? '[' : '{';
      // `indented` comes from the parent, so everything inside a one-line container stays on that
      // line as well.
      open_.push_back({container, indented && !container->onOneLine});
    } else if (node.IsNumber()) {
      AppendJsonNumber(out_, JsonAccess::Of<JsonNumberStorage>(node).number);
    } else if (node.IsString()) {
      WriteQuoted(node.Text());
    } else if (node.IsBool()) {
      out_ += node.AsBool() ? "true" : "false";
    } else {
      // Nothing and placeholders are written as null too.
      out_ += "null";
    }
  }

  void BeginNextChild() {
    // A copy, because `Begin` may push to `open_` and move its elements.
    const auto [container, indented, position] = open_.back();
    // Counted before `Begin`, after which the back may be the child.
    ++open_.back().written;
    if (position > 0) out_ += ',';
    if (indented) BreakLine();
    if (container->kind == JsonNodeKind::Object) {
      WriteQuoted(static_cast<const JsonObjectStorage*>(container)->KeyAt(position));
      out_ += ':';
      if (indented) out_ += ' ';
    }
    Begin(container->children[position], indented);
  }

  void Close() {
    const OpenContainer closed = open_.back();
    // Popped before the line break, so the closing bracket is indented like the line that opened
    // the container. An empty indented array becomes `[`, a line break and `]`.
    open_.pop_back();
    if (closed.indented) BreakLine();
    out_ += closed.container->kind == JsonNodeKind::Array ? ']' : '}';
  }

  void WriteQuoted(std::string_view text) {
    out_ += '"';
    AppendEscaped(out_, text);
    out_ += '"';
  }

  void BreakLine() {
    out_ += '\n';
    // With `indent` 0 and a step of 2, a child inside two open containers gets 4 spaces.
    out_.append(indent_ + open_.size() * indentStep_, ' ');
  }

  std::string& out_;
  std::size_t indent_;
  std::size_t indentStep_;
  std::vector<OpenContainer> open_;
};

}  // namespace

void JsonView::WriteTo(std::string& out, int indent, int indentStep, WriteMode mode) const {
  Writer(out, indent, indentStep).Run(*this, mode);
}

std::string JsonView::ToString() const {
  std::string text;
  WriteTo(text, 0, 0, WriteMode::Compact);
  return text;
}

std::string JsonView::ToString(int indentStep) const {
  std::string text;
  WriteTo(text, 0, indentStep, WriteMode::Indented);
  return text;
}

std::string JsonNode::Escape(std::string_view text) {
  std::string escaped;
  // Leaves a tenth more room for escapes. The string still grows if that is too little.
  escaped.reserve(text.size() + text.size() / 10);
  AppendEscaped(escaped, text);
  return escaped;
}

}  // namespace hedgelight
