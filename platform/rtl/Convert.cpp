// Integer and float conversion to and from text (see Convert.h); picture formats are in
// FormatFloat.cpp and Format in Format.cpp.
#include "rtl/Convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "rtl/Exceptions.h"
#include "rtl/FloatDecimal_p.h"
#include "rtl/Text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The whole text as an integer of `bits` bits. Decimal text must fit the signed range;
// hexadecimal text may use every bit and then reads as two's complement, as the original did.
bool ParseInteger(const String& s, int bits, int64_t& value) {
  // Only spaces and tabs are skipped, and only at the front; a trailing blank reaches the digit
  // loop and fails the parse, so "12 " is rejected.
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  // The sign is noted before being skipped, and a "$" or "0x" prefix may follow it, so "-$FF"
  // reads as -255.
  const bool negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16, ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16, i += 2;
  }
  // Allows one more for negatives: with 32 bits the limit is 2147483647 for positive text and
  // 2147483648 for negative text, so "-2147483648" parses.
  const uint64_t signedLimit = (uint64_t(1) << (bits - 1)) - (negative ? 0 : 1);
  // Hex text may fill every bit, for example 0xFFFFFFFF for 32 bits. The 64-bit case is spelled
  // out because shifting a uint64_t by 64 is undefined.
  const uint64_t limit = base == 16 ? (bits == 64 ? UINT64_MAX : (uint64_t(1) << bits) - 1) : signedLimit;
  uint64_t magnitude = 0;
  const size_t first = i;
  for (; i < s.size(); ++i) {
    const int digit = base == 16 ? HexValue(s[i]) : (IsDigit(s[i]) ? s[i] - '0' : -1);
    if (digit < 0) return false;
    // Checks magnitude * base + digit <= limit without overflowing. For example, with limit
    // 2147483647 and magnitude 214748364, digit 7 passes because (2147483640)/10 = 214748364,
    // while digit 8 fails because the bound is 214748363.
    if (magnitude > (limit - uint64_t(digit)) / uint64_t(base)) return false;
    magnitude = magnitude * uint64_t(base) + uint64_t(digit);
  }
  // Text with no digits, such as "", "-" or "$", is rejected.
  if (i == first) return false;
  // 32-bit hex with the top bit set becomes negative: "$FFFFFFFF" gives 0xFFFFFFFF, then int32 -1,
  // so value is -1.
  if (base == 16 && bits == 32) magnitude = uint64_t(int64_t(int32_t(uint32_t(magnitude))));
  // The negation is done in unsigned arithmetic, so a magnitude of 2^63 becomes the smallest
  // int64_t without signed overflow.
  value = int64_t(negative ? 0 - magnitude : magnitude);
  return true;
}

[[noreturn]] void InvalidInteger(const String& s) { throw EConvertError("'" + s + "' 不是有效的整数值"); }

// Digits with optional separator and exponent, rewritten with "." for std::from_chars.
bool NormalizeFloatText(const String& s, char decimalSeparator, String& out) {
  // Unlike integers, blanks are trimmed from both ends here.
  size_t i = 0, end = s.size();
  while (i < end && IsBlank(s[i])) ++i;
  while (end > i && IsBlank(s[end - 1])) --end;
  // A "+" is dropped rather than copied, because std::from_chars does not accept a leading plus
  // sign.
  if (i < end && (s[i] == '+' || s[i] == '-')) out += s[i++] == '-' ? "-" : "";
  int mantissaDigits = 0;
  for (; i < end && IsDigit(s[i]); ++i, ++mantissaDigits) out += s[i];
  if (i < end && s[i] == decimalSeparator) {
    out += '.';
    for (++i; i < end && IsDigit(s[i]); ++i, ++mantissaDigits) out += s[i];
  }
  // At least one digit is needed on either side of the separator; "." alone fails here, while ".5"
  // and "5." pass this check.
  if (mantissaDigits == 0) return false;
  if (i < end && (s[i] == 'e' || s[i] == 'E')) {
    out += 'e';
    if (++i < end && (s[i] == '+' || s[i] == '-')) out += s[i++];
    const size_t exponentStart = i;
    for (; i < end && IsDigit(s[i]); ++i) out += s[i];
    // An "e" with no exponent digits after it, as in "1e" or "1e+", is rejected.
    if (i == exponentStart) return false;
  }
  // Anything left over, such as a thousand separator, a second separator or a letter, rejects the
  // text.
  return i == end;
}

// minDigits pads with zeros: (5, 2, true) gives "+05" and (-12, 0, false) gives "-12".
String ExponentText(int exponent, int minDigits, bool plusSign) {
  String digits = std::to_string(std::abs(exponent));
  if (int(digits.size()) < minDigits) digits.insert(0, size_t(minDigits) - digits.size(), '0');
  return (exponent < 0 ? "-" : plusSign ? "+" : "") + digits;
}

