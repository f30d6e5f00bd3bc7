// Variant: kinds and copies, conversions with their errors, arithmetic and comparison across
// kinds, and the evaluator's examples that stand on them.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>

#include "rtl/Exceptions.h"
#include "rtl/Variant.h"

// Shows a Variant in failure messages as its kind and text.
void PrintTo(const Variant& v, std::ostream* os) {
  *os << "Variant(type " << v.VarType() << ", " << (v.IsNull() ? String("Null") : v.AsString()) << ")";
}

namespace {

// A shared Null. Later tests keep it apart from the default Empty Variant().
const Variant kNull = Variant::Null();
// Its day number is 38053, as the date conversions below assert.
const TDateTime kMarch7 = EncodeDate(2004, 3, 7);

}  // namespace

TEST(Variant, KindsAndTypeCodes) {
  EXPECT_EQ(Variant().VarType(), varEmpty);
  EXPECT_EQ(kNull.VarType(), varNull);
  EXPECT_EQ(Variant(true).VarType(), varBoolean);
  EXPECT_EQ(Variant(short(3)).VarType(), varInteger);
  EXPECT_EQ(Variant(3).VarType(), varInteger);
  // An unsigned int is kept as varInt64, where any of its values fits. A short is kept as
  // varInteger.
  EXPECT_EQ(Variant(3u).VarType(), varInt64);
  EXPECT_EQ(Variant(int64_t(3)).VarType(), varInt64);
  EXPECT_EQ(Variant(2.5).VarType(), varDouble);
  EXPECT_EQ(Variant::FromCurrency(2.5).VarType(), varCurrency);
  EXPECT_EQ(Variant::FromDateTime(kMarch7).VarType(), varDate);
  EXPECT_EQ(Variant("x").VarType(), varString);
  EXPECT_EQ(int(varString), 0x100);
  // Booleans and currency count as numeric. Dates, numeric text and Null do not.
  EXPECT_TRUE(VarIsNumeric(Variant(true)) && VarIsNumeric(Variant::FromCurrency(1)) && VarIsNumeric(2.5));
  EXPECT_FALSE(VarIsNumeric(Variant::FromDateTime(1)) || VarIsNumeric("1") || VarIsNumeric(kNull));
  EXPECT_TRUE(VarIsOrdinal(int64_t(1)) && VarIsFloat(Variant::FromCurrency(1)) && VarIsStr(""));
  // FromCurrencyUnits counts ten-thousandths, so 12345 units is 1.2345.
  EXPECT_EQ(Variant::FromCurrencyUnits(12345).AsCurrency(), 1.2345);
}

TEST(Variant, CopiesAndMovesKeepValuesAndOwnNoSharedText) {
  Variant a = String(100, 'x');
  Variant b = a;
  // Reassigning a must leave b's text intact. Copies hold text of their own, as the heading says.
  a = 5;
  EXPECT_EQ(b.AsString(), String(100, 'x'));
  EXPECT_EQ(a.AsInteger(), 5);
  Variant c = std::move(b);
  EXPECT_EQ(c.StringValue().size(), 100u);
  b = c;
  c = 2.5;
  c = b;
  b = Variant::FromDateTime(kMarch7);
  EXPECT_EQ(c.StringValue().size(), 100u);
  EXPECT_EQ(b.AsDateTime(), kMarch7);
  const Variant& self = c;
  // Assigning c to itself must not release the text before copying it.
  c = self;  // self-assignment keeps the text
  EXPECT_EQ(c.StringValue().size(), 100u);
  a = std::move(c);
  EXPECT_EQ(a.StringValue().size(), 100u);
}

