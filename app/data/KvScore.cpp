// The scoring rule, the reading of typed performances and the loading of standards rows.
#include "app/data/KvScore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/data/KvCommon.h"
#include "app/data/KvConst.h"
#include "app/data/KvStatements.h"
#include "rtl/Arith.h"
#include "rtl/Convert.h"

namespace {

// A value in thousandths, rounded half to even on the exact product of the stored double and
// 1000, as the 32-bit integer the rule compares. The product rounded to a double can land on a
// half that the exact product lies just above or below (7.1005 × 1000 is 7100.50000000000026):
// its rounding error, exact through fma, settles such a tie. Values beyond the range saturate,
// which keeps every comparison with a value inside it right.
int32_t Thousandths(double Value) {
  const double product = Value * 1000;
  // 2147483648.0 is 2^31, the first product past the int32 maximum.
  if (product >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  if (product <= -2147483649.0) return std::numeric_limits<int32_t>::min();
  int64_t nearest = Round(product);
  // Worked example: the product is the double 7100.5. Round gives the even 7100, so rest is 0.5.
  // The exact error is positive, so nearest becomes 7101.
  const double error = std::fma(Value, 1000, -product);
  const double rest = product - static_cast<double>(nearest);
  if (rest == 0.5 && error > 0) ++nearest;
  if (rest == -0.5 && error < 0) --nearest;
  // Catches products the lower guard lets through, for example -2147483648.7, which rounds to
  // -2147483649.
  return static_cast<int32_t>(std::clamp<int64_t>(nearest, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

template <class Reaches>
int ScoreBy(double Achieve, const TStandardThresholds& Thresholds, Reaches reaches) {
  // A NaN performance scores 0 here, since it would pass both range guards of Thousandths.
  if (std::isnan(Achieve)) return 0;
  const int32_t p = Thousandths(Achieve);
  int score = 0;
  for (int i = 0; i < ScoreLevelCount; ++i) {
    const double threshold = Thresholds[size_t(i)];
    // This test also skips NaN thresholds, besides 0 and the -1 that ClearStandards writes.
    if (!(threshold > 0.0)) continue;
    // A later level reached overwrites an earlier one. With thresholds 10 at level 1 and 12 at
    // level 2, a count of 12 gives 10.
    if (reaches(p, Thousandths(threshold))) score = ScoreLevels[size_t(i)];
  }
  return score;
}

bool IsInteger(const String& Text) {
  int value = 0;
  return TryStrToInt(Text, value);
}

}  // namespace

String StarndFieldName(int LevelIndex) { return "Fd_Fen" + FormatFloat("00", ScoreLevels.at(size_t(LevelIndex))); }

bool IsTimeUnit(const String& Unit) { return Unit == "秒"; }

int ScoreTimeItem(double Achieve, const TStandardThresholds& Thresholds) {
  // Lower is better for a time. For example, 13.4 s against a threshold of 13.5 s compares 13400
  // <= 13500, so that level is reached.
  return ScoreBy(Achieve, Thresholds, [](int32_t p, int32_t q) { return p <= q; });
}

int ScoreCountItem(double Achieve, const TStandardThresholds& Thresholds) {
  return ScoreBy(Achieve, Thresholds, [](int32_t p, int32_t q) { return p >= q; });
}

int ScoreItem(double Achieve, const TStandardThresholds& Thresholds, const String& Unit) {
  return IsTimeUnit(Unit) ? ScoreTimeItem(Achieve, Thresholds) : ScoreCountItem(Achieve, Thresholds);
}

bool IsAchieveTextValid(const TAchieveEdits& Edits) {
  if (Edits.NumericVisible) {
    double value = 0;
    if (!TryStrToFloat(Edits.Numeric, value)) return false;
  } else if ((!Edits.Minute.empty() && !IsInteger(Edits.Minute)) || !IsInteger(Edits.Second) ||
             !IsInteger(Edits.Million)) {
    return false;
  }
  return AchieveInRange(ReadAchieveFromEdits(Edits));
}

bool SecondsOverMinute(const String& Seconds) {
  int64_t seconds = 0;
  // Read as a 64-bit number, so a long digit string still counts as 60 or more rather than
  // failing.
  return TryStrToInt64(Seconds, seconds) && seconds >= 60;
}

bool SecondsOverMinute(const TAchieveEdits& Edits) { return !Edits.NumericVisible && SecondsOverMinute(Edits.Second); }

double ReadAchieveFromEdits(const TAchieveEdits& Edits) {
  try {
    if (Edits.NumericVisible) return StrToFloat(Edits.Numeric);
    double value = 0;
    // Multiplying by 60.0 works in double, so a large minute count does not overflow an int.
    if (!Edits.Minute.empty()) value += StrToInt(Edits.Minute) * 60.0;
    if (!Edits.Second.empty()) value += StrToInt(Edits.Second);
    if (!Edits.Million.empty()) value += StrToFloat("0." + Edits.Million);
    return value;
  } catch (const EConvertError&) {
    return InvalidAchieve;
  }
}

bool LoadStandardRow(TADOQuery* Query, TStandardFamily Family, const String& Grade, const String& Sex,
                     const String& ProgID, TStandardThresholds& Thresholds) {
  Query->Close();
  Query->SQL()->SetText(StandardRowSql(FamilyName(Family)));
  // Parameters are bound by position. The order Grade, Sex, ProgID follows :AGrade, :ASex,
  // :AProgID in StandardRowSql.
  Query->Parameters()[0].SetValue(Grade);
  Query->Parameters()[1].SetValue(Sex);
  Query->Parameters()[2].SetValue(ProgID);
  Query->Open();
  if (Query->IsEmpty()) return false;
  for (int i = 0; i < ScoreLevelCount; ++i) Thresholds[size_t(i)] = Query->FieldByName(StarndFieldName(i))->AsFloat();
  return true;
}

void TStandardSet::ClearStandards() {
  // -1 can never be reached, since ScoreBy skips every threshold of 0 or less.
  for (TStandardThresholds& thresholds : FThresholds) thresholds.fill(-1);
}

void TStandardSet::LoadSexStandard(TADOQuery* Query, TStandardFamily Family, const String& Grade,
                                   const String& ProgID, const String& Sex) {
  const size_t index = SexIndex(Sex);
  // Each sex has its own slot, so both must be loaded separately. Loading one sex never touches
  // the other's flag.
  FLoaded[index] = LoadStandardRow(Query, Family, Grade, Sex, ProgID, FThresholds[index]);
}

int TStandardSet::CalcItemScore(double Achieve, const String& Sex, const String& Unit) const {
  return ScoreItem(Achieve, Thresholds(Sex), Unit);
}

// Only an exact match with SexNames[0] takes slot 0; every other text, empty included, takes slot
// 1.
size_t TStandardSet::SexIndex(const String& Sex) { return Sex == SexNames[0] ? 0 : 1; }
