// The student window "学生资料设置": edits the current student of the main window's students
// query through data-aware boxes, with the birth date and the exemption in boxes of their own.
// A changed student number carries every row of the student along. The window stays open after
// a save, asks before it is closed with typing not yet saved, and frees itself when closed.
#pragma once

#include "classes/Properties.h"
#include "controls/Button.h"
#include "controls/DBCtrls.h"
#include "controls/Edit.h"
#include "controls/Forms.h"
#include "controls/GroupBox.h"
#include "controls/Memo.h"
#include "data/ADODB.h"

class TfmEditStudent : public TForm {
 public:
  explicit TfmEditStudent(TComponent* AOwner) : TForm(AOwner) {}
  ~TfmEditStudent() override;
  String ClassName() const override { return "TfmEditStudent"; }
  String LayoutModule() const override { return "EditStudent"; }
  static void Publish(TClassBuilder<TfmEditStudent>& c);

  // The first failed check of the row and the boxes, empty when every check passes.
  String CheckInput() const;

  TDataSource* dsSetStu = nullptr;
  TDBEdit* DBEdit1 = nullptr;
  TDBComboBox* cbbDbSex = nullptr;
  TDBCheckBox* DBCheckBox1 = nullptr;
  TEdit* edtYear = nullptr;
  TEdit* edtMonth = nullptr;
  TEdit* edtDay = nullptr;
  TGroupBox* gbFreeGymBox = nullptr;
  TMemo* memFreeReason = nullptr;
  TEdit* edtFreeTime = nullptr;
  TMemo* memFreeRemark = nullptr;
  TButton* btnOk = nullptr;
  TButton* btnClose = nullptr;
  TADOTable* adtFreegym = nullptr;
  TADOQuery* adqExecSql = nullptr;

 protected:
  void Loaded() override;

 private:
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  // Typing not yet saved is dropped only when the teacher says so (MayDropUnsaved).
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void dsSetStuStateChange(TObject* Sender);
  void DBCheckBox1Click(TObject* Sender);
  void edtFreeTimeChange(TObject* Sender);
  void edtYearKeyPress(TObject* Sender, TKeyChar& Key);
  void btnOkClick(TObject* Sender);
  void btnCloseClick(TObject* Sender);
  void btnHelpClick(TObject* Sender);
  // The row's boxes or those outside it hold typing not yet saved.
  bool HasUnsavedTyping() const;
  void ShowOutsideRow();
  void ShowBirthday();
  void ShowExemption();
  void StoreStudent(TDateTime Birthday);
  // Writes the student's rows, his number now StuNoNow in the file, and posts his row.
  void WriteStudent(int StuNoNow, TDateTime Birthday);
  // Moves every row of the student from OldStuNo to NewStuNo.
  void RenumberStudent(int OldStuNo, int NewStuNo);

  TBookmark FShownExemption;    // the exemption record the boxes show; empty when none
  TBookmark FWrittenExemption;  // the one the last save wrote
  bool FLoading = false;        // the boxes are being filled, not typed in
  bool FOutsideTyped = false;   // a box outside the row holds typing not yet saved
};

// The window while it is open.
extern TfmEditStudent* fmEditStudent;
// The command "学生资料维护": the window, made anew, shown modally on the current student.
TModalResult ShowEditStudent();
