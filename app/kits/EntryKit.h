// What the result-entry windows share: their pending records, the list view that shows them and
// owns them, the student they enter for (the current row of the data module's students), the term
// they enter under, the message of a refused date, the commit of a pending list in one transaction
// with what it checks there, and the question before a window drops one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "app/data/KvData.h"
#include "app/data/KvScore.h"
#include "app/kits/FormKit.h"
#include "controls/ActnList.h"
#include "controls/ListView.h"
#include "rtl/DateTime.h"

class TDBLookupComboBox;
class TdxDateEdit;

// Every pending record is of a student as the window took him (TStudentRef): the row he was read
// from, which the commit finds him by, and the number and name shown in the list.

// A result waiting to be committed: a performance with its score, or a score given directly.
// Grade is the student's when the result was typed, whose standards scored it.
struct TTrainingInfo : TStudentRef {
  TDateTime TestDate = 0;
  int TestPart = 0;  // of examination results only
  int TermType = 0;  // of examination results only
  String ProgNo;
  String Grade;
  double Achieve = 0;
  int FenVal = 0;
};

// An attendance or basic-knowledge score waiting to be committed; one per student. Grade is the
// student's when the score was typed.
struct TDutyAchieveObj : TStudentRef {
  TDateTime TestDate = 0;
  int Score = 0;
  String Grade;
};

// An attendance-register entry waiting to be committed; one per student.
struct TDutyObject : TStudentRef {
  TDateTime TestDate = 0;
  String Duty;
};

// A correction waiting to be committed: the new performance and score of the stored result
// Fd_ProcID = ProcID of the student; one per result. Text names it for the teacher. AchieveRead and
// FenValRead are the result as the window showed it, which the commit finds still there.
struct TChangeAchieveObj : TStudentRef {
  int ProcID = 0;
  double Achieve = 0;
  int FenVal = 0;
  String Text;
  Variant AchieveRead;
  Variant FenValRead;
};

// The texts of a list entry: its caption and the texts of the columns after the first.
struct TEntryTexts {
  String Caption;
  std::vector<String> SubItems;
};

enum TEntryPlace { epTop, epBottom };

// The pending records of an entry window, one per entry of its list view: each entry shows its
// record and owns it, so deleting the entry frees the record. Attach the list view once the
// window's layout has been read.
template <class TRecord>
class TPendingList {
 public:
  void Attach(TListView* View) { FView = View; }
  TListView* View() const { return FView; }

  int Count() const { return FView->Items()->Count(); }
  bool Empty() const { return Count() == 0; }
  // The record of the entry at Index, 0 the top.
  TRecord& Record(int Index) const { return *FRecords.at(FView->Items()->Item(Index)); }
  // Copies of the records, top first.
  std::vector<TRecord> Records() const {
    std::vector<TRecord> records;
    for (int i = 0; i < Count(); ++i) records.push_back(Record(i));
    return records;
  }
  bool HasSelection() const { return FView->Selected() != nullptr; }

  // Within one update of the list: the first record from the top for which Matches holds leaves
  // the list (its entry deleted) to be used again, else a new record is made; Fill sets it and
  // answers the texts of its entry, which goes to the top or the bottom of the list. So a key is
  // never listed twice, and its newest values are the ones shown.
  template <class TMatches, class TFill>
  void Put(TMatches Matches, TFill Fill, TEntryPlace Place) {
    TUpdate update(FView);
    std::unique_ptr<TRecord> record = Take(Matches);
    const TEntryTexts texts = Fill(*record);
    TListItems* items = FView->Items();
    TListItem* item = items->Insert(Place == epTop ? 0 : items->Count());
    item->SetCaption(texts.Caption);
    for (const String& text : texts.SubItems) item->SubItems()->Add(text);
    item->SetData(record.get());
    FRecords[item] = std::move(record);
  }

  // Delete is enabled with a selected entry, Clear and Commit (when given) with any entry.
  void EnableActions(TAction* Delete, TAction* Clear, TAction* Commit) const {
    Delete->SetEnabled(HasSelection());
    Clear->SetEnabled(!Empty());
    if (Commit) Commit->SetEnabled(!Empty());
  }