TEST(Variant, TextOfEachKind) {
  struct Case { Variant value; const char* expected; };
  // 0.1 + 0.2 must print as "0.3", not with every binary digit. Currency prints up to four
  // decimals, even at INT64_MIN units. A date with no time part prints the date alone, and half a
  // day adds "12:00:00".
  const Case cases[] = {
      {Variant(), ""},
      {true, "True"},
      {false, "False"},
      {-12, "-12"},
      {int64_t(1) << 40, "1099511627776"},
      {0.1 + 0.2, "0.3"},
      {Variant::FromCurrency(-1.5), "-1.5"},
      {Variant::FromCurrencyUnits(INT64_MIN), "-922337203685477.5808"},
      {Variant::FromDateTime(kMarch7), "2004-3-7"},
      {Variant::FromDateTime(kMarch7 + 0.5), "2004-3-7 12:00:00"},
      {"高一", "高一"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.AsString(), c.expected) << c.expected;
  // VarToStr turns Null into "", while AsString on Null throws.
  EXPECT_EQ(VarToStr(kNull), "");
  EXPECT_THROW(kNull.AsString(), EVariantError);
}

TEST(Variant, NumberConversionsRoundHalvesToEvenAndRefuseText) {
  // Halves round to even: 2.5 becomes 2 and 3.5 becomes 4. Currency -3.5 becomes -4 the same way.
  // Text is trimmed before it is parsed, so " 3.7 " gives 4.
  EXPECT_EQ(Variant(2.5).AsInteger(), 2);
  EXPECT_EQ(Variant(3.5).AsInteger(), 4);
  EXPECT_EQ(Variant("12").AsInteger(), 12);
  EXPECT_EQ(Variant(" 3.7 ").AsInteger(), 4);
  EXPECT_EQ(Variant(true).AsInteger(), 1);
  EXPECT_EQ(Variant::FromCurrency(2.5).AsInteger(), 2);
  EXPECT_EQ(Variant::FromCurrency(-3.5).AsInteger(), -4);
  EXPECT_EQ(Variant().AsInteger(), 0);
  EXPECT_DOUBLE_EQ(Variant("1.5").AsDouble(), 1.5);
  EXPECT_DOUBLE_EQ(Variant(false).AsDouble(), 0);
  // Non-numeric or empty text, Null, NaN and values outside the int range, such as 3e9 or 2^40,
  // all throw instead of being cut down.
  for (const Variant& bad : {Variant("abc"), Variant(""), kNull, Variant(3e9), Variant(int64_t(1) << 40), Variant(NAN)})
    EXPECT_THROW(bad.AsInteger(), EVariantError) << VarToStr(bad);
  // By default the decimal separator is '.', so "1,5" is refused. With comma settings, parsing and
  // formatting both use ','. "2,5" is 2.5, which rounds to even as 2.
  EXPECT_THROW(Variant("1,5").AsDouble(), EVariantError);
  TFormatSettings comma;
  comma.DecimalSeparator = ',';
  EXPECT_DOUBLE_EQ(Variant("1,5").AsDouble(comma), 1.5);
  EXPECT_EQ(Variant("2,5").AsInteger(comma), 2);
  EXPECT_EQ(Variant(2.5).AsString(comma), "2,5");
  EXPECT_THROW(kNull.AsDouble(), EVariantError);
}

TEST(Variant, BooleanAndDateConversions) {
  EXPECT_TRUE(Variant("true").AsBoolean());
  EXPECT_FALSE(Variant("False").AsBoolean());
  // Numeric text counts by its value, so "0" is false. Any nonzero number, such as 0.5, is true,
  // and Empty is false.
  EXPECT_FALSE(Variant("0").AsBoolean());
  EXPECT_TRUE(Variant(0.5).AsBoolean());
  EXPECT_FALSE(Variant().AsBoolean());
  EXPECT_THROW(Variant("yes").AsBoolean(), EVariantError);
  EXPECT_EQ(Variant("2004-3-7").AsDateTime(), kMarch7);
  EXPECT_DOUBLE_EQ(Variant("2004-3-7 12:00").AsDateTime(), kMarch7 + 0.5);
  // A time alone is a fraction of a day: 18:00 is 18/24 = 0.75.
  EXPECT_DOUBLE_EQ(Variant("18:00").AsDateTime(), 0.75);
  EXPECT_EQ(Variant("38053").AsDateTime(), kMarch7);
  EXPECT_EQ(Variant(38053).AsDateTime(), kMarch7);
  // An impossible calendar date such as February 30 is refused, not rolled over into March.
  EXPECT_THROW(Variant("2004-2-30").AsDateTime(), EVariantError);
  EXPECT_THROW(kNull.AsDateTime(), EVariantError);
}

TEST(Variant, VarAsTypeConvertsBetweenKinds) {
  const Variant zero = VarAsType(0, varCurrency);
  EXPECT_EQ(zero.VarType(), varCurrency);
  EXPECT_EQ(zero.AsCurrencyUnits(), 0);
  EXPECT_EQ(VarAsType("12", varInteger).VarType(), varInteger);
  EXPECT_EQ(VarAsType(12, varString).StringValue(), "12");
  EXPECT_EQ(VarAsType("2004-3-7", varDate).AsDouble(), kMarch7);
  // Converting Empty to varString leaves it Empty. Null can become varNull but not varInteger.
  EXPECT_EQ(VarAsType(Variant(), varString).VarType(), varEmpty);
  EXPECT_EQ(VarAsType(kNull, varNull).VarType(), varNull);
  EXPECT_THROW(VarAsType(kNull, varInteger), EVariantError);
  EXPECT_THROW(VarAsType("x", varDouble), EVariantError);
}

TEST(Variant, ArithmeticAcrossKinds) {
  struct Case { Variant result; Variant expected; TVarType type; };
  const Variant date = Variant::FromDateTime(kMarch7);
  // Integer plus integer stays varInteger. Text mixed with a number gives varDouble, on either
  // side. Empty acts as 0 beside numbers and as "" beside text. Overflow widens: INT_MAX + 1
  // becomes varInt64, and INT64_MAX + 1 becomes varDouble. Currency times currency stays currency
  // and rounds to four places, so 0.0001 * 0.5 gives 0. Currency plus a double gives varDouble. A
  // date plus or minus a number stays a date, while a date minus a date is a varDouble count of
  // days. Division always gives varDouble.
  const Case cases[] = {
      {Variant(1) + 2, 3, varInteger},
      {Variant(1) + 2.5, 3.5, varDouble},
      {Variant("a") + "b", "ab", varString},
      {Variant("12") + 1, 13, varDouble},
      {Variant(1) + "12", 13, varDouble},
      {Variant(true) + true, 2, varInteger},
      {Variant() + 1, 1, varInteger},
      {Variant() + "x", "x", varString},
      {Variant() + Variant(), 0, varInteger},
      {Variant(INT_MAX) + 1, int64_t(INT_MAX) + 1, varInt64},
      {Variant(INT64_MAX) + 1, 9223372036854775808.0, varDouble},
      {Variant(INT_MIN) * -1, int64_t(2147483648), varInt64},
      {Variant::FromCurrency(1.25) + 2, Variant::FromCurrency(3.25), varCurrency},
      {Variant::FromCurrency(1.5) * Variant::FromCurrency(1.5), Variant::FromCurrency(2.25), varCurrency},
      {Variant::FromCurrency(0.0001) * Variant::FromCurrency(0.5), Variant::FromCurrency(0), varCurrency},
      {Variant::FromCurrency(1.25) * 4, Variant::FromCurrency(5), varCurrency},
      {Variant::FromCurrency(1.25) + 0.5, 1.75, varDouble},
      {date + 1, Variant::FromDateTime(kMarch7 + 1), varDate},
      {1 + date, Variant::FromDateTime(kMarch7 + 1), varDate},
      {date - 0.5, Variant::FromDateTime(kMarch7 - 0.5), varDate},
      {date - Variant::FromDateTime(kMarch7 - 7), 7, varDouble},
      {Variant(7) - 3, 4, varInteger},
      {Variant(3) * 4, 12, varInteger},
      {Variant(5) / 2, 2.5, varDouble},
      {Variant(6) / 3, 2, varDouble},
      {Variant("7") / "2", 3.5, varDouble},
      {VarIntDiv(7, 2), 3, varInteger},
      {VarIntDiv(-7, 2), -3, varInteger},
      {VarIntDiv(int64_t(7), 2), 3, varInt64},
      {VarMod(7, 3), 1, varInteger},
      {VarMod(-7, 3), -1, varInteger},
      {VarMod(7.5, 2), 0, varInteger},  // 7.5 becomes 8 before the remainder
      {VarMod(6.5, 4), 2, varInteger},  // 6.5 becomes 6
      {VarMod("10", "4"), 2, varInteger},
      {VarMod(INT64_MIN, -1), 0, varInt64},
      {VarIntDiv(INT64_MIN, -1), 9223372036854775808.0, varDouble},
      {-Variant(2), -2, varInteger},
      {-Variant(INT_MIN), int64_t(2147483648), varInt64},
      {-Variant("3"), -3, varDouble},
      {-Variant(true), -1, varInteger},
      {-Variant(), 0, varInteger},
      {-Variant::FromCurrency(1.5), Variant::FromCurrency(-1.5), varCurrency},
      {-date, Variant::FromDateTime(-kMarch7), varDate},
      {VarNot(true), false, varBoolean},
      {VarNot(0), -1, varInteger},
      {VarNot(5), -6, varInteger},
      {VarNot("False"), true, varBoolean},
      {VarNot(2.4), -3, varInteger},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result.VarType(), c.type) << VarToStr(c.expected);
    // VarSameValue compares by value, so the kind is checked separately on the line above.
    EXPECT_TRUE(VarSameValue(c.result, c.expected)) << VarToStr(c.result) << " vs " << VarToStr(c.expected);
  }
}

