/*
 * Edits JSON trees in memory and checks them mostly by their printed text, which shows the values,
 * their order and what was left out in one comparison. The tests cover building, replacing,
 * merging, copying and converting. Children are held by shared pointers, so several tests make
 * sure that a change to one tree does not reach another.
 */
#include <gtest/gtest.h>

#include "engine/host/web_form.h"
#include "platform/json_value/json_value.h"

namespace hedgelight {
namespace {

TEST(JsonValueEditTest, BuildsATreeFromPlainValuesAndPrintsItBothWays) {
  // A new value has no kind yet: the first AddField makes it an object, and the first Add makes
  // the inner one an array. The null that is added does not appear in print.
  JsonValue root;
  root.AddField("a", 1);
  root.AddField("b", [](JsonValue& list) {
    list.Add(true);
    list.Add(nullptr);
    list.Add("x\\");
    list.Add(0.5f);
  });
  root.AddField("c", JsonValue::EmptyObject());

  EXPECT_EQ(root.ToString(), R"({"a":1,"b":[true,"x\\",0.5],"c":{}})");
  EXPECT_EQ(root.ToString(true),
            "{\r\n\t\"a\":1,\r\n\t\"b\":[\r\n\t\ttrue,\r\n\t\t\"x\\\\\",\r\n\t\t0.5\r\n\t],\r\n"
            "\t\"c\":{}\r\n}");
}

TEST(JsonValueEditTest, PrintingSkipsAbsentValuesAndMembersWithoutAKey) {
  JsonValue array("[1,2,3]");
  // A null leaves the element absent, and an index beyond the end is ignored, while reading at a
  // negative index throws.
  array.SetAt(0, nullptr);
  array.SetAt(7, 4);
  EXPECT_EQ(array.ToString(), "[2,3]");
  EXPECT_THROW(array[-1], std::out_of_range);
  EXPECT_EQ(JsonValue("{1,2}").ToString(true), "{}");
}

TEST(JsonValueEditTest, KeysAndValuesStayPaired) {
  // Adding a field to an array turns it into an object whose old elements are keyed by index, here
  // "0".
  JsonValue root("[7]");
  const JsonValuePtr twice = JsonValue::Create(1);
  root.AddField("a", twice);
  root.AddField("b", 2);
  root.AddField("c", twice);
  // The same value sits under "a" and "c", so the place has to be found by key. A search for the
  // value would change "a".
  root.SetField("c", 3);
  EXPECT_EQ(root.ToString(), R"({"0":7,"a":1,"b":2,"c":3})");

  // The key passed in belongs to the very list that SetField changes, so it must stay readable
  // until the field is stored. The field moves to the end, as the printed order shows.
  root.SetField(root.keys[0], 8);
  root.SetField("a", nullptr);
  root.RemoveKey("b");
  EXPECT_EQ(root.ToString(), R"({"c":3,"0":8})");
  EXPECT_TRUE(root.HasAllKeys({"0", "c"}));
  EXPECT_FALSE(root.HasAllKeys({"c", "a"}));
}

TEST(JsonValueEditTest, TypedReadsTakeTheMatchingFieldOrReportTheMissingKey) {
  const JsonValue root(R"({"wide":4294967301,"real":3.5,"name":"fen","name":"second"})");
  int number = -1;
  float real = 0;
  std::string text;
  // 4294967301 is 2^32 + 5, and only the low 32 bits reach the int. A real number read as an int
  // gives 0, not 3, because its integer part is never filled in.
  EXPECT_TRUE(root.GetField(number, "wide", 0) && number == 5);
  EXPECT_TRUE(root.GetField(number, "real", 9) && number == 0);
  EXPECT_TRUE(root.GetField(real, "real", 0) && real == 3.5f);
  EXPECT_TRUE(root.GetField(text, "name", "none") && text == "fen");
  EXPECT_TRUE(!root.GetField(number, "gone", 9) && number == 9);

  std::string missing;
  const auto note = [&](std::string_view key) { missing += key; };
  EXPECT_TRUE(!root.GetField(number, "x", note) && number == 9);
  root.GetField(
      "y", [](JsonValue&) { ADD_FAILURE(); }, note);
  root.GetField(
      "real", [](JsonValue& member) { member.SetAsFloat(2.5f); }, note);
  EXPECT_EQ(missing, "xy");
  EXPECT_EQ(root["real"]->AsFloat(), 2.5f);
}

TEST(JsonValueEditTest, MergeLaysOneTreeOverAnother) {
  // Objects merge key by key, and a replaced plain value moves to the end, as "b" does. A null
  // gives way to anything, but 1 does not give way to [2]. Arrays merge by position if their
  // lengths match, and there 2 keeps its place against true. Arrays of unequal length, and an
  // array against an object, stay as they are.
  const struct {
    const char *into, *other, *merged;
  } cases[] = {
      {R"({"a":{"y":3},"b":1,"c":4})", R"({"a":{"x":1},"b":2})",
       R"({"a":{"y":3,"x":1},"c":4,"b":2})"},
      {R"({"a":null,"b":1})", R"({"a":[1],"b":[2],"c":[3]})", R"({"a":[1],"b":1,"c":[3]})"},
      {"[1,2,[3]]", "[5,true,[6]]", "[5,2,[6]]"},
      {"[1,2]", "[4,5,6]", "[1,2]"},
      {"[1]", R"({"a":2})", "[1]"},
  };
  for (const auto& c : cases) {
    JsonValue value(c.into);
    const JsonValue other(c.other);
    value.Merge(other);
    EXPECT_EQ(value.ToString(), c.merged);
    value.Merge(other);  // Now the two share children.
    EXPECT_EQ(value.ToString(), c.merged);
    EXPECT_EQ(other.ToString(), c.other);
  }
}

TEST(JsonValueEditTest, CopiesAndPrerenderedTextIgnoreLaterEdits) {
  JsonValue root(R"(["a\\b",2.5,true,[1]])");
  for (JsonValueEnumerator walk = root.GetEnumerator(); walk.MoveNext();) {
    EXPECT_EQ(walk.Current()->Copy()->ToString(), walk.Current()->ToString());
  }
  EXPECT_THROW(root[1]->GetEnumerator(), std::logic_error);

  const JsonValuePtr copy = root.Copy();
  root.Prerender();
  // Prerendering froze the root's text, so a later change to a child no longer shows in print.
  root[3]->Add(2);
  EXPECT_EQ(copy->ToString(), R"(["a\\b",2.5,true,[1]])");
  EXPECT_EQ(root.ToString(), copy->ToString());
}

TEST(JsonValueEditTest, ConvertsToATextMapAndAForm) {
  const JsonValue root(R"({"a":"x\ty","b":2,"c":true,"d":[1]})");
  // The map holds strings unescaped and leaves containers out. The form below keeps strings
  // escaped, writes true in lower case and includes containers as JSON.
  EXPECT_EQ(root.ToTextMap(), (JsonValue::TextMap{{"a", "x\ty"}, {"b", "2"}, {"c", "True"}}));
  EXPECT_EQ(JsonValue(*root.ToTextMap()).ToString(), R"({"a":"x\ty","b":"2","c":"True"})");
  EXPECT_FALSE(root["d"]->ToTextMap());
  EXPECT_THROW(JsonValue(R"({"a":1,"a":2})").ToTextMap(), std::invalid_argument);

  using Fields = decltype(WebForm::fields);
  EXPECT_EQ(root.ToForm().fields,
            (Fields{{"a", "x\\ty"}, {"b", "2"}, {"c", "true"}, {"d", "[1]"}}));
  EXPECT_EQ(root["d"]->ToForm().fields, (Fields{{"0", "1"}}));
}

}  // namespace
}  // namespace hedgelight