  // Deletes the selected entry with its record; nothing without a selection.
  void DeleteSelected() {
    if (TListItem* item = FView->Selected()) Delete(item);
  }
  // Deletes the entries whose record Gone holds for.
  template <class TGone>
  void DeleteWhere(TGone Gone) {
    TUpdate update(FView);
    for (int i = Count() - 1; i >= 0; --i)
      if (Gone(Record(i))) Delete(FView->Items()->Item(i));
  }
  void Clear() {
    TUpdate update(FView);
    while (!Empty()) Delete(FView->Items()->Item(Count() - 1));
  }

 private:
  // The list's changes show once, when the outermost update ends, however it ends.
  class TUpdate {
   public:
    explicit TUpdate(TListView* View) : FItems(View->Items()) { FItems->BeginUpdate(); }
    ~TUpdate() { FItems->EndUpdate(); }
    TUpdate(const TUpdate&) = delete;
    TUpdate& operator=(const TUpdate&) = delete;

   private:
    TListItems* FItems;
  };

  template <class TMatches>
  std::unique_ptr<TRecord> Take(TMatches Matches) {
    for (int i = 0; i < Count(); ++i) {
      TListItem* item = FView->Items()->Item(i);
      if (!Matches(*FRecords.at(item))) continue;
      std::unique_ptr<TRecord> record = std::move(FRecords.at(item));
      Delete(item);
      return record;
    }
    return std::make_unique<TRecord>();
  }

  void Delete(TListItem* Item) {
    FRecords.erase(Item);
    Item->Delete();
  }

  TListView* FView = nullptr;
  std::map<const TListItem*, std::unique_ptr<TRecord>> FRecords;
};

// Widens the first column of a list whose captions are student numbers, when it is narrower, so
// that the longest number shows whole.
void ShowWholeStudentNumbers(TListView* View);

// The data module's students, whose current row is the student a window enters for.
TDataSet* Students();
// The current student as the window takes him, holding this program's writes of his row
// (TADOConnection::HoldWrites) for as long as a record of him is pending, so that the teacher's own
// corrections of him meanwhile leave him recognised; raises "当前没有学生。" while the students are
// closed or there are none, so that no result is ever kept for nobody.
TStudentRef CurrentStudent();
// Later is the student taken as Earlier, taken again since: a window keeps one pending entry of a
// student, not one of another student given his row after a deletion. On another row (a table
// another program rebuilt) he is the student only while everything read of him holds.
bool SameStudent(const TStudentRef& Earlier, const TStudentRef& Later);
// The student's grade in the file now, read when a result is typed for him: the grade of his class,
// whichever class the window was opened for. Raises when the student was deleted meanwhile, or
// changed so that he is no longer recognised; the students are then read again when he is the
// one they show.
String StudentGrade(const TStudentRef& Student);
// The grade of the current student in the file now; empty without a current student.
String CurrentStudentGrade();
// Moves the students one row on; false at the end of the set, where the last student stays
// current.
bool NextStudent();

// Fd_TermID of the current row of a term table as an integer; 0 when the table holds no term.
int CurrentTermID(TDataSet* Terms);
// Opens the term table afresh: its first term is current, and shown in the term box, until the
// user picks another there.
void OpenTerms(TDataSet* Terms, TDBLookupComboBox* TermBox);

// A typed text that is no date is refused by the entry windows' date boxes with
// "输入的日期错误。".
void UseEntryDateMessage(TdxDateEdit* Edit);

// Stores When into a date column as the day alone (midnight), so that one day is one value in the
// tables whatever time of day the date box carried.
void SetTestDay(TField* Field, TDateTime When);