TEST(Variant, NullPropagatesThroughArithmetic) {
  // Null absorbs every operator. Even a zero divisor or text concatenation gives Null instead of
  // throwing.
  for (const Variant& v : {kNull + 1, Variant(1) - kNull, kNull * kNull, kNull / 0, VarMod(kNull, 0),
                           VarIntDiv(1, kNull), -kNull, VarNot(kNull), kNull + "x"})
    EXPECT_TRUE(v.IsNull());
}

TEST(Variant, ArithmeticErrors) {
  EXPECT_THROW(Variant("abc") + 1, EVariantError);
  EXPECT_THROW(Variant(1) * "x", EVariantError);
  // A divisor that converts to zero, whether text "0", Empty or 0.4 rounded for VarIntDiv, raises
  // EDivByZero, not EVariantError.
  EXPECT_THROW(Variant(5) / 0, EDivByZero);
  EXPECT_THROW(Variant(5) / "0", EDivByZero);
  EXPECT_THROW(Variant(0.0) / Variant(), EDivByZero);
  EXPECT_THROW(VarMod(7, 0), EDivByZero);
  EXPECT_THROW(VarIntDiv(7, 0.4), EDivByZero);  // 0.4 becomes 0
  EXPECT_THROW(-Variant("x"), EVariantError);
}

