/*
 * Tests the JSON parser and printer against a well-known library, against each other and against
 * tables of malformed text. Random documents from a fixed seed go through parsing, printing and
 * copying, and damaged ones must end alike whether parsed at once or in steps. The step tests
 * replace the shared work clock so that a pause falls at each chance, which makes the number and
 * order of the steps predictable. Other tests fix the rules for numbers, depth and offsets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/host/log.h"
#include "platform/json_value/incremental.h"
#include "platform/json_value/json_value.h"
#include "support/scoped_comma_locale.h"

namespace hedgelight {
namespace {

using Reference = nlohmann::ordered_json;

/// Makes random valid documents, rich in the characters that the parser gives a meaning to.
class Documents {
 public:
  // The root is a container because this parser reads a bare value such as 42 as null. An indent
  // of -1 prints on one line, 0 adds only line breaks, and 1 indents by one space or tab.
  std::string Next() {
    const Reference root = Container(0);
    return root.dump(Below(3) - 1, Below(2) ? ' ' : '\t', /*ensure_ascii=*/Below(2));
  }

  std::string NextDamaged() {
    // The last two bytes begin longer UTF-8 sequences. Put in alone, they make the text invalid.
    constexpr std::string_view kNoise = "[]{}\",:\\ -+.eE0uItN\xED\xF0";
    std::string text = Next();
    for (int edits = 1 + Below(4); edits > 0; --edits) {
      // Each edit removes up to two bytes and puts in at most one. The position may equal the
      // length, which appends, but not exceed it, or replace would throw.
      text.replace(Below(text.size() + 1), Below(3), Below(2), kNoise[Below(kNoise.size())]);
    }
    // A quarter of the texts are also cut short, some of them to nothing.
    if (Below(4) == 0) text.resize(Below(text.size() + 1));
    return text;
  }

 private:
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

  /// Keys are never unescaped, so theirs keeps to the pieces that need no escape.
  std::string Text(bool forKey) {
    // The first nine pieces are those allowed in keys, so their order matters. A backslash
    // followed by "u0041" looks like an escape once printed, which a careless reader would decode.
    const char* const pieces[] = {"a", " ",  "[",  "}",  ",",  ":",    "n", "u0041",
                                  "/", "\"", "\\", "\n", "\t", "\x01", "ü", "🦔"};
    std::string text;
    for (int i = Below(6); i > 0; --i) text += pieces[Below(forKey ? 9 : std::size(pieces))];
    return text;
  }

  Reference Container(int depth) {
    Reference container = Below(2) ? Reference::array() : Reference::object();
    for (int i = Below(5); i > 0; --i) {
      if (container.is_array()) {
        container.push_back(Value(depth));
      } else {
        // A repeated key overwrites the earlier member, so valid documents have no duplicate keys.
        container[Text(true)] = Value(depth);
      }
    }
    return container;
  }

  Reference Value(int depth) {
    // Shifting by 0 to 63 bits spreads the numbers over all magnitudes, down to 0 and -1.
    const auto integer = static_cast<std::int64_t>(random_()) >> Below(64);
    // From depth 4 on only the five plain kinds are drawn. This ends the recursion, with at most
    // five containers inside one another.
    switch (Below(depth < 4 ? 7 : 5)) {
      case 0:
        return nullptr;
      case 1:
        return Below(2) == 0;
      case 2:
        return integer;
      case 3:
        return std::ldexp(static_cast<double>(integer), Below(200) - 100);
      case 4:
        return Text(false);
      default:
        return Container(depth + 1);
    }
  }

  std::mt19937_64 random_{7};
};

// Turns a parsed tree into the library's own type so that the two can be compared. Integers are
// tested before other numbers, or large ones would lose digits as doubles.
Reference AsReference(const JsonValue& value) {
  if (value.IsString()) return value.stringValue;
  if (value.IsBool()) return value.boolValue;
  if (value.IsNumber() && value.isInteger) return value.integerValue;
  if (value.IsNumber()) return value.numberValue;
  if (!value.IsContainer()) return nullptr;

  // The kind is set at the start, because an empty container would otherwise compare as null.
  Reference container = value.IsArray() ? Reference::array() : Reference::object();
  for (int i = 0; i < value.Count(); ++i) {
    (value.IsArray() ? container[i] : container[value.keys.at(i)]) = AsReference(*value[i]);
  }
  return container;
}