// What the commit of a pending list checks inside its transaction, in which the entries are
// written, and tells the teacher afterwards. Another teacher on the same file may meanwhile have
// deleted a student, corrected his number or name, promoted him, or deleted or archived a result
// that a correction is for.
class TPendingCommit {
 public:
  // Finds the record's student by his row (TStudentRef): when he was deleted, the record is not
  // stored and stays in the list; otherwise its StuNo becomes his number now, the teacher told when
  // it changed since the record was typed (by a colleague or in this program: no matter who).
  bool StudentHolds(TStudentRef& Record);
  // Whether Result is for a grade its student has left since it was typed (promoted meanwhile); it
  // then belongs in that grade's history, where the promotion would have moved it, and the teacher
  // is told so.
  bool GradeLeft(const TTrainingInfo& Result);
  // A correction whose result is no longer among the current results, or was corrected by someone
  // else since the window showed it (Overwritten): it is not written, stays in the list, and the
  // teacher is told.
  void CorrectionLost(const TChangeAchieveObj& Change);
  void CorrectionOverwritten(const TChangeAchieveObj& Change);
  // The record was stored by the commit; those not stored stay in the window's list.
  bool Stored(const TStudentRef& Record) const;
  bool Stored(const TChangeAchieveObj& Change) const {
    return Stored(static_cast<const TStudentRef&>(Change)) && !FLostProcs.contains(Change.ProcID);
  }
  // After the commit: the data module's students are read again when any of them changed, so that
  // no window offers a student as he was, and the teacher is told in one message what was not
  // stored, stored under another number or archived, and why. Nothing when every entry was stored
  // as typed.
  void Tell() const;

 private:
  // What is told of a student once, in the order the records came: the student as the records took
  // him (his row and what was read of him), and the grade a result was archived for.
  struct TNote {
    TStudentRef Student;
    String Grade;
    String Text;
  };
  // Each student is read once per commit, as the records took him.
  static bool SameAsTaken(const TStudentRef& A, const TStudentRef& B);
  static void Note(std::vector<TNote>& Notes, const TStudentRef& Student, const String& Grade, const String& Text);
  const TStudentOnFile& OnFile(const TStudentRef& Student);

  std::vector<std::pair<TStudentRef, TStudentOnFile>> FOnFile;
  std::vector<TNote> FNotStored;  // those deleted or no longer recognised
  std::vector<TNote> FRenumbered;
  std::vector<TNote> FArchived;
  std::set<int> FLostProcs;
  std::vector<String> FLost;
  std::vector<String> FOverwritten;
};

// Appends Results to the fitness results (sfUpto, Tb_UptoProcess) or the examination results
// (sfExam, Tb_ExamProcess, with part and term) through Query, in the order given, inside Commit's
// transaction; a result for a grade its student has left goes to the family's history instead.
// When a row fails its half-made row is cancelled and the error goes on. Step runs after each row;
// the query is closed however the commit ends.
void AppendResults(TADOQuery* Query, TStandardFamily Family, const std::vector<TTrainingInfo>& Results,
                   TPendingCommit& Commit, const std::function<void()>& Step = {});

// The commit of a window's pending list (records of TStudentRef): Write stores, in one
// transaction, the records whose student is still on the file, top first, each under the
// student's number as it is now. Afterwards the stored records leave the list; those of students
// deleted meanwhile, and corrections whose result is gone, stay in it for the teacher to drop or
// correct, and the teacher is told what was not stored or moved (Tell). When the commit fails
// nothing is stored, the list keeps every record and the error goes on. An empty list stores
// nothing.
template <class TRecord>
void CommitPending(TPendingList<TRecord>& Pending,
                   const std::function<void(const std::vector<TRecord>&, TPendingCommit&)>& Write) {
  if (Pending.Empty()) return;
  TPendingCommit commit;
  dmGym->RunInTransaction([&] {
    std::vector<TRecord> present;
    for (TRecord record : Pending.Records())
      if (commit.StudentHolds(record)) present.push_back(std::move(record));
    Write(present, commit);
  });
  Pending.DeleteWhere([&commit](const TRecord& Record) { return commit.Stored(Record); });
  commit.Tell();
}

// The close query of a window with a pending list: an empty list closes; otherwise the window
// closes only when the teacher lets the list go (MayDropUnsaved of kits/FormKit: "是", the default,
// keeps the list and the window, so that "确定" can still store it). The list itself goes with the
// window: asking drops nothing, since another window asked after this one may still keep the
// program open.
template <class TRecord>
void QueryClosePending(const TPendingList<TRecord>& Pending, bool& CanClose) {
  CanClose = Pending.Empty() || MayDropUnsaved();
}
