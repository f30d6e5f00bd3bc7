// Code-point string routines: positions, clamping, trimming and case rules.
#include <gtest/gtest.h>

#include "rtl/Text.h"

// Positions and lengths are 1-based and count code points, not bytes. "高一(1)班" is six characters,
// so Copy from 2 for 3 gives "一(1" and Pos finds "班" at 6. Pos gives 0 both when there is no match
// and when the needle is empty.
TEST(Text, CountsCodePointsNotBytes) {
  EXPECT_EQ(Length("高一(1)班"), 6);
  EXPECT_EQ(Copy("高一(1)班", 2, 3), "一(1");
  EXPECT_EQ(Pos("班", "高一(1)班"), 6);
  EXPECT_EQ(Pos("x", "高一"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  // ByteOffsetOf returns where a character position starts in the UTF-8 bytes: "中" takes three
  // bytes, so position 2 starts at byte offset 3.
  EXPECT_EQ(ByteOffsetOf("中a", 2), 3u);
}

TEST(Text, CopyAndDeleteClampOutOfRangeArguments) {
  struct Case { int index, count; const char* expected; };
  // Copy clamps instead of failing. An index of 0 or below acts as 1, so {-3, 1} gives "a". A
  // count running past the end stops there, so {3, 10} gives "c". An index past the end, or a
  // count of zero or less, gives "".
  const Case cases[] = {{0, 2, "ab"}, {-3, 1, "a"}, {3, 10, "c"}, {4, 1, ""}, {2, 0, ""}, {2, -1, ""}};
  for (const auto& c : cases) EXPECT_EQ(Copy("abc", c.index, c.count), c.expected) << c.index << "," << c.count;

  String s = "体育成绩";
  Delete(s, 2, 2);
  EXPECT_EQ(s, "体绩");
  // A start position past the end deletes nothing and leaves the string unchanged.
  Delete(s, 5, 1);
  EXPECT_EQ(s, "体绩");
  Insert("育", s, 2);
  EXPECT_EQ(s, "体育绩");
  // An insert position past the end appends, so 99 puts "!" after the last character.
  Insert("!", s, 99);
  EXPECT_EQ(s, "体育绩!");
}

TEST(Text, InvalidUtf8BytesCountAsOneCharacterAndSurvive) {
  // "\xC3" with no continuation byte after it and "\xFF", which never starts a sequence, each
  // count as one character. Copy hands them back byte for byte instead of replacing them.
  const String bad = "a\xC3" "b\xFF";
  EXPECT_EQ(Length(bad), 4);
  EXPECT_EQ(Copy(bad, 2, 2), "\xC3" "b");
  EXPECT_EQ(FromCodePoints(ToCodePoints("中文 ok")), "中文 ok");
}

TEST(Text, TrimRemovesBlanksAndControlCharacters) {
  // Trim strips control characters such as "\x01" as well as spaces, tabs and line breaks, at both
  // ends.
  EXPECT_EQ(Trim(" \t\r\n 张三 \x01"), "张三");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a \n"), "  a");
  EXPECT_EQ(Trim(" \t "), "");
}

TEST(Text, BlankTextHoldsOnlySpacesOfAnyKindAndControlCharacters) {
  // IsBlankText also accepts U+3000 and U+00A0. A lone invalid byte such as "\xff" is not blank,
  // and neither is text with any other visible character.
  for (const char* blank : {"", "   ", " \t\r\n\x01", "\u3000\u3000", " \u00a0\u3000\t"})
    EXPECT_TRUE(IsBlankText(blank)) << blank;
  for (const char* text : {"张三", "\u3000张\u3000", " a ", "\xff"}) EXPECT_FALSE(IsBlankText(text)) << text;
}

TEST(Text, CaseRulesLeaveChineseAlone) {
  // UpperCase changes only ASCII letters, so "é" stays as it is. AnsiUpperCase folds it too.
  // SameText and AnsiSameText differ the same way.
  EXPECT_EQ(UpperCase("abc高一é"), "ABC高一é");
  EXPECT_EQ(AnsiUpperCase("abc高一é"), "ABC高一É");
  EXPECT_EQ(LowerCase("ADMIN"), "admin");
  EXPECT_TRUE(SameText("Admin", "ADMIN"));
  EXPECT_FALSE(SameText("É", "é"));
  EXPECT_TRUE(AnsiSameText("É", "é"));
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  // Text folds to lower case, so "Z" sorts after "[" and "_"; the order is the same with or
  // without characters beyond ASCII.
  struct Case {
    const char* A;
    const char* B;
    int Order;
  };
  for (const Case& c : {Case{"Fd_Name", "FD_NAME", 0}, Case{"abc", "ABD", -1}, Case{"Z", "[", 1}, Case{"a", "_", 1},
                        Case{"ab", "AB1", -1}, Case{"Zé", "[é", 1}, Case{"", "", 0}, Case{"ab", "AB中", -1},
                        Case{"n\u212a", "NK", 0}}) {
    EXPECT_EQ(AnsiCompareText(c.A, c.B), c.Order) << c.A << " " << c.B;
    EXPECT_EQ(AnsiCompareText(c.B, c.A), -c.Order) << c.B << " " << c.A;
  }
  EXPECT_GT(CompareStr("b", "a"), 0);
}

TEST(Text, ReplaceAndQuote) {
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", 0), "a+b-c");
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", rfReplaceAll), "a+b+c");
  EXPECT_EQ(StringReplace("Fd_fen FD_FEN", "fd_fen", "x", rfReplaceAll | rfIgnoreCase), "x x");
  EXPECT_EQ(QuotedStr("it's"), "'it''s'");
  EXPECT_EQ(DequotedStr("'it''s'"), "it's");
  EXPECT_EQ(DequotedStr("plain"), "plain");
}

TEST(Text, Utf16) {
  EXPECT_EQ(ToUtf16("a成"), (std::u16string{u'a', u'成'}));
  EXPECT_EQ(ToUtf16("\xF0\x9F\x98\x80"), (std::u16string{char16_t(0xD83D), char16_t(0xDE00)}));
  EXPECT_EQ(FromUtf16(std::u16string{char16_t(0xD83D), char16_t(0xDE00), u'绩'}), "\xF0\x9F\x98\x80绩");
  EXPECT_EQ(FromUtf16(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD") << "a lone surrogate";
}
