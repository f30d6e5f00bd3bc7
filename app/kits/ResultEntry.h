// The entry of performances in the items that standards tables score, shared by the fitness and
// the examination result windows: the items of the class's grade that have standards, the number
// box or the three time boxes by the item's unit (empty whenever another item is chosen), scoring
// on entry for the student's sex, the move to the next student with its questions (exempt
// students, items of one sex, grades without standards for the item), and the standards view
// beside the window. The window is modeless; the main window tells it the class
// (PrepareForClass) each time before showing it. The teacher may pick another class in the main
// window meanwhile: a result is scored by the standards of its student's grade, which the
// standards view follows; a grade without standards for the item takes no result.
#pragma once

#include "app/kits/TrainingEntry.h"
#include "controls/Edit.h"
#include "controls/ListBox.h"
#include "controls/Panel.h"

// An item of the item list: its number, name and unit.
class TProgTypeObj : public TObject {
 public:
  TProgTypeObj(String AProgID, String AProgName, String ANutric)
      : ProgID(std::move(AProgID)), ProgName(std::move(AProgName)), Nutric(std::move(ANutric)) {}
  String ProgID;
  String ProgName;
  String Nutric;
};

class TfmResultEntry : public TfmTrainingEntry {
 public:
  ~TfmResultEntry() override;
  String ClassName() const override { return "TfmResultEntry"; }
  static void Publish(TClassBuilder<TfmResultEntry>& c);

  // The grade of the class in the user's class list (empty when the class is not there), whose
  // items the item list offers. The item list is read when the window shows, so a window already
  // open keeps its items.
  void PrepareForClass(const String& ClassName);
  // Also refuses a result of a student whose grade has no standards for the item.
  void AddAchieve() override;
  // Moves to the next student, asking before it passes an exempt student, one of a grade without
  // standards for the item or one of a sex the item has no standards for; OK passes that student,
  // Cancel stops on them.
  void MoveToNextStudent();

  const String& Grade() const { return FGrade; }
  const String& Unit() const { return FUnit; }
  const String& ProgNo() const { return FProgNo; }
  // The standards of the chosen item for the grade of StandardsGrade: the current student's when
  // the item was chosen or a result typed or the students moved, else the window's.
  const TStandardSet& Standards() const { return FStandards; }
  const String& StandardsGrade() const { return FStandardsGrade; }

  TListBox* lbProgType = nullptr;
  TEdit* edtNumeric = nullptr;
  TPanel* pnTime = nullptr;  // the three time boxes
  TEdit* edtMinute = nullptr;
  TEdit* edtSecond = nullptr;
  TEdit* edtMillion = nullptr;

 protected:
  // The results are committed under RunWithProgress (the window's progress window).
  TfmResultEntry(TComponent* AOwner, TStandardFamily Family, int TestPart, TProgressRun RunWithProgress)
      : TfmTrainingEntry(AOwner, Family, TestPart, std::move(RunWithProgress)), FFamily(Family) {}

  void Loaded() override;
  void LoadItemList() override;
  void EntryCreated() override;
  void EntryClosing() override;

 private:
  void lbProgTypeClick(TObject* Sender);
  void edtTimeKeyPress(TObject* Sender, TKeyChar& Key);
  void edtMillionKeyPress(TObject* Sender, TKeyChar& Key);
  void edtNumericKeyPress(TObject* Sender, TKeyChar& Key);
  void ToggleStandards(TObject* Sender);
  void ShowTimeEdits(bool Time);
  void ClearAchieveEdits();
  TAchieveEdits TypedAchieve() const;
  // Loads the chosen item's standards of Grade, unless they are loaded, and shows them in the
  // standards view.
  void UseStandardsOf(const String& Grade);
  // The grade whose standards score the current student: his, or the window's without a student.
  String CurrentGrade() const;
  // Whether the loaded standards have a row for either sex: none when the grade of StandardsGrade
  // has no standards for the item.
  bool HasGradeStandards() const;
  // The sentence that the student's grade (StandardsGrade) has no standards for the item.
  String NoGradeStandards(const TStudentRef& Student) const;
  // The question before passing the current student, empty when there is none to ask.
  String SkipQuestion() const;

  TStandardFamily FFamily;
  String FGrade;
  String FUnit;
  String FProgNo;
  String FProgName;
  int FLastItemIndex = -1;
  int FCurrentItemIndex = -1;
  TStandardSet FStandards;
  String FStandardsGrade;
  bool FStandardsLoaded = false;
};

// Tells an entry window the class and shows it (modeless): the main window's command.
void ShowResultEntry(TfmResultEntry* Window, const String& ClassName);
