// Variant storage and conversions (see Variant.h); arithmetic and comparison are in VariantOps.cpp.
#include "rtl/Variant.h"

#include <cmath>
#include <new>

#include "rtl/Arith.h"
#include "rtl/Convert.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"

namespace {

// Names the type codes only for the cast messages; a code outside the listed ones reads as
// Unknown.
const char* TypeName(TVarType type) {
  switch (type) {
    case varEmpty: return "Empty";
    case varNull: return "Null";
    case varBoolean: return "Boolean";
    case varInteger: return "Integer";
    case varInt64: return "Int64";
    case varDouble: return "Double";
    case varCurrency: return "Currency";
    case varDate: return "Date";
    case varString: return "String";
  }
  return "Unknown";
}

[[noreturn]] void CastError(TVarType from, TVarType to) {
  throw EVariantError(String("无法将类型为 (") + TypeName(from) + ") 的变体转换为类型 (" + TypeName(to) + ")");
}

[[noreturn]] void OverflowError() { throw EVariantError("变体值溢出"); }

constexpr int64_t kUnitsPerCurrency = 10000;

// Ten-thousandths as text: whole part, then the decimals without trailing zeros.
String CurrencyText(int64_t units, const TFormatSettings& fs) {
  const bool negative = units < 0;
  // The magnitude is taken in unsigned arithmetic so that INT64_MIN negates without signed
  // overflow.
  const uint64_t magnitude = negative ? 0 - uint64_t(units) : uint64_t(units);
  String text = std::to_string(magnitude / kUnitsPerCurrency);
  if (negative) text.insert(text.begin(), '-');
  // Adding 10000 before dropping the first digit pads the fraction to four places: units -5 give
  // magnitude 5, "10005" becomes "0005", and the text is "-0.0005"; 12050 gives "2050", trimmed to
  // "205", so "1.205" with a point separator.
  String decimals = std::to_string(magnitude % kUnitsPerCurrency + kUnitsPerCurrency).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  // A whole amount such as 30000 trims to no decimals and prints as "3" with no separator.
  if (!decimals.empty()) text += fs.DecimalSeparator + decimals;
  return text;
}

// A double rounded to an integer, halves to even; EVariantError when it does not fit 64 bits.
int64_t RoundedInt64(double value) {
  try {
    // An EInvalidOp from Round, a value that does not fit, is reported as a variant overflow
    // instead.
    return Round(value);
  } catch (const EInvalidOp&) {
    OverflowError();
  }
}

}  // namespace

Variant Variant::FromCurrency(double value) {
  // nearbyint follows the current rounding mode, halves to even by default: 1.23456 becomes
  // 12345.6 and then 12346 units. The bound stays below INT64_MAX so the cast is defined, and the
  // negated test also rejects NaN.
  const double units = std::nearbyint(value * double(kUnitsPerCurrency));
  if (!(std::fabs(units) < 9.2e18)) OverflowError();
  return FromCurrencyUnits(int64_t(units));
}

Variant Variant::FromCurrencyUnits(int64_t tenThousandths) noexcept {
  Variant v(tenThousandths);
  v.FType = varCurrency;
  return v;
}

Variant& Variant::operator=(const Variant& other) {
  if (this != &other) {
    // Two strings assign directly, letting the target's buffer be reused; every other pairing goes
    // through a full copy.
    if (FType == varString && other.FType == varString) {
      FString = other.FString;
    } else {
      Variant copy(other);  // a throwing string copy leaves this value untouched
      DestroyString();
      MoveFrom(std::move(copy));
    }
  }
  return *this;
}

String Variant::AsString(const TFormatSettings& fs) const {
  switch (FType) {
    case varEmpty: return {};
    case varBoolean: return FBoolean ? "True" : "False";
    case varInteger: return IntToStr(FInteger);
    case varInt64: return IntToStr(FInt64);
    case varDouble: return FloatToStr(FDouble, fs);
    case varCurrency: return CurrencyText(FInt64, fs);
    case varDate: return DateTimeToStr(FDouble, fs);
    case varString: return FString;
    case varNull: break;
  }
  // Null reaches here through its break, as would a type code outside the switch.
  CastError(FType, varString);
}

int64_t Variant::AsInt64(const TFormatSettings& fs) const {
  switch (FType) {
    case varEmpty: return 0;
    case varBoolean: return FBoolean ? 1 : 0;
    case varInteger: return FInteger;
    case varInt64: return FInt64;
    case varDouble:
    case varDate: return RoundedInt64(FDouble);
    case varCurrency: {
      // Exact rounding of the fixed-point value, halves to even.
      const int64_t whole = FInt64 / kUnitsPerCurrency, rest = FInt64 % kUnitsPerCurrency;
      const int64_t twice = 2 * (rest < 0 ? -rest : rest);
      const bool up = twice > kUnitsPerCurrency || (twice == kUnitsPerCurrency && whole % 2 != 0);
      return up ? whole + (rest < 0 ? -1 : 1) : whole;
    }
    case varString: {
      int64_t value = 0;
      // Integer text is tried first so a large Int64 keeps all its digits; only otherwise is the
      // text read as a float and rounded.
      if (TryStrToInt64(FString, value)) return value;
      double number = 0;
      if (TryStrToFloat(FString, number, fs)) return RoundedInt64(number);
      break;
    }
    case varNull: break;
  }
  CastError(FType, varInt64);
}

