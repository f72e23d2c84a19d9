/*
 * Turns YAML text into a tree of DataNodes and reads typed values out of it, throwing a DataError
 * with file and line when something does not fit. Parse runs a YamlReader, which copies the
 * parser's tree node by node; afterwards the accessors need only kind_, text_ and items_. They
 * refuse through Fail, often by way of Expected, which words the message.
 */
#include "engine/scene/data_node.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>

#include "engine/host/format.h"
#include "engine/scene/errors.h"

namespace hedgelight {
namespace {

// The whole text must be the number: "12" passes, while "12px" stops at the p and fails, as do an
// empty text and a number too large for the type.
template <class Number>
bool ReadWhole(const std::string& text, Number& number) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc{} && result.ptr == end;
}

int IndexOfWord(std::string_view words, std::string_view word) {
  for (int index = 0; !words.empty(); ++index) {
    const std::string_view first = words.substr(0, words.find(' '));
    if (first == word) return index;
    // Clamped because the last word has no space after it. Looking for "call" in "target call
    // with" drops 7 characters, then matches at index 1.
    words.remove_prefix(std::min(first.size() + 1, words.size()));
  }
  return -1;
}

}  // namespace

/// Turns the parser's tree into ours, which is lighter to walk and keeps its header out of sight.
class YamlReader {
 public:
  explicit YamlReader(std::string fileName)
      : file_(std::make_shared<const std::string>(std::move(fileName))) {}

  DataNode Read(const std::string& text) {
    try {
      return Convert(YAML::Load(text), 0);
    } catch (const YAML::Exception& error) {
      throw DataError(Format("{}:{}", *file_, error.mark.line + 1), error.msg);
    }
  }

 private:
  // Aliases can make a short file endless.
  static constexpr int kMostDepth = 100;
  static constexpr int kMostNodes = 1'000'000;

  DataNode Convert(const YAML::Node& source, int depth) {
    DataNode node;
    node.file_ = file_;
    node.line_ = std::max(source.Mark().line + 1, 1);
    // The count runs over the whole document, keys included, and an aliased node counts again
    // wherever it is used.
    if (depth > kMostDepth || ++nodeCount_ > kMostNodes) node.Fail("nested too deeply");

    if (source.IsScalar()) {
      node.kind_ = DataNode::Kind::Scalar;
      node.text_ = source.Scalar();
    } else if (source.IsSequence()) {
      node.kind_ = DataNode::Kind::List;
      for (const YAML::Node& item : source) node.items_.push_back(Convert(item, depth + 1));
    } else if (source.IsMap()) {
      node.kind_ = DataNode::Kind::Map;
      for (const auto& entry : source) AddEntry(node, entry.first, entry.second, depth + 1);
    }
    return node;
  }

  void AddEntry(DataNode& map, const YAML::Node& key, const YAML::Node& value, int depth) {
    DataNode entry = Convert(value, depth);
    entry.key_ = Convert(key, depth).AsText();
    // The key's line, because the value may begin further down.
    entry.line_ = key.Mark().line + 1;
    if (map.Find(entry.key_)) entry.Fail(Format("\"{}\" is given twice", entry.key_));
    map.items_.push_back(std::move(entry));
  }

  std::shared_ptr<const std::string> file_;
  int nodeCount_ = 0;
};

DataNode DataNode::Parse(const std::string& text, std::string fileName) {
  return YamlReader(std::move(fileName)).Read(text);
}

const std::string& DataNode::AsText() const {
  if (!IsScalar()) Expected("a text");
  return text_;
}

// text_ is empty unless the node is a scalar, so lists, maps and nulls fail here, and in AsInt and
// AsFloat, without a check of kind_.
bool DataNode::AsBool() const {
  if (text_ != "true" && text_ != "false") Expected("true or false");
  return text_ == "true";
}

int DataNode::AsInt() const {
  int number = 0;
  if (!ReadWhole(text_, number)) Expected("a whole number");
  return number;
}

float DataNode::AsFloat() const {
  float number = 0.0f;
  // from_chars also accepts "inf" and "nan", which isfinite turns away.
  if (!ReadWhole(text_, number) || !std::isfinite(number)) Expected("a number");
  return number;
}

const std::vector<DataNode>& DataNode::AsList() const {
  if (!IsList() && !IsNull()) Expected("a list");
  return items_;
}

const std::vector<DataNode>& DataNode::AsMap() const {
  if (!IsMap() && !IsNull()) Expected("a map of names and values");
  return items_;
}

// On a null node the answer is null, but a scalar or list throws from AsMap. The pointer leads
// into items_, so it must not outlive this node.
const DataNode* DataNode::Find(std::string_view key) const {
  for (const DataNode& entry : AsMap()) {
    if (entry.key_ == key) return &entry;
  }
  return nullptr;
}

const DataNode& DataNode::Require(std::string_view key) const {
  const DataNode* entry = Find(key);
  if (entry == nullptr) Fail(Format("expected an entry \"{}\"", key));
  return *entry;
}

void DataNode::AllowOnly(std::string_view keys) const {
  for (const DataNode& entry : AsMap()) {
    if (IndexOfWord(keys, entry.key_) >= 0) continue;
    entry.Fail(Format("unknown entry \"{}\"; expected one of: {}", entry.key_, keys));
  }
}

int DataNode::AsChoice(std::string_view names) const {
  const int index = IndexOfWord(names, text_);
  if (index < 0) Expected(Format("one of ({})", names));
  return index;
}

// Line, file and key stay, so a later error about the new text still points to the original place.
DataNode DataNode::WithText(std::string text) const {
  DataNode node;
  node.kind_ = Kind::Scalar;
  node.line_ = line_;
  node.file_ = file_;
  node.key_ = key_;
  node.text_ = std::move(text);
  return node;
}

void DataNode::Fail(std::string problem, int linesDown) const {
  throw DataError(Format("{}:{}", file_ ? *file_ : "", line_ + linesDown), std::move(problem));
}

// For the key "speed" holding "fast", AsFloat reports: expected a number for "speed", found
// "fast". A node without a key, such as a list item, drops the middle part.
void DataNode::Expected(std::string_view what) const {
  const std::string found = IsScalar() ? Format("\"{}\"", text_)
                            : IsList() ? Format("a list of {}", items_.size())
                            : IsMap()  ? "a map"
                                       : "nothing";
  const std::string subject = key_.empty() ? "" : Format(" for \"{}\"", key_);
  Fail(Format("expected {}{}, found {}", what, subject, found));
}

}  // namespace hedgelight
