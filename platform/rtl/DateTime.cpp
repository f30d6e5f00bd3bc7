// Calendar arithmetic of TDateTime and the clock (see DateTime.h). Formatting is in
// DateTimeFormat.cpp, parsing in DateTimeParse.cpp.
#include "rtl/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "rtl/Convert.h"
#include "rtl/DateTimeParts_p.h"
#include "rtl/Exceptions.h"

namespace {

// Milliseconds in a day; SplitDateTime and TryEncodeTime use it to convert between a day fraction
// and whole milliseconds.
constexpr int64_t kMSecsPerDay = 86400000;
// The TDateTime day number of 1970-01-01. Adding it turns the day counts of DaysFromCivil into
// TDateTime days, and subtracting it turns them back.
constexpr int64_t kUnixEpoch = 25569;  // 1970-01-01

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, and back.
int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so that a leap day falls at the end of its year; January and
  // February therefore belong to the year before. For 1970-01-01: y = 1969, era = 4, yearOfEra =
  // 369, dayOfYear = 306, dayOfEra = 135080, and 4 * 146097 + 135080 - 719468 = 0.
  const int64_t y = year - (month <= 2 ? 1 : 0);
  // Floor division for negative years, so that yearOfEra stays within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  // Months from March are numbered 0 to 11, and (153 * m + 2) / 5 is the number of days before
  // month m: 31 for April (m = 1).
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years. For example, 0 gives era 4,
// dayOfEra 135080, yearOfEra 369, dayOfYear 306 and mp 10, and so 1970-01-01.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // The subtracted and added quotients take out the leap days, so that a single division by 365
  // yields the year within the era.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
  month = int(mp < 10 ? mp + 3 : mp - 9);
  // January and February (month 1 and 2) belong to the next calendar year.
  year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// A function-local static, created on first use and shared by Now and SetClockSource.
TClockSource& ClockSource() {
  static TClockSource source;
  return source;
}

// The date and time fields come from the local time zone, and the milliseconds come from the same
// instant.
TDateTime SystemNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const int msec = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  // std::min caps a leap second (tm_sec 60) at 59, which keeps EncodeTime from raising.
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), msec);
}

}  // namespace

TDateTimeParts SplitDateTime(TDateTime value) {
  // The range check also rejects NaN and keeps the product below within int64.
  if (!DateTimeInRange(value))
    throw EConvertError("日期时间值 " + FloatToStr(value) + " 超出有效范围");
  // Rounding to whole milliseconds before splitting keeps floating-point error in the fraction
  // from losing a millisecond.
  const int64_t msecs = int64_t(std::nearbyint(value * double(kMSecsPerDay)));
  TDateTimeParts parts;
  const int64_t dayNumber = msecs / kMSecsPerDay;  // toward zero: a negative value keeps its time
  CivilFromDays(dayNumber - kUnixEpoch, parts.Year, parts.Month, parts.Day);
  // std::llabs reads a negative value's fraction as a positive time. For -1.25, msecs is
  // -108000000, dayNumber is -1 and rest is 21600000, which is 06:00 on 1899-12-29.
  int64_t rest = std::llabs(msecs) % kMSecsPerDay;
  parts.Msec = int(rest % 1000), rest /= 1000;
  parts.Sec = int(rest % 60), rest /= 60;
  parts.Min = int(rest % 60);
  parts.Hour = int(rest / 60);
  // 0001-01-01 is a Monday; 1 = Sunday.
  parts.DayOfWeek = int((dayNumber + 693594) % 7) + 1;
  // For the day of week: dayNumber 0 gives 693594 % 7 + 1 = 7, Saturday. The range check keeps the
  // sum positive, so the remainder is never negative.
  return parts;
}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInAMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  // A bad month makes DaysInAMonth answer 0, so the check day > 0 fails; no separate month check
  // is needed.
  if (year < 1 || year > 9999 || day < 1 || day > DaysInAMonth(year, month)) return false;
  date = double(DaysFromCivil(year, month, day) + kUnixEpoch);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime date = 0;
  if (!TryEncodeDate(year, month, day, date)) throw EConvertError("日期参数无效");
  return date;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& time) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999) return false;
  // The largest sum, 23:59:59.999, is 86399999 ms, which fits in an int.
  time = double(((hour * 60 + min) * 60 + sec) * 1000 + msec) / double(kMSecsPerDay);
  return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  TDateTime time = 0;
  if (!TryEncodeTime(hour, min, sec, msec, time)) throw EConvertError("时间参数无效");
  return time;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) {
  const TDateTimeParts parts = SplitDateTime(date);
  year = parts.Year, month = parts.Month, day = parts.Day;
}

void DecodeTime(TDateTime time, int& hour, int& min, int& sec, int& msec) {
  const TDateTimeParts parts = SplitDateTime(time);
  hour = parts.Hour, min = parts.Min, sec = parts.Sec, msec = parts.Msec;
}

int DayOfWeek(TDateTime date) { return SplitDateTime(date).DayOfWeek; }

// An empty std::function tests false, which is how an empty source falls back to SystemNow.
TDateTime Now() { return ClockSource() ? ClockSource()() : SystemNow(); }

TDateTime Date() { return std::trunc(Now()); }

TDateTime Time() {
  // From the fields rather than the fraction, which carries the date's rounding error.
  const TDateTimeParts parts = SplitDateTime(Now());
  // Encoding the decoded fields again gives a fraction with no date part.
  return EncodeTime(parts.Hour, parts.Min, parts.Sec, parts.Msec);
}

TClockSource SetClockSource(TClockSource source) {
  // The caller receives the old source and can reinstall it later.
  TClockSource previous = std::move(ClockSource());
  ClockSource() = std::move(source);
  return previous;
}

String DateToStr(TDateTime date, const TFormatSettings& fs) { return FormatDateTime("ddddd", date, fs); }

String TimeToStr(TDateTime time, const TFormatSettings& fs) { return FormatDateTime("tt", time, fs); }

String DateTimeToStr(TDateTime value, const TFormatSettings& fs) { return FormatDateTime("c", value, fs); }