TEST(Variant, ComparisonsAcrossKinds) {
  struct Case { Variant a, b; TVariantRelationship expected; };
  const Variant date = Variant::FromDateTime(kMarch7);
  // A number and numeric text compare as numbers, so "10" > 9, but two texts compare as text, so
  // "10" < "9". Text comparison is case-sensitive, and "abc" > "ABC". Null equals only Null. Empty
  // equals 0, "" and false. A 64-bit integer is compared without losing digits to double, so 2^53
  // + 1 stays above 2^53. NaN equals nothing, not even NaN.
  const Case cases[] = {
      {1, 1.0, vrEqual},
      {1, true, vrEqual},  // True is 1, so a comparison's result equals True
      {0, false, vrEqual},
      {2, true, vrGreaterThan},
      {"abc", "abd", vrLessThan},
      {"abc", "ABC", vrGreaterThan},
      {"高一(1)班", "高一(2)班", vrLessThan},
      {"10", 9, vrGreaterThan},
      {9, "10", vrLessThan},
      {"10", "9", vrLessThan},
      {"True", true, vrEqual},
      {kNull, kNull, vrEqual},
      {kNull, 1, vrNotEqual},
      {"", kNull, vrNotEqual},
      {Variant(), kNull, vrNotEqual},
      {Variant(), 0, vrEqual},
      {Variant(), "", vrEqual},
      {Variant(), false, vrEqual},
      {Variant(), -1, vrGreaterThan},
      {Variant(), Variant(), vrEqual},
      {date, "2004-3-7", vrEqual},
      {"2004-3-8", date, vrGreaterThan},
      {date, 38053, vrEqual},
      {Variant::FromCurrency(1.5), 1.5, vrEqual},
      {Variant::FromCurrency(2), 2, vrEqual},
      {Variant::FromCurrencyUnits(1), 0, vrGreaterThan},
      {int64_t(9007199254740993), 9007199254740992.0, vrGreaterThan},
      {NAN, NAN, vrNotEqual},
      {1, NAN, vrNotEqual},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VarCompareValue(c.a, c.b), c.expected) << VarToStr(c.a) << " ? " << VarToStr(c.b);
}