TEST(JsonValueParseTest, ReadsAndPrintsValidTextAsAStandardParserDoes) {
  Documents documents;
  for (int i = 0; i < 1000; ++i) {
    const std::string text = documents.Next();
    const Reference expected = Reference::parse(text);
    const JsonValue value(text);
    ASSERT_EQ(AsReference(value), expected) << text;
    // A real such as 1e5 is printed as 100000 and comes back as an integer. The comparison still
    // holds, since the library compares numbers of different types by value.
    ASSERT_EQ(Reference::parse(value.ToString(i % 2)), expected) << text;
    ASSERT_EQ(AsReference(*value.Copy()), expected) << text;
  }
}

TEST(JsonValueParseTest, DamagedTextGivesTheSameTreeOrErrorAtOnceAndInSteps) {
  // Reduces a parse to one string, the printed tree or the error's message, so that both ways must
  // also fail with the same words. An exception of another type is not caught and fails the test.
  const auto outcome = [](const auto& parse) -> std::string {
    try {
      return parse()->ToString();
    } catch (const std::invalid_argument& error) {
      return error.what();
    }
  };
  Documents documents;
  for (int i = 0; i < 4000; ++i) {
    const std::string text = documents.NextDamaged();
    // Runs through -1, 0, 1 and 2, so texts are parsed without a limit as well as with shallow
    // ones.
    const int maxDepth = i % 4 - 1;
    const auto atOnce = [&] { return JsonValue::Create(text, 0, -1, maxDepth, true); };
    const auto inSteps = [&] {
      JsonValuePtr root;
      // Pauses can carry an unfinished container, so only the last item's result is the root.
      for (const auto& item : JsonValue::ParseIncrementally(text, 0, -1, maxDepth, true)) {
        root = item.result;
      }
      return root;
    };
    ASSERT_EQ(outcome(atOnce), outcome(inSteps)) << text;
  }
}

TEST(JsonValueParseTest, MakesTheBestOfMalformedTextAndWarnsOnlyOfUnreadableTokens) {
  // The first letter decides for t, f and n, so "tea" is true and "nil" is null without a warning,
  // while TRUE, 1x, +-1 and -inf each warn. A number still open at the end of the text is dropped,
  // as in "[1,2". A key without quotes takes the last quoted string: first none, so "", and later
  // "c" for d. Two halves of a surrogate pair join only when adjacent.
  const struct {
    const char* text;
    const char* printed;
    int warnings;
  } cases[] = {
      {"", "null", 0},
      {"42", "null", 0},
      {"[ ]", "[]", 0},
      {"[1,,2]", "[1,null,2]", 1},
      {"[1, ]", "[1,null]", 1},
      {"[1,2", "[1]", 0},
      {"[1}", "[1]", 0},
      {"[1][2]", "[1,2]", 0},
      {"[tea,fog,nil,TRUE,1x,+-1,-inf]", "[true,false,null,null,null,null,null]", 4},
      {"[I,-Infinity,NaN]", "[Infinity,-Infinity,NaN]", 0},
      {"[1e5,1E+20,+2,.5]", "[100000,1E+20,2,0.5]", 0},
      {"[9223372036854775808,-1e999,1e-999,0.01e999]", "[Infinity,-Infinity,0,Infinity]", 0},
      {R"({a:1,"b":"c",d:2})", R"({"":1,"b":"c","c":2})", 0},
      {R"({"a\n":"\q\u12"})", R"({"a\n":"\\q\\u12"})", 0},
      {R"(["\ud83e\udd94","\uD83E-\uDD94"])", R"(["🦔","\uD83E-\uDD94"])", 0},
  };
  for (const auto& c : cases) {
    int warnings = 0;
    // Counts messages of all levels, so an unexpected one in a case with 0 fails too.
    const LogListener listener([&](LogLevel, std::string_view) { ++warnings; });
    EXPECT_EQ(JsonValue(c.text).ToString(), c.printed) << c.text;
    EXPECT_EQ(warnings, c.warnings) << c.text;
  }
}

