// Look-ups in the constant tables that guard their index, and the school's order of grades.
#include "app/data/KvConst.h"

#include <algorithm>

#include "rtl/Convert.h"
#include "rtl/Text.h"

String RightsName(int Rights) {
  if (Rights < 0 || Rights >= static_cast<int>(RightsNames.size())) return IntToStr(Rights);
  return RightsNames[static_cast<size_t>(Rights)];
}

int GradePosition(const String& Grade) {
  const auto found = std::find(GradeNames.begin(), GradeNames.end(), Grade);
  return found == GradeNames.end() ? -1 : static_cast<int>(found - GradeNames.begin());
}

bool IsLaterGrade(const String& From, const String& To) {
  const int from = GradePosition(From), to = GradePosition(To);
  return from >= 0 && to > from;
}

namespace {

// A grade's place in the school's order: its position among the grade names, any other grade after
// them.
size_t GradeRank(const String& Grade) {
  const int position = GradePosition(Grade);
  return position < 0 ? GradeNames.size() : static_cast<size_t>(position);
}

}  // namespace

bool GradeBefore(const String& A, const String& B) {
  const size_t a = GradeRank(A), b = GradeRank(B);
  return a != b ? a < b : CompareText(A, B) < 0;
}
