#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hedgelight {

/// A piece of a YAML file that knows its line. Each reader throws a `DataError` saying what it
/// expected.
class DataNode {
 public:
  enum class Kind { Null, Scalar, List, Map };

  /// `fileName` is how errors name the file.
  static DataNode Parse(const std::string& text, std::string fileName);

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  const std::string& AsText() const;
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;  ///< Always finite.
  /// Nothing counts as an empty list or map.
  const std::vector<DataNode>& AsList() const;
  const std::vector<DataNode>& AsMap() const;

  /// The name of a map's entry.
  const std::string& key() const { return key_; }
  /// A map's entry, or null.
  const DataNode* Find(std::string_view key) const;
  const DataNode& Require(std::string_view key) const;
  /// Fails at the first entry whose key is not among the space-separated `keys`.
  void AllowOnly(std::string_view keys) const;
  /// The position of this scalar among the space-separated `names`.
  int AsChoice(std::string_view names) const;

  /// The same place in the file, saying something else.
  DataNode WithText(std::string text) const;

  /// `linesDown` points into a text of several lines.
  [[noreturn]] void Fail(std::string problem, int linesDown = 0) const;
  [[noreturn]] void Expected(std::string_view what) const;

 private:
  friend class YamlReader;

  Kind kind_ = Kind::Null;
  int line_ = 1;
  std::shared_ptr<const std::string> file_;
  std::string key_;
  std::string text_;
  std::vector<DataNode> items_;
};

}  // namespace hedgelight
