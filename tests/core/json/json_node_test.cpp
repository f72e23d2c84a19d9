/*
 * Checks the JSON nodes of the save: how they are read, converted, compared, changed and walked.
 * Asking for a missing entry gives a placeholder that remembers where it belongs and joins its
 * parent only when it is written to or read through a typed reader. The tests parse a small text,
 * work on its nodes and compare the printed result, which shows unwanted changes too. Input is
 * lenient: keys may stand without quotes, and NaN is accepted.
 */
#include "core/json/json_node.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/json/json_enumerator.h"

namespace hedgelight {
namespace {

TEST(JsonNodeTest, MissingEntriesAttachOnlyThroughTypedReadersAndWrites) {
  // The static ToInt and JsonView leave the root as it was, while AsInt and its like add the
  // default that they return. A chain such as ["a"]["b"] creates its parents when the last node is
  // written. An index outside a list, be it -1, 7 or 11, appends at the end, but on an object such
  // an index is ignored. A placeholder stored as a value becomes null.
  const struct {
    void (*use)(const JsonNode&);
    const char* after;
  } cases[] = {
      {[](const JsonNode& n) { JsonNode::ToInt(n["a"]); }, R"({"list":[1]})"},
      {[](const JsonNode& n) { JsonView(n)["a"]["b"][2].AsInt(); }, R"({"list":[1]})"},
      {[](const JsonNode& n) { n["a"].AsInt(); }, R"({"list":[1],"a":0})"},
      {[](const JsonNode& n) { n["a"].AsBool(); }, R"({"list":[1],"a":false})"},
      {[](const JsonNode& n) { n["a"].AsArray().Add(2); }, R"({"list":[1],"a":[2]})"},
      {[](const JsonNode& n) { n["a"].AsObject(); }, R"({"list":[1],"a":{}})"},
      {[](const JsonNode& n) { n["a"]["b"].SetAsInt(3); }, R"({"list":[1],"a":{"b":3}})"},
      {[](const JsonNode& n) { n["a"][7].Set("b", "c"); }, R"({"list":[1],"a":[{"b":"c"}]})"},
      {[](const JsonNode& n) { n["list"][-1].SetAsInt(5); }, R"({"list":[1,5]})"},
      {[](const JsonNode& n) { n["list"].Set(11, true); }, R"({"list":[1,true]})"},
      {[](const JsonNode& n) { n["list"].Set(0, n["a"]); }, R"({"list":[null]})"},
      {[](const JsonNode& n) { n.Set(5, 1); }, R"({"list":[1]})"},
  };
  for (const auto& c : cases) {
    // Parsed anew for every case, since a case may change the tree.
    const JsonNode root = Json::Parse(R"({"list":[1]})");
    c.use(root);
    EXPECT_EQ(root.ToString(), c.after) << "case " << &c - cases;
  }
}

TEST(JsonNodeTest, APlaceholderAttachesOnceAndNothingRefusesEdits) {
  const JsonObject root;
  const JsonNode placeholder = root["a"];
  placeholder.SetAsInt(1);
  // The placeholder has done its work with the first write. It is no longer tied to the root, so
  // the 2 does not arrive there.
  placeholder.SetAsInt(2);
  EXPECT_EQ(root.ToString(), R"({"a":1})");

  EXPECT_TRUE(root[5].IsNothing());
  // The entry is a number by now, so AsArray has no list to give, and adding to that throws.
  EXPECT_THROW(root["a"].AsArray().Add(0), JsonError);
}

TEST(JsonNodeTest, EveryKindReadsAsEveryType) {
  // Numbers lose their fraction towards zero (-2.9 gives -2), and those too large stop at the
  // int's maximum. Every number here is true, even 0 and NaN. Text is read without its outer
  // spaces and thousands commas, so " 1,200 " is 1200, but "12x" is 0 and not 12. Text is false
  // when it is empty or says false in any case.
  const struct {
    const char* json;
    const char* value;
    int integer;
    bool truth;
  } cases[] = {
      {"0", "0", 0, true},
      {"-2.9", "-2.9", -2, true},
      {"1e30", "1E+30", std::numeric_limits<int>::max(), true},
      {"NaN", "NaN", 0, true},
      {R"(" 1,200 ")", " 1,200 ", 1200, true},
      {R"("12x")", "12x", 0, true},
      {R"(" FALSE")", " FALSE", 0, false},
      {R"("")", "", 0, false},
      {"true", "True", 0, true},
      {"null", "null", 0, false},
      {"{a:1}", "", 0, false},
  };
  for (const auto& c : cases) {
    // Wrapped in a list, so that each value is read as a child node and not as the root of a
    // document.
    const JsonNode node = Json::Parse(std::string("[") + c.json + "]")[0];
    EXPECT_EQ(node.Value(), c.value) << c.json;
    EXPECT_EQ(node.AsInt(), c.integer) << c.json;
    EXPECT_EQ(node.AsBool(), c.truth) << c.json;
  }
}

TEST(JsonNodeTest, SettersKeepTheKindOfANode) {
  const JsonNode list = Json::Parse(R"([1, "a", true, null])");
  // A number takes the new value and a string takes its text, while the bool and the null ignore a
  // float. The second pass is the reverse for the first entry: a number ignores a bool.
  for (const JsonNode child : list) child.SetAsFloat(0.5f);
  EXPECT_EQ(list.ToString(), R"([0.5,"0.5",true,null])");
  for (const JsonNode child : list) child.SetAsBool(false);
  EXPECT_EQ(list.ToString(), R"([0.5,"false",false,null])");
}

// Two bool nodes are equal only if they are the same node, though a bool node does equal a plain
// true. Null equals an entry that does not exist, and a number never equals its text.
TEST(JsonNodeTest, EqualityGoesByValueExceptForBoolsAndContainers) {
  const JsonNode list = Json::Parse(R"([2, 2, "2", true, true, null, [], []])");
  EXPECT_TRUE(JsonNode::AreEqual(list[0], list[1]));
  EXPECT_TRUE(JsonNode::AreEqual(list[0], 2));
  EXPECT_TRUE(JsonNode::AreEqual(list[2], "2"));
  EXPECT_TRUE(JsonNode::AreEqual(list[3], true));
  EXPECT_TRUE(JsonNode::AreEqual(list[3], list[3]));
  EXPECT_TRUE(JsonNode::AreEqual(list[5], list[99]));
  EXPECT_TRUE(JsonNode::AreNotEqual(list[0], list[2]));
  EXPECT_TRUE(JsonNode::AreNotEqual(list[3], list[4]));
  EXPECT_TRUE(JsonNode::AreNotEqual(list[6], list[7]));

  list.RemoveNode(2);
  list.RemoveNode(list[2]);
  EXPECT_EQ(list.ToString(), R"([2,"2",true,true,null,[],[]])");
}

// Positions count only the entries still there: once "1" is gone, position 2 holds "3". That
// leaves gaps at 1 and then at 3, so x takes 3, y takes 1, and z goes to the end, at position
// `size`.
TEST(JsonNodeTest, NewEntriesFillTheLatestGapInSmallAndLargeObjects) {
  for (const int size : {5, 100}) {
    const JsonObject object;
    for (int i = 0; i < size; ++i) object.Set(std::to_string(i), i);
    EXPECT_EQ(object.Remove("1").AsInt(), 1);
    EXPECT_EQ(object.RemoveAt(2).AsInt(), 3);
    EXPECT_EQ(object["4"].AsInt(), 4);
    for (const char* key : {"x", "y", "z"}) object.Set(key, key);

    EXPECT_EQ(object.KeyAt(3), "x");
    EXPECT_EQ(object.KeyAt(1), "y");
    EXPECT_EQ(object.KeyAt(size), "z");
    EXPECT_TRUE(object["1"].CountsAsNull());
    for (const auto& [key, child] : object.Pairs()) EXPECT_EQ(object[key].Value(), key);
  }
}

// The cursor stands on the second entry when the list is emptied and the handle let go. It then
// reports nothing and stops, while the node taken from it before lives on with its value.
TEST(JsonNodeTest, CursorsSurviveChangesToTheirContainer) {
  JsonNode list = Json::Parse("[1,2,3]");
  JsonNodeEnumerator cursor = list.GetEnumerator();
  ASSERT_TRUE(cursor.MoveNext() && cursor.MoveNext());
  const JsonNode second = JsonNode::FromPair(cursor.Current());
  while (list.Count() > 0) list.RemoveAt(0);
  list = JsonNode();

  EXPECT_TRUE(cursor.Current().node.IsNothing());
  EXPECT_FALSE(cursor.MoveNext());
  EXPECT_EQ(second.AsInt(), 2);
}

TEST(JsonNodeTest, KeysValuesAndPairsWalkOnlyContainers) {
  // Joins the keys and then the values as JSON text, so an empty key still shows, as a pair of
  // quotes.
  const auto walk = [](const JsonNode& node) {
    std::string seen;
    for (const JsonNode key : node.Keys()) seen += key.ToString();
    for (const JsonNode value : node.Values()) seen += value.ToString();
    return seen;
  };
  const JsonNode root = Json::Parse("{a:1,b:[2]}");
  EXPECT_EQ(walk(root), R"("a""b"1[2])");
  // Entries of a list have empty keys, which gives the quotes before the 2.
  EXPECT_EQ(walk(root["b"]), R"(""2)");
  EXPECT_EQ(walk(root["a"]) + walk(root["missing"]) + walk(JsonNode()), "");

  JsonNodePairEnumerable pairs = root.Pairs();
  while (pairs.MoveNext()) continue;
  // Reset works even after the walk has reached its end, but after Dispose there are no more
  // pairs, although one was still left.
  pairs.Reset();
  ASSERT_TRUE(pairs.MoveNext());
  EXPECT_EQ(pairs.Current().key, "a");
  pairs.Dispose();
  EXPECT_FALSE(pairs.MoveNext());
}

}  // namespace
}  // namespace hedgelight
