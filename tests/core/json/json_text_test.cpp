/*
 * Checks how JSON text is read and written by Json::Parse, JsonNode and JsonNumber. Documents
 * makes seeded random texts; one test compares their trees with those of nlohmann's parser, and
 * another damages the texts and demands a JsonError or a tree whose written form reads back
 * unchanged. The other tests pin exact outcomes: what the lenient parser takes or refuses, and how
 * numbers, indents and escapes are written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "core/json/json_node.h"

namespace hedgelight {
namespace {

using Reference = nlohmann::ordered_json;

/// Random valid documents, within what JsonNode keeps: no empty keys, and 15 digits at most.
class Documents {
 public:
  // The indent is -1, 0 or 1, which nlohmann takes as one line, bare line breaks, or one space a
  // level. The last argument escapes non-ASCII text about half the time.
  std::string NextText() { return Container(0).dump(Below(3) - 1, ' ', Below(2) == 0); }
  // The limit must be above zero and fit an int; the largest used here is 2,000,000,000.
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

 private:
  Reference Container(int depth) {
    Reference container = Below(2) == 0 ? Reference::array() : Reference::object();
    for (int left = Below(depth == 0 ? 50 : 5); left > 0; --left) {
      // The prefix keeps a key from being empty when Text() returns nothing.
      container.is_array() ? container.push_back(Value(depth))
                           : container.push_back({"k" + Text(), Value(depth)});
    }
    return container;
  }

  Reference Value(int depth) {
    // At depth 3 the draw stops at case 4, so no further container can be chosen and the recursion
    // ends.
    switch (Below(depth < 3 ? 6 : 5)) {
      case 0:
        return nullptr;
      case 1:
        return Below(2) == 0;
      case 2:
        return Below(2'000'000) - 1'000'000;
      case 3:
        // Builds texts such as 123456789e-40, so that large and tiny magnitudes occur without
        // exceeding the digits that are kept.
        return Reference::parse(std::to_string(Below(2'000'000'000) - 1'000'000'000) + "e" +
                                std::to_string(Below(80) - 40));
      case 4:
        return Text();
      default:
        return Container(depth + 1);
    }
  }

  std::string Text() {
    constexpr const char* kPieces[] = {"a", " ", "\"", "\\", "/",  "\n", "\t",   "\b", "\x01", "{",
                                       "]", ":", ",",  "é",  "한", "€",  "🦔", "12", "true", "u"};
    std::string text;
    for (int left = Below(6); left > 0; --left) text += kPieces[Below(std::size(kPieces))];
    return text;
  }

  // A fixed seed makes a failing text come up again on the next run.
  std::mt19937 random_{20};
};

// Numbers become doubles, which nlohmann compares with integers by value, so 5 equals 5.0. Its
// ordered objects compare as sequences, so a changed key order fails too.
Reference ToReference(const JsonView& node) {
  if (node.IsNumber()) return node.AsDouble();
  if (node.IsString()) return node.Text();
  if (node.IsBool()) return node.AsBool();
  if (node.IsNull()) return nullptr;
  Reference container = node.IsArray() ? Reference::array() : Reference::object();
  for (int i = 0; i < node.Count(); ++i) {
    (node.IsArray() ? container[i] : container[node.KeyAt(i)]) = ToReference(node[i]);
  }
  return container;
}

TEST(JsonTextTest, ValidTextsReadAndWriteAsAStandardParserHasThem) {
  Documents documents;
  for (int i = 0; i < 300; ++i) {
    const std::string text = documents.NextText();
    const Reference expected = Reference::parse(text);
    const JsonNode tree = Json::Parse(text);
    ASSERT_EQ(ToReference(tree), expected) << text;
    ASSERT_EQ(Reference::parse(tree.ToString(i % 3)), expected) << text;
    ASSERT_EQ(Reference::parse(tree.ToString()), expected) << text;
  }
}

TEST(JsonTextTest, MutatedTextsGiveAStableTreeOrAJsonError) {
  constexpr std::string_view kTroublemakers = "{}[]\",:\\u-.eD8\xED\xF0\x80";
  Documents documents;
  int refused = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = documents.NextText();
    for (int edits = 1 + documents.Below(4); edits > 0; --edits) {
      // Replaces up to two bytes with one troublemaker or with none, so an edit can insert, delete
      // or overwrite. The position may equal the size, which appends.
      text.replace(documents.Below(text.size() + 1), documents.Below(3), documents.Below(2),
                   kTroublemakers[documents.Below(kTroublemakers.size())]);
    }
    JsonNode tree;
    try {
      tree = Json::Parse(text);
    } catch (const JsonError&) {
      ++refused;
    }
    if (tree.IsNothing()) continue;
    // The damaged text has no reference result, so the check is that writing, reading and writing
    // again changes nothing.
    ASSERT_EQ(Json::Parse(tree.ToString()).ToString(), tree.ToString()) << text;
  }
  EXPECT_GT(refused, 0);
}

// Blanks outside quotes vanish, so "[1 2]" holds 12, and a backslash there removes the next
// character too. Empty places between commas are skipped, but a quoted empty string stays. A
// repeated key keeps its first place and takes the last value, and of two roots the last one wins.
TEST(JsonTextTest, ReadsMuchThatIsNotJson) {
  const struct {
    const char* text;
    const char* tree;
  } cases[] = {
      {"", "null"},
      {"abc,12", "null"},
      {"[1 2]", "[12]"},
      {R"([1,,"",2,])", R"([1,"",2])"},
      {"[a:1}", "[1]"},
      {"[hello,TRUE,False,NULL,1e3,+.5,0x1,inf,-]",
       R"(["hello",true,false,null,1000,0.5,"0x1","inf","-"])"},
      {"[\"a\r\n\tb\"c\" \\q\"]", R"(["a\tbc q"])"},
      {R"([1\,2\é])", "[12]"},
      {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
      {R"({"a":{"b":1)", "{}"},
      {"[1] [2]", "[2]"},
      {"[1e999,-1e999,1e-999,NaN,-Infinity]", "[Infinity,-Infinity,0,NaN,-Infinity]"},
      {R"(["\ud83e\udd94","\ud83e!","\udd94\ud83e"])", R"(["🦔","\uD83E!","\uDD94\uD83E"])"},
  };
  for (const auto& c : cases) EXPECT_EQ(Json::Parse(c.text).ToString(), c.tree) << c.text;

  // Members without a key are given one of 36 characters, so they stay separate instead of
  // replacing each other.
  const JsonNode keyless = Json::Parse("{1,2}");
  EXPECT_EQ(keyless.Count(), 2);
  EXPECT_EQ(keyless.KeyAt(0).size(), 36u);
}

// Unclosed brackets are tolerated by Parse, but these texts are not: a closer without an opener, a
// quote left open, or an escape cut short.
TEST(JsonTextTest, RefusesSurplusClosersOpenQuotesAndBrokenEscapes) {
  for (const char* text : {"]]", "[1]]", R"(["a])", R"(["\u12"])", R"(["\u12)", R"(["a\)"}) {
    EXPECT_THROW(Json::Parse(text), JsonError) << text;
  }
}

TEST(JsonTextTest, NumbersThatAreNotFiniteAreWrittenAsTheWordsThatReadBack) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const JsonNode numbers = Json::Parse("{a:[1e999,-Infinity,NaN,1e-999]}");
  // A const JsonNode still allows Set, because the node refers to a tree and const covers just the
  // reference. The slot held 0, read from 1e-999.
  numbers["a"].Set(3, -std::numeric_limits<float>::infinity());
  EXPECT_EQ(numbers["a"][1].Value(), "-Infinity");
  EXPECT_EQ(numbers.ToString(), R"({"a":[Infinity,-Infinity,NaN,-Infinity]})");
  EXPECT_EQ(numbers.ToString(1),
            "{\n \"a\": [\n  Infinity,\n  -Infinity,\n  NaN,\n  -Infinity\n ]\n}");

  for (const std::string& written : {numbers.ToString(), numbers.ToString(1)}) {
    const JsonNode read = Json::Parse(written)["a"];
    EXPECT_EQ(read[0].AsDouble(), kInfinity) << written;
    EXPECT_EQ(read[1].AsDouble(), -kInfinity) << written;
    // NaN is unequal even to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(read[2].AsDouble())) << written;
    EXPECT_EQ(read[3].AsDouble(), -kInfinity) << written;
  }
}

TEST(JsonTextTest, AWholeTextHasOneRootThatCloses) {
  const struct {
    const char* text;
    bool whole;
  } cases[] = {
      {R"({"a":[1,{"b":2}]})", true},
      {"{a:1} ,\r\n", true},
      {"", true},
      {R"({"a":[1,{"b":2)", false},
      {R"({"a":"}")", false},
      {"[1] [2]", false},
      {"{}{}", false},
  };
  for (const auto& c : cases) {
    if (c.whole) {
      EXPECT_EQ(JsonNode::ParseWhole(c.text).ToString(), Json::Parse(c.text).ToString()) << c.text;
    } else {
      EXPECT_THROW(JsonNode::ParseWhole(c.text), JsonError) << c.text;
      // Shows that the refusal comes from ParseWhole's stricter rule, as Parse accepts the same
      // text.
      EXPECT_NO_THROW(Json::Parse(c.text)) << c.text;
    }
  }
  // Deep nesting that never closes must end in a JsonError, not in an exhausted stack.
  EXPECT_THROW(JsonNode::ParseWhole(std::string(1'000'000, '[')), JsonError);
}

// The plain form covers 0.0001 up to fifteen whole digits; beyond that an exponent of at least two
// digits is used. Widening 0.1f to double exposes its rounding error in the ninth decimal.
TEST(JsonTextTest, WritesNumbersWithFifteenDigits) {
  const std::pair<double, const char*> cases[] = {
      {0.0001, "0.0001"}, {0.00001, "1E-05"},          {999'999'999'999'999, "999999999999999"},
      {1e15, "1E+15"},    {0.1f, "0.100000001490116"}, {-1.5e-300, "-1.5E-300"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(JsonNumber(number).ToString(), text);
}

TEST(JsonTextTest, IndentsEverythingButInlineContainers) {
  const JsonNode root = Json::Parse("{a:[1,[]],b:[2,{c:3}]}");
  // Inline applies to what the container holds as well, so the object inside "b" stays on the same
  // line.
  root["b"].SetInline(true);
  EXPECT_EQ(root.ToString(2), R"({
  "a": [
    1,
    [
    ]
  ],
  "b": [2,{"c":3}]
})");
}

TEST(JsonTextTest, ForceAsciiEscapesEverythingAbove127) {
  EXPECT_EQ(JsonNode::Escape("\x01/é🦔"), "\\u0001/é🦔");
  // The flag is static and outlives the test, so it must be reset below or later tests would write
  // escapes.
  JsonNode::ForceAscii = true;
  EXPECT_EQ(JsonNode::Escape("\x01/é🦔"), R"(\u0001/\u00E9\uD83E\uDD94)");
  JsonNode::ForceAscii = false;
}

TEST(JsonTextTest, AMillionLevelsParseAreWrittenAndAreFreed) {
  constexpr int kPairs = 500'000;
  std::string text;
  for (int i = 0; i < kPairs; ++i) text += R"([{"a":)";
  text += "1";
  for (int i = 0; i < kPairs; ++i) text += "}]";
  // A plain comparison keeps gtest from printing two texts of 4,000,001 characters when they
  // differ.
  EXPECT_TRUE(Json::Parse(text).ToString() == text);
}

}  // namespace
}  // namespace hedgelight
