#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/json_node.h"

namespace hedgelight {

/// A text that takes a new revision with each change. No two changes anywhere share a revision, so
/// an equal revision means an equal text, and telling whether it has changed costs nothing.
class RevisedText {
 public:
  RevisedText() = default;
  explicit RevisedText(std::string text) : text_(std::move(text)), revision_(NextRevision()) {}
  RevisedText& operator=(std::string text) {
    text_ = std::move(text);
    revision_ = NextRevision();
    return *this;
  }

  operator const std::string&() const { return text_; }
  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  /// 0 for the empty text that a new one starts with.
  std::uint64_t revision() const { return revision_; }

 private:
  static std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
  }

  std::string text_;
  std::uint64_t revision_ = 0;
};

/// Lets a text be read as a tree every frame, while it is parsed only when it has changed. Each
/// cache reads one kind of text: plain texts are compared whole, revised ones by their revision.
class JsonCache {
 public:
  /// A view keeps showing the text it was read from, whatever is read later.
  JsonView Read(std::string_view text) {
    if (text != text_) {
      tree_ = Json::Parse(text);
      text_ = text;
    }
    return tree_;
  }

  /// As cheap for a text of megabytes as for an empty one, while nothing has changed.
  JsonView Read(const RevisedText& text) {
    if (text.revision() != revision_) {
      tree_ = Json::Parse(text.text());
      revision_ = text.revision();
    }
    return tree_;
  }

 private:
  std::string text_;
  std::uint64_t revision_ = 0;
  JsonView tree_;
};

}  // namespace hedgelight
