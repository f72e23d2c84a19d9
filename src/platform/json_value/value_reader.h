#pragma once

#include <string_view>
#include <vector>

#include "platform/json_value/json_value.h"

namespace hedgelight {

/// The parser behind `JsonValue`. It reads one character at a time and keeps its own stack, so the
/// direct parse and the incremental one are the same code. The text must outlive it.
class ValueReader {
 public:
  struct Options {
    int offset;
    int endOffset;
    int maxDepth;
    bool keepExcess;
    int depth;    ///< How many containers are open at `offset`.
    bool isRoot;  ///< A bracket opens the container itself, not a child of it.
  };

  /// Checks the arguments. It is done at once when there is nothing to parse.
  ValueReader(JsonValue::Source text, JsonValue* container, const Options& options);

  bool done() const { return levels_.empty() || offset_ > endOffset_; }
  /// One past the last character read.
  int offset() const { return offset_; }
  /// The container being filled; absent while that is still the one given.
  const JsonValuePtr& openChild() const { return levels_.back().child; }

  void ReadCharacter();

 private:
  struct Level {
    JsonValue* container;
    JsonValuePtr child;  ///< Owns `container`, unless the caller does.
    int tokenStart;
    int lastValid;  ///< The latest character that was not white space.
    bool inQuotes = false;
    int quoteStart = 0;
    int quoteEnd = 0;
    int excess = 0;  ///< Brackets open below the maximum depth.
  };

  int depth() const { return options_.depth + static_cast<int>(levels_.size()) - 1; }
  bool AtMaxDepth() const { return options_.maxDepth >= 0 && depth() >= options_.maxDepth; }
  std::string_view Slice(int start, int end) const { return text_.substr(start, end - start); }

  void EnterLevel(JsonValue* container, JsonValuePtr child);
  void ReadQuote(Level& level, int index);
  void ReadSeparator(Level& level, char separator);
  void OpenContainer(JsonValueType type);
  void CloseExcess(Level& level);
  void CloseContainer();

  std::string_view text_;
  Options options_;
  int offset_;
  int endOffset_ = 0;
  std::vector<Level> levels_;
};

}  // namespace hedgelight