TEST(JsonValueParseTest, NumbersThatAreNotFiniteArePrintedAsTheWordsThatReadBack) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const JsonValue read("[I,-Infinity,NaN,9223372036854775808,-1e999,0.01e999,1.5]");
  const double expected[] = {kInfinity, -kInfinity, NAN, kInfinity, -kInfinity, kInfinity, 1.5};
  const auto expectNumbers = [&](const JsonValue& value, const char* where) {
    // A wrong count leaves the lambda here, before an index could run past the end.
    ASSERT_EQ(value.Count(), std::ssize(expected)) << where;
    for (int i = 0; i < value.Count(); ++i) {
      EXPECT_TRUE(value[i]->IsNumber()) << where << " " << i;
      // 9223372036854775808 is one more than a 64-bit integer holds. It becomes infinity and must
      // not be marked as an integer.
      EXPECT_FALSE(value[i]->isInteger) << where << " " << i;
      // NaN is not equal to itself, so it needs a check of its own.
      if (std::isnan(expected[i])) {
        EXPECT_TRUE(std::isnan(value[i]->numberValue)) << where << " " << i;
      } else {
        EXPECT_EQ(value[i]->numberValue, expected[i]) << where << " " << i;
      }
    }
  };
  expectNumbers(read, "read");
  EXPECT_EQ(read.ToString(), "[Infinity,-Infinity,NaN,Infinity,-Infinity,Infinity,1.5]");
  expectNumbers(JsonValue(read.ToString()), "compact, read again");
  expectNumbers(JsonValue(read.ToString(true)), "pretty, read again");
  std::string printed;
  // Pauses come as empty items, and value_or keeps the text gathered so far when it meets one.
  for (const auto& item : read.PrintIncrementally()) printed = item.value_or(printed);
  expectNumbers(JsonValue(printed), "printed in steps, read again");

  JsonValue made;
  made.AddField("a", kInfinity);
  made.AddField("b", std::numeric_limits<float>::quiet_NaN());
  made.AddField("c", -std::numeric_limits<float>::infinity());
  EXPECT_EQ(made.ToString(), R"({"a":Infinity,"b":NaN,"c":-Infinity})");
  EXPECT_EQ(made.ToString(true),
            "{\r\n\t\"a\":Infinity,\r\n\t\"b\":NaN,\r\n\t\"c\":-Infinity\r\n}");
  made.Prerender();
  EXPECT_EQ(made.stringValue, R"({"a":Infinity,"b":NaN,"c":-Infinity})");
}

TEST(JsonValueParseTest, NumbersKeepTheirPointUnderALocaleWithADecimalComma) {
  const ScopedCommaLocale german;
  // Proves that the comma locale is in force. Without it the next line would pass for the wrong
  // reason.
  ASSERT_EQ(std::to_string(0.5), "0,500000");
  EXPECT_EQ(JsonValue("[0.5,1.25e-9]").ToString(), "[0.5,1.25E-09]");
}

TEST(JsonValueParseTest, ContainersBelowTheMaximumDepthStayTextOrBecomeNull) {
  // The bracket inside the quoted key must not count when the parser looks for the end of a
  // skipped container.
  constexpr std::string_view kText = R"({"a": [1, {"]":2}], "b":3})";
  const JsonValue kept(kText, 0, -1, 1, true);
  EXPECT_TRUE(kept["a"]->IsPrerendered());
  // The kept text starts right after the colon, so its leading space and inner spacing survive,
  // while the parsed part is printed afresh.
  EXPECT_EQ(kept.ToString(), R"({"a": [1, {"]":2}],"b":3})");
  EXPECT_EQ(JsonValue(kText, 0, -1, 1, false).ToString(), R"({"a":null,"b":3})");
  EXPECT_EQ(JsonValue(kText, 0, -1, 2, false).ToString(), R"({"a":[1,null],"b":3})");
  EXPECT_EQ(JsonValue(kText, 0, -1, 0, true).stringValue, kText);
}

TEST(JsonValueParseTest, ReadsOnlyBetweenItsOffsetsAndRefusesBadOnes) {
  // Both offsets are inclusive: characters 3 to 5 are "[2]". For the same reason an end of 3 is
  // too far for the three characters of "[1]".
  EXPECT_EQ(JsonValue("[1][2][3]", 3, 5).ToString(), "[2]");
  EXPECT_THROW(JsonValue::Create(std::nullopt), std::invalid_argument);
  EXPECT_THROW(JsonValue("[1]", 0, 3), std::invalid_argument);
  EXPECT_THROW(JsonValue("[1]", 2, 1), std::invalid_argument);
  EXPECT_THROW(JsonValue("[1]", -1), std::invalid_argument);
  EXPECT_THROW(JsonValue("[1,["), std::invalid_argument);
}