int Variant::AsInteger(const TFormatSettings& fs) const {
  const int64_t value = AsInt64(fs);
  // The range is checked on the 64-bit value so that, for example, 3000000000 raises overflow
  // instead of wrapping.
  if (value < INT32_MIN || value > INT32_MAX) OverflowError();
  return int(value);
}

double Variant::AsDouble(const TFormatSettings& fs) const {
  switch (FType) {
    case varEmpty: return 0;
    case varBoolean: return FBoolean ? 1 : 0;
    case varInteger: return FInteger;
    case varInt64: return double(FInt64);
    case varDouble:
    case varDate: return FDouble;
    case varCurrency: return double(FInt64) / kUnitsPerCurrency;
    case varString: {
      double value = 0;
      if (TryStrToFloat(FString, value, fs)) return value;
      break;
    }
    case varNull: break;
  }
  CastError(FType, varDouble);
}

bool Variant::AsBoolean(const TFormatSettings& fs) const {
  switch (FType) {
    case varEmpty: return false;
    case varBoolean: return FBoolean;
    case varInteger: return FInteger != 0;
    case varInt64:
    case varCurrency: return FInt64 != 0;
    case varDouble:
    case varDate: return FDouble != 0;
    case varString: {
      bool value = false;
      if (TryStrToBool(FString, value, fs)) return value;
      break;
    }
    case varNull: break;
  }
  CastError(FType, varBoolean);
}

TDateTime Variant::AsDateTime(const TFormatSettings& fs) const {
  if (FType == varString) {
    // A text of a number past the calendar's years is no date, as one of no number is not.
    TDateTime value = 0;
    // Either a date text or a plain day count is accepted, but both must also pass
    // DateTimeInRange.
    if ((TryStrToDateTime(FString, value, fs) || TryStrToFloat(FString, value, fs)) && DateTimeInRange(value)) return value;
    CastError(FType, varDate);
  }
  // Other kinds go through AsDouble: Empty is day 0, a Boolean 0 or 1, Currency its decimal value.
  if (FType == varNull) CastError(FType, varDate);
  return AsDouble(fs);
}

double Variant::AsCurrency(const TFormatSettings& fs) const { return double(AsCurrencyUnits(fs)) / kUnitsPerCurrency; }

int64_t Variant::AsCurrencyUnits(const TFormatSettings& fs) const {
  if (FType == varCurrency) return FInt64;
  // Ordinal kinds scale exactly without a round trip through double; the bound check keeps the
  // product inside int64, so 5 becomes 50000 but anything above INT64_MAX / 10000 overflows.
  if (FType == varInteger || FType == varInt64 || FType == varBoolean || FType == varEmpty) {
    const int64_t value = AsInt64(fs);
    if (value > INT64_MAX / kUnitsPerCurrency || value < INT64_MIN / kUnitsPerCurrency) OverflowError();
    return value * kUnitsPerCurrency;
  }
  try {
    // Double, Date, Null and String go through double and FromCurrency's rounding and range check.
    return FromCurrency(AsDouble(fs)).FInt64;
  } catch (const EVariantError&) {
    // For Null and String any failure, an unreadable text or an overflowing one, is reported as a
    // cast to Currency; a Double or Date that overflows keeps the overflow error.
    if (FType == varNull || FType == varString) CastError(FType, varCurrency);
    throw;
  }
}

const String& Variant::StringValue() const noexcept {
  // A function-local static, so the returned reference stays valid for values that hold no string.
  static const String empty;
  return FType == varString ? FString : empty;
}

bool VarIsStr(const Variant& v) noexcept { return v.VarType() == varString; }

bool VarIsOrdinal(const Variant& v) noexcept {
  return v.VarType() == varBoolean || v.VarType() == varInteger || v.VarType() == varInt64;
}

bool VarIsFloat(const Variant& v) noexcept { return v.VarType() == varDouble || v.VarType() == varCurrency; }

bool VarIsNumeric(const Variant& v) noexcept { return VarIsOrdinal(v) || VarIsFloat(v); }

String VarToStr(const Variant& v, const TFormatSettings& fs) { return v.IsNull() ? String() : v.AsString(fs); }

Variant VarAsType(const Variant& v, TVarType type, const TFormatSettings& fs) {
  // A value already of the type, or Empty for any target, comes back as an unchanged copy.
  if (v.VarType() == type || v.IsEmpty()) return v;
  switch (type) {
    case varBoolean: return v.AsBoolean(fs);
    case varInteger: return v.AsInteger(fs);
    case varInt64: return v.AsInt64(fs);
    case varDouble: return v.AsDouble(fs);
    // Currency goes through integer units so an existing fixed-point or integer value is not
    // rounded through double.
    case varCurrency: return Variant::FromCurrencyUnits(v.AsCurrencyUnits(fs));
    case varDate: return Variant::FromDateTime(v.AsDateTime(fs));
    case varString: return v.AsString(fs);
    case varEmpty: return Variant();
    case varNull: return Variant::Null();
  }
  // Only a type code outside the enumerators reaches this.
  CastError(v.VarType(), type);
}
