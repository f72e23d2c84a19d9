/*
 * Checks the text helpers on plain values: formatting, number parsing, Base64 and UTF-8, with
 * stress on how damaged or unusual input is answered.
 */
#include <gtest/gtest.h>

#include "engine/host/base64.h"
#include "engine/host/format.h"
#include "engine/host/utf8.h"

namespace hedgelight {
namespace {

enum class Numbered { Seven = 7 };
enum class Named { Goose };
std::string_view ToString(Named) { return "goose"; }

TEST(FormatTest, PrintsEveryKindOfArgument) {
  EXPECT_EQ(Format("{} {} {} {} {:.2f} {:03}", true, 'x', -3, 0.1f, 2.0 / 3, 7u),
            "true x -3 0.1 0.67 007");
  // An enum without a ToString prints its number. One that has it prints the name, padded like any
  // text, hence the two spaces before goose.
  EXPECT_EQ(Format("{} {:>6} {} {}", Numbered::Seven, Named::Goose, "a", std::string("b")),
            "7  goose a b");
  EXPECT_EQ(Format("{1}{0} {{}}", 1, 2), "21 {}");
}

TEST(FormatTest, LeavesAPlaceholderItCannotFillAsWritten) {
  // An index out of range, a name, a number format for a text and a lone brace all come back
  // unchanged instead of throwing.
  for (const char* pattern : {"{3}", "{-1}", "{name}", "{0:.2f}", "open {", "shut }"}) {
    EXPECT_EQ(FormatForPlayer(pattern, "text"), pattern);
  }
}

TEST(FormatTest, OnlyFractionsShownToThePlayerFollowTheLocale) {
  // The separator is global, so it is put back for the tests that follow.
  const char separator = PlayerDecimalSeparator();
  SetPlayerDecimalSeparator(',');
  EXPECT_EQ(FormatForPlayer("{0:.1f} s. {1}", 1.5f, "v1.2"), "1,5 s. v1.2");
  EXPECT_EQ(Format("{}", 1.5f), "1.5");
  SetPlayerDecimalSeparator(separator);
}

TEST(NumberTest, ReadsOnlyWholeTextsInRange) {
  EXPECT_EQ(ParseInt(" +12\r\n"), 12);
  EXPECT_EQ(ParseDouble("-1e3"), -1000.0);
  EXPECT_EQ(ParseFloat(PrintNumber(1.0f / 3)), 1.0f / 3);
  // The last text is one more than the largest 32-bit int.
  for (const char* text : {"", " ", "+", "+-1", "1x", "1.5", "1,5", "2147483648"}) {
    EXPECT_FALSE(ParseInt(text)) << text;
  }
}

TEST(Base64Test, EncodesAndDecodesEveryAmountOfPadding) {
  const struct {
    std::string_view bytes, text;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"cba", "Y2Jh"},
               {{"\xFF\xEF\xBE\0", 4}, "/+++AA=="}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(c.bytes), c.text);
    EXPECT_EQ(Base64::Decode(c.text), c.bytes);
  }
  EXPECT_EQ(Base64::Decode(" Y2\nJh\r\n"), "cba");
}

TEST(Base64Test, RefusesDamagedText) {
  // Padding must be complete, may not exceed its group and ends the text.
  for (const char* text : {"Z", "Zg", "Zg=", "Z===", "Y2Jh=", "Zg==Zg==", "Y2J!"}) {
    EXPECT_FALSE(Base64::Decode(text)) << text;
  }
}

TEST(Utf8Test, CountsAndCutsByCharacter) {
  std::string text;
  for (const char32_t character : {U'a', U'ü', U'€', U'🦔'}) Utf8::Append(text, character);
  EXPECT_EQ(text, "aü€🦔");
  // The characters take 1, 2, 3 and 4 bytes, so 10 bytes count as 4.
  EXPECT_EQ(Utf8::Length(text), 4u);
  EXPECT_EQ(Utf8::Prefix(text, 3), "aü€");
  EXPECT_EQ(Utf8::Prefix(text, 9), text);
  // The division and multiplication signs lie 0x20 apart among the accented letters, just like a
  // small and a capital one, and must not be turned into each other.
  EXPECT_EQ(Utf8::ToUpper("grün ÷ 🦔"), "GRÜN ÷ 🦔");
  EXPECT_EQ(Utf8::ToLower("GRÜN × 2"), "grün × 2");
}

TEST(Utf8Test, AMalformedSequenceCostsOneByte) {
  // A stray continuation, two cut sequences, an overlong form, a surrogate and a byte that UTF-8
  // never uses. Moving on by one byte lets the bracket after \xC3 still be read.
  for (const char* text : {"\x80", "\xE2\x82", "\xC3(", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
    std::size_t offset = 0;
    EXPECT_EQ(Utf8::Next(text, offset), Utf8::kReplacement);
    EXPECT_EQ(offset, 1u);
  }
}

}  // namespace
}  // namespace hedgelight