// The digits as fixed text with exactly `decimals` places and, when thousandSeparator is not 0,
// thousand separators in the whole part. No sign.
String FixedText(const TFloatDecimal& d, int decimals, char decimalSeparator, char thousandSeparator) {
  String out;
  // Exponent counts the whole digits, so the value is 0.Digits × 10^Exponent; when Exponent <= 0
  // the whole part is "0".
  const int wholeDigits = d.Exponent > 0 ? d.Exponent : 0;
  if (wholeDigits == 0) out += '0';
  for (int i = 0; i < wholeDigits; ++i) {
    out += d.DigitAt(i);
    const int remaining = wholeDigits - 1 - i;
    // With 7 whole digits, separators follow i = 0 and i = 3, which gives "1,234,567".
    if (thousandSeparator && remaining > 0 && remaining % 3 == 0) out += thousandSeparator;
  }
  if (decimals > 0) out += decimalSeparator;
  for (int k = 0; k < decimals; ++k) out += d.DigitAt(d.Exponent + k);
  return out;
}

String GeneralText(double value, int precision, int expDigits, const TFormatSettings& fs) {
  const TFloatDecimal d = FloatToDecimal(value, precision);
  if (d.IsZero()) return "0";
  const String sign = d.Negative ? "-" : "";
  // Switches to scientific notation when there are more whole digits than precision, or when the
  // value is below 0.0001. For example, 0.0001 has Exponent -3 and prints fixed, while 0.00001 has
  // Exponent -4 and prints "1E-5".
  if (d.Exponent > precision || d.Exponent < -3) {
    String mantissa = sign + d.Digits[0];
    if (d.Digits.size() > 1) mantissa += fs.DecimalSeparator + d.Digits.substr(1);
    // The printed exponent is Exponent - 1 because the mantissa keeps one digit before the
    // separator: Digits "15" with Exponent 21 gives "1.5E20".
    return mantissa + 'E' + ExponentText(d.Exponent - 1, expDigits, false);
  }
  // Prints only as many places as there are digits past the whole part: Digits "125" with Exponent
  // 1 gives "1.25".
  const int decimals = std::max(0, int(d.Digits.size()) - d.Exponent);
  return sign + FixedText(d, decimals, fs.DecimalSeparator, 0);
}

String ExponentFormText(double value, int precision, int expDigits, const TFormatSettings& fs) {
  const TFloatDecimal d = FloatToDecimal(value, precision);
  // Zero never shows a minus sign.
  String out = d.Negative && !d.IsZero() ? "-" : "";
  out += d.DigitAt(0);
  // The mantissa always has precision digits and a signed exponent. For example, Digits "123",
  // Exponent 4, precision 3 and expDigits 2 give "1.23E+03"; zero gets exponent 0.
  if (precision > 1) out += fs.DecimalSeparator;
  for (int k = 1; k < precision; ++k) out += d.DigitAt(k);
  return out + 'E' + ExponentText(d.IsZero() ? 0 : d.Exponent - 1, expDigits, true);
}

// Places the amount and the currency symbol as the settings' positive or negative layout says.
String CurrencyLayout(const String& amount, bool negative, const TFormatSettings& fs) {
  // In the patterns, '$' stands for the currency symbol and '1' for the unsigned amount, and every
  // other character is copied. For example, layout 8 with amount "12.50" and symbol "kr" gives
  // "-12.50 kr".
  static const char* const positive[] = {"$1", "1$", "$ 1", "1 $"};
  static const char* const negativeForms[] = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)",  "-1$",   "1-$",   "1$-",
                                              "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
  // Layout numbers outside the tables are clamped, not rejected.
  const char* pattern = negative ? negativeForms[std::clamp(fs.NegCurrFormat, 0, 15)]
                                 : positive[std::clamp(fs.CurrencyFormat, 0, 3)];
  String out;
  for (const char* p = pattern; *p; ++p) out += *p == '$' ? fs.CurrencyString : *p == '1' ? amount : String(1, *p);
  return out;
}

}  // namespace

String IntToStr(int value) { return std::to_string(value); }

String IntToStr(int64_t value) { return std::to_string(value); }

// Going through uint32_t keeps a negative int to 8 digits: -1 gives "FFFFFFFF".
String IntToHex(int value, int digits) { return IntToHex(int64_t(uint32_t(value)), digits); }

