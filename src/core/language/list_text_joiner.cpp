/*
 * Splits `source` at line breaks and wraps each line in the prefix and suffix of one of two
 * framings, between a header and a footer. `Join` builds `result` afresh, so it can be called
 * again after `source` or `listMode` changes.
 */
#include "core/language/list_text_joiner.h"

#include <algorithm>

#include "engine/scene/type_info.h"
#include "engine/widgets/text.h"

namespace hedgelight {
namespace {

struct Framing {
  std::string_view header;
  std::string_view prefix;  ///< Before each line.
  std::string_view suffix;
  std::string_view footer;
};

constexpr Framing kBullets{.prefix = "- ", .suffix = "\n"};
constexpr Framing kQuotedLines{.header = "[", .prefix = "\"", .suffix = "\",", .footer = "]"};

}  // namespace

void ListTextJoiner::Describe(TypeInfo<ListTextJoiner>& type) {
  type.Field("source", &ListTextJoiner::source)
      .Field("result", &ListTextJoiner::result)
      .Field("listMode", &ListTextJoiner::listMode)
      .Field("text", &ListTextJoiner::text)
      .Hook("Join", &ListTextJoiner::Join);
}

void ListTextJoiner::Join() {
  if (text) text->SetText(source);

  const Framing& framing = listMode ? kBullets : kQuotedLines;
  result = framing.header;
  // With `<=`, an empty source still gives one empty line, and so does the end after a final line
  // break. In list mode "a\nb" becomes "- a\n- b\n".
  for (std::size_t start = 0; start <= source.size();) {
    // On the last line `find` returns npos, which `min` turns into the size, so `start` then
    // passes it and the loop ends.
    const std::size_t end = std::min(source.find('\n', start), source.size());
    result.append(framing.prefix).append(source, start, end - start).append(framing.suffix);
    start = end + 1;
  }
  result += framing.footer;
}

}  // namespace hedgelight