TEST(JsonValueParseTest, RefusesNestingBeyondTheLimit) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_EQ(JsonValue(nested(512)).ToString(), nested(512));
  EXPECT_THROW(JsonValue::Create(nested(513)), std::invalid_argument);
  // Stepping must also end in an exception at this depth, not in an exhausted stack.
  EXPECT_THROW(for (auto steps = JsonValue::ParseIncrementally(nested(1'000'000)).GetEnumerator();
                    steps.MoveNext();){},
               std::invalid_argument);

  const JsonValuePtr loop = JsonValue::EmptyArray();
  // A value that contains itself has no end, so it is the depth limit that stops the printing.
  loop->Add(loop);
  EXPECT_THROW(loop->ToString(), std::invalid_argument);
  // Breaks the cycle of shared pointers, which would otherwise never be freed.
  loop->Clear();
}

/// Every look at the clock finds the step's budget spent.
class JsonValueStepsTest : public testing::Test {
 protected:
  JsonValueStepsTest() {
    JsonValue::WorkWatch.clock = [now = 0.0]() mutable { return now += 0.009; };
  }
  // The watch is static and outlives the test, so leaving this clock in place would slow down the
  // parsing of later tests with pauses.
  ~JsonValueStepsTest() override { JsonValue::WorkWatch = {}; }
};

TEST_F(JsonValueStepsTest, AParsePausesBeforeEachCharacterAndCanBeRunAgain) {
  const Sequence<ParseResult> parse = JsonValue::ParseIncrementally(std::string("[1,[2]]"));
  std::vector<ParseResult> items;
  for (const ParseResult& item : parse) items.push_back(item);

  // The text has seven characters, giving pauses at offsets 0 to 6 and then the result at 7.
  ASSERT_EQ(items.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(items[i].resumeOffset, i);
    EXPECT_EQ(items[i].isPause, i < 7);
  }
  const JsonValuePtr root = items.back().result;
  EXPECT_EQ(root->ToString(), "[1,[2]]");
  // The pause at offset 4 falls inside the inner array, and it shows that container itself, not a
  // copy.
  EXPECT_EQ(items[4].result, (*root)[1]);

  // With the clock standing still the budget is never spent, so the second run yields a single
  // item. It builds a new tree from text that the sequence still holds.
  JsonValue::WorkWatch.clock = [] { return 0.0; };
  Steps<ParseResult> again = parse.GetEnumerator();
  ASSERT_TRUE(again.MoveNext());
  EXPECT_FALSE(again.Current().isPause);
  EXPECT_NE(again.Current().result, root);
  EXPECT_EQ(again.Current().result->ToString(), "[1,[2]]");
  EXPECT_FALSE(again.MoveNext());
}

TEST_F(JsonValueStepsTest, APrintPausesBeforeEachValueAndGivesTheSameText) {
  const JsonValue value(R"({"a":[[1],[]],"b":"c"})");
  for (const bool pretty : {false, true}) {
    // Six empty items for the six values: the root, the outer list, [1], its 1, the empty list and
    // "c".
    std::vector<std::optional<std::string>> items, expected(6);
    for (const auto& item : value.PrintIncrementally(pretty)) items.push_back(item);
    expected.push_back(value.ToString(pretty));
    EXPECT_EQ(items, expected);
  }
}

TEST_F(JsonValueStepsTest, StepsKeepASharedValueAlive) {
  JsonValuePtr value = JsonValue::Create(JsonValue::Source("[1,2]"));
  const std::weak_ptr<JsonValue> watched = value;
  auto steps = value->PrintIncrementally().GetEnumerator();
  // Drops the only pointer outside the steps, so the value lives on only if they hold one
  // themselves.
  value.reset();

  ASSERT_FALSE(watched.expired());
  while (steps.MoveNext() && !steps.Current()) continue;
  EXPECT_EQ(steps.Current(), "[1,2]");
}

TEST_F(JsonValueStepsTest, AValueIsPrerenderedOnlyWhenItsStepsEnd) {
  JsonValue value("[1, 2]");
  for (auto steps = value.PrerenderIncrementally().GetEnumerator(); steps.MoveNext();) {
    // Until the last step is done, readers must still find the array and not half-written text.
    EXPECT_TRUE(value.IsArray());
  }
  EXPECT_TRUE(value.IsPrerendered());
  EXPECT_EQ(value.stringValue, "[1,2]");
  // A value that is already text has nothing left to do and gives no steps.
  EXPECT_FALSE(value.PrerenderIncrementally().GetEnumerator().MoveNext());
}

}  // namespace
}  // namespace hedgelight