String IntToHex(int64_t value, int digits) {
  static const char hex[] = "0123456789ABCDEF";
  String out;
  // Digits are prepended from the least significant end; zero skips the loop, hence the "0" below.
  for (uint64_t v = uint64_t(value); v != 0; v >>= 4) out.insert(out.begin(), hex[v & 0xF]);
  if (out.empty()) out += '0';
  // digits is a minimum width and never truncates: IntToHex(255, 4) gives "00FF".
  if (int(out.size()) < digits) out.insert(0, size_t(digits) - out.size(), '0');
  return out;
}

bool TryStrToInt(const String& s, int& value) {
  int64_t wide = 0;
  if (!ParseInteger(s, 32, wide)) return false;
  // ParseInteger with 32 bits keeps the result within int range, so this narrowing loses nothing.
  value = int(wide);
  return true;
}

bool TryStrToInt64(const String& s, int64_t& value) { return ParseInteger(s, 64, value); }

int StrToInt(const String& s) {
  int value = 0;
  if (!TryStrToInt(s, value)) InvalidInteger(s);
  return value;
}

int64_t StrToInt64(const String& s) {
  int64_t value = 0;
  if (!TryStrToInt64(s, value)) InvalidInteger(s);
  return value;
}

int StrToIntDef(const String& s, int defaultValue) {
  int value = 0;
  return TryStrToInt(s, value) ? value : defaultValue;
}

int64_t StrToInt64Def(const String& s, int64_t defaultValue) {
  int64_t value = 0;
  return TryStrToInt64(s, value) ? value : defaultValue;
}

bool TryStrToFloat(const String& s, double& value, const TFormatSettings& fs) {
  String text;
  if (!NormalizeFloatText(s, fs.DecimalSeparator, text)) return false;
  double parsed = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Rejects text std::from_chars cannot fully consume, and values out of double range such as
  // "1e400".
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

double StrToFloat(const String& s, const TFormatSettings& fs) {
  double value = 0;
  if (!TryStrToFloat(s, value, fs)) throw EConvertError("'" + s + "' 不是有效的浮点数值");
  return value;
}

double StrToFloatDef(const String& s, double defaultValue, const TFormatSettings& fs) {
  double value = 0;
  return TryStrToFloat(s, value, fs) ? value : defaultValue;
}

bool TryStrToBool(const String& s, bool& value, const TFormatSettings& fs) {
  const String word = Trim(s);
  // Apart from the words True and False, any number is accepted, and a nonzero number counts as
  // true: "0.0" is false and "2" is true.
  if (SameText(word, "True") || SameText(word, "False")) {
    value = SameText(word, "True");
    return true;
  }
  double number = 0;
  if (!TryStrToFloat(word, number, fs)) return false;
  value = number != 0;
  return true;
}

bool StrToBool(const String& s, const TFormatSettings& fs) {
  bool value = false;
  if (!TryStrToBool(s, value, fs)) throw EConvertError("'" + s + "' 不是有效的布尔值");
  return value;
}

String FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& fs) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  // precision is clamped to 1..17 significant digits.
  precision = std::clamp(precision, 1, 17);
  switch (format) {
    case ffGeneral: return GeneralText(value, precision, std::clamp(digits, 0, 4), fs);
    case ffExponent: return ExponentFormText(value, precision, std::clamp(digits, 0, 4), fs);
    default: break;
  }
  // Here digits means decimal places, clamped to 0..18; for the general and exponent formats
  // above, it means exponent digits, clamped to 0..4.
  digits = std::clamp(digits, 0, 18);
  TFloatDecimal d = FloatToDecimal(value, precision);
  // Values with more whole digits than precision fall back to the general format: 1e20 at
  // precision 15 gives "1E20".
  if (d.Exponent > precision) return GeneralText(value, precision, 0, fs);
  RoundToDecimals(d, digits);
  // ffFixed never gets thousand separators; the other formats that reach this line use the
  // settings' separator.
  const char thousands = format == ffFixed ? 0 : fs.ThousandSeparator;
  const String amount = FixedText(d, digits, fs.DecimalSeparator, thousands);
  // When d is zero after rounding, no minus sign is shown.
  const bool negative = d.Negative && !d.IsZero();
  if (format == ffCurrency) return CurrencyLayout(amount, negative, fs);
  return negative ? "-" + amount : amount;
}

// A whole number of at most 15 digits shows as its digits in the general format: data sets show
// many such values (counts, scores stored as REAL), which need no decimal conversion.
String FloatToStr(double value, const TFormatSettings& fs) {
  // Values whose magnitude is below 1e15 fit in int64_t, and the round-trip comparison rejects
  // fractions: 42.0 gives "42" and 42.5 goes to the general format.
  if (value > -1e15 && value < 1e15) {  // false for NaN and the infinities
    const auto whole = int64_t(value);
    if (double(whole) == value) return IntToStr(whole);
  }
  return FloatToStrF(value, ffGeneral, 15, 0, fs);
}