TEST(Variant, TheSortOrderPutsNoValueFirstThenNumbersThenText) {
  struct Case {
    Variant a, b;
    int expected;
  };
  // Null and Empty tie and sort first. Numbers come before non-numeric text. Numeric text beside a
  // number sorts as that number, so 10 follows "9" and "2" ties with 2.
  const Case cases[] = {
      {Variant::Null(), Variant(), 0},          {Variant::Null(), -5, -1},   {Variant(), "a", -1},
      {2, 10, -1},                              {"10", "9", -1},             {10, "9", 1},
      {"abc", 5, 1},                            {true, 0, 1},                {"b", "b", 0},
      {2.5, 2.5, 0},                            {"2", 2, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VarCompareOrder(c.a, c.b), c.expected) << VarToStr(c.a) << " ? " << VarToStr(c.b);
    EXPECT_EQ(VarCompareOrder(c.b, c.a), -c.expected) << "the order is antisymmetric";
  }
}

TEST(Variant, ComparisonOperatorsAndTheSafeEquality) {
  EXPECT_TRUE(Variant(3) < 3.5);
  EXPECT_TRUE(Variant(3) <= 3);
  EXPECT_TRUE(Variant("b") > "a");
  EXPECT_TRUE(Variant(4) >= 3.5);
  EXPECT_TRUE(Variant(3) != 4);
  EXPECT_TRUE(Variant("3") == 3);
  // Null is neither below nor above a value.
  EXPECT_FALSE(kNull < 1 || kNull > 1 || kNull <= 1 || kNull >= 1 || kNull == 1);
  EXPECT_TRUE(kNull <= kNull);
  // The operators throw on text that cannot be compared with the other side. VarSameValue just
  // answers false, and it also keeps "" apart from 0.
  EXPECT_THROW((void)(Variant("abc") == 1), EVariantError);
  EXPECT_THROW((void)(Variant("abc") < Variant::FromDateTime(1)), EVariantError);
  EXPECT_FALSE(VarSameValue("abc", 1));
  EXPECT_FALSE(VarSameValue("", 0));
  EXPECT_TRUE(VarSameValue("0", 0));
  EXPECT_TRUE(VarSameValue(kNull, kNull));
  EXPECT_FALSE(VarSameValue(kNull, Variant()));
}

TEST(Variant, TheReportEvaluatorsExamplesHold) {
  // OR is a sum, AND a product, comparisons give 1 or 0 and MOD a remainder.
  EXPECT_TRUE(VarSameValue(Variant(1) + 1, 2));
  EXPECT_TRUE(VarSameValue(Variant(2) * 0, 0));
  EXPECT_TRUE(VarSameValue(Variant("a") + "b", "ab"));
  EXPECT_TRUE(VarSameValue(VarMod(7, 3), 1));
  EXPECT_TRUE(VarSameValue(Variant(2) + Variant(3) * 4, 14));
  EXPECT_TRUE(VarSameValue(-(Variant(1) + 2), -3));
  const Variant comparison = Variant(Variant(7) > 5 ? 1 : 0);
  EXPECT_TRUE(comparison == true);
  // True is 1, so True * True is 1 and True + False is 1.
  EXPECT_TRUE(VarSameValue(Variant(true) * Variant(true), 1));
  EXPECT_TRUE(VarSameValue(Variant(true) + Variant(false), 1));
}
