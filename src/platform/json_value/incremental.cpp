/*
 * Parses, prints and prerenders JSON values in coroutines that hand control back whenever a time
 * budget is spent. The public functions wrap a root or level coroutine in a `Sequence`. A root
 * coroutine starts the shared `WorkWatch` and drives a level one, which advances a reader or
 * writer step by step and yields at each pause. The level restarts the watch when it is resumed,
 * so only the work between pauses counts against the budget.
 */
#include "platform/json_value/incremental.h"

#include <chrono>

#include "platform/json_value/value_reader.h"
#include "platform/json_value/value_writer.h"

namespace hedgelight {
namespace {

constexpr float kStepBudgetSeconds = 0.008f;

using OwnedText = std::optional<std::string>;
using SharedValue = std::shared_ptr<const JsonValue>;

/// Stops the watch when it says yes, so that the time spent paused is not counted.
bool MustPause() {
  const bool spent = JsonValue::WorkWatch.elapsedSeconds() > kStepBudgetSeconds;
  if (spent) JsonValue::WorkWatch.Reset();
  return spent;
}

// Takes `text` and `container` by value because the coroutine's frame must keep both alive while
// `reader`, which is built on them, lasts from one pause to the next. If the reader is done at
// once, the sequence has no items at all.
Steps<ParseResult> ParseLevel(OwnedText text, JsonValuePtr container,
                              ValueReader::Options options) {
  ValueReader reader(text, container.get(), options);
  if (reader.done()) co_return;
  while (!reader.done()) {
    if (MustPause()) {
      const ParseResult pause{reader.openChild() ? reader.openChild() : container, reader.offset(),
                              true};
      co_yield pause;
      // Runs only once the caller asks for the next item, so the caller's own time stays out of
      // the budget.
      JsonValue::WorkWatch.Restart();
    }
    reader.ReadCharacter();
  }
  const ParseResult finished{container, reader.offset(), false};
  co_yield finished;
}

// Passes on the level's pauses, then yields one closing item with the root. The level fills the
// same shared value that `finished.result` points to, so only the offset has to be carried back.
Steps<ParseResult> ParseRoot(OwnedText text, ValueReader::Options options) {
  ParseResult finished{JsonValue::NullValue(), options.offset, false};
  JsonValue::WorkWatch.Restart();
  for (auto level = ParseLevel(std::move(text), finished.result, options); level.MoveNext();) {
    // Also read from the level's closing item, which is not passed on. If the level yields
    // nothing, the starting offset stands.
    finished.resumeOffset = level.Current().resumeOffset;
    if (level.Current().isPause) co_yield level.Current();
  }
  co_yield finished;
}

Steps<bool> WriteLevel(SharedValue value, int depth, std::string* builder, bool pretty) {
  // The writer works on the value itself, so the `value` parameter has to hold its share for as
  // long as this coroutine lives.
  ValueWriter writer(*value, depth, *builder, pretty);
  while (!writer.done()) {
    if (MustPause()) {
      co_yield true;
      JsonValue::WorkWatch.Restart();
    }
    writer.WriteValue();
  }
}

Steps<bool> WriteRoot(SharedValue value, std::string* builder, bool pretty) {
  JsonValue::WorkWatch.Restart();
  for (auto level = WriteLevel(value, 0, builder, pretty); level.MoveNext();) co_yield true;
}

Steps<OwnedText> PrintRoot(SharedValue value, bool pretty) {
  std::string builder;
  // `builder` lives in this coroutine's frame, so its address stays good across the pauses until
  // the text is moved out.
  for (auto writing = WriteRoot(value, &builder, pretty); writing.MoveNext();) {
    co_yield std::nullopt;
  }
  co_yield std::move(builder);
}

Steps<std::monostate> PrerenderRoot(JsonValuePtr value) {
  if (value->IsPrerendered()) co_return;
  std::string builder;
  for (auto writing = WriteRoot(value, &builder, false); writing.MoveNext();) co_yield {};
  // The value changes only after the last step, so a caller that stops early leaves it as it was.
  value->stringValue = std::move(builder);
  value->type = JsonValueType::Prerendered;
}

}  // namespace

double Stopwatch::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Stopwatch JsonValue::WorkWatch;

Sequence<ParseResult> JsonValue::ParseIncrementally(Source text, int offset, int endOffset,
                                                    int maxDepth, bool keepExcess) {
  const ValueReader::Options options{offset, endOffset, maxDepth, keepExcess, 0, true};
  return Sequence<ParseResult>(ParseRoot, OwnedText(text), options);
}

Sequence<ParseResult> JsonValue::ParseRecursiveIncrementally(Source text, int offset, int endOffset,
                                                             JsonValuePtr container, int maxDepth,
                                                             bool keepExcess, int depth,
                                                             bool isRoot) {
  const ValueReader::Options options{offset, endOffset, maxDepth, keepExcess, depth, isRoot};
  // Goes straight to the level, so the closing item carries `container` itself.
  return Sequence<ParseResult>(ParseLevel, OwnedText(text), std::move(container), options);
}

Sequence<OwnedText> JsonValue::PrintIncrementally(bool pretty) const {
  return Sequence<OwnedText>(PrintRoot, Share(), pretty);
}

Sequence<bool> JsonValue::WriteIncrementally(std::string& builder, bool pretty) const {
  return Sequence<bool>(WriteRoot, Share(), &builder, pretty);
}

Sequence<bool> JsonValue::WriteRecursiveIncrementally(int depth, std::string& builder,
                                                      bool pretty) const {
  return Sequence<bool>(WriteLevel, Share(), depth, &builder, pretty);
}

Sequence<std::monostate> JsonValue::PrerenderIncrementally() {
  return Sequence<std::monostate>(PrerenderRoot, std::const_pointer_cast<JsonValue>(Share()));
}

}  // namespace hedgelight
