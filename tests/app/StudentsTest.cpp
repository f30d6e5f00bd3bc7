// The new-student and student windows: the checks, the key rules, the exemption group, the
// student and exemption rows they write, and a changed student number carrying every row of the
// student in one transaction.
#include <filesystem>

#include "app/windows/EditStudent.h"
#include "app/windows/NewStudents.h"
#include "fixtures/SchoolFixture.h"
#include "rtl/Convert.h"

namespace {

class StudentsTest : public TSchoolTest {
 protected:
  void SetUp() override {
    TSchoolTest::SetUp();
    ShowStudents("高一(1)");
  }
  void ClickNamed(TComponent* Window, const char* Name) {
    Click(Child<TControl>(Window, Name), {5, 5});
    Pump();
  }
  // The students of the students query, by number.
  std::vector<String> ListedStudents() {
    std::vector<String> numbers;
    TADOQuery* students = Module->adqStudents;
    for (students->First(); !students->Eof(); students->Next()) numbers.push_back(students->FieldByName("Fd_StuNo")->AsString());
    return numbers;
  }
  // A student of this number and name, born 2010-5-6, typed into the new-student window.
  void TypeStudent(TfmNewStudents* Window, const char* No, const char* Name) {
    for (const auto& [box, text] : std::initializer_list<std::pair<TCustomEdit*, const char*>>{
             {Window->edtNo, No}, {Window->edtName, Name}, {Window->edtYear, "2010"}, {Window->edtMonth, "5"},
             {Window->edtDay, "6"}})
      box->SetText(text);
    Pump();
  }
  // What the student window's three birth-date boxes show.
  static std::vector<String> BirthdayBoxes() {
    return {fmEditStudent->edtYear->Text(), fmEditStudent->edtMonth->Text(), fmEditStudent->edtDay->Text()};
  }
  // How many rows each table keeps under a student number, in the order of Counted.
  std::vector<String> RowsUnder(int StuNo) {
    std::vector<String> counts;
    for (const char* table : Counted)
      counts.push_back(Value(String("SELECT count(*) FROM ") + table + " WHERE Fd_StuNo = " + IntToStr(StuNo)));
    return counts;
  }
  static constexpr const char* Counted[] = {"Tb_Students",    "Tb_UptoProcess", "Tb_UptoHistory", "Tb_ExamProcess",
                                            "Tb_ExamHistory", "Tb_DutyProcess", "Tb_FreeStudent"};
};

struct TStudentCheck {
  const char* No;
  const char* Name;
  const char* Year;
  const char* Month;
  const char* Day;
  bool Exempt;
  const char* FreeTime;
  const char* Reason;
  const char* Message;
};

TEST_F(StudentsTest, ANewStudentIsCheckedInOrder) {
  const TStudentCheck cases[] = {
      {"", "", "", "", "", false, "", "", "学生编号不能为空。"},
      {"1005", "", "", "", "", false, "", "", "学生姓名不能为空。"},
      {"1005", " \u3000\t", "", "", "", false, "", "", "学生姓名不能为空。"},
      {"1005", "周六", "2001", "2", "", false, "", "", "请填写学生完整出生日期。"},
      {"1005", "周六", "2001", "2", "30", false, "", "", "学生出生日期格式不对，请重新输入。"},
      {"1005", "周六", "2001", "13", "1", false, "", "", "学生出生日期格式不对，请重新输入。"},
      {"1005", "周六", "2001", "2", "28", true, "", "", "请输入免试体育时间。"},
      {"1005", "周六", "2001", "2", "28", true, "一年", "", "请输入免试原因信息。"},
      {"1005", "周六", "2001", "2", "28", true, "一年", "哮喘", ""},
      {"2147483647", "周六", "2001", "2", "28", false, "", "", ""},
      {"2147483648", "周六", "2001", "2", "28", false, "", "", "学生编号必须是不超过 2147483647 的整数。"},
  };
  TComponentPtr<TfmNewStudents> window(TCustomForm::Create<TfmNewStudents>(Application));
  for (const auto& c : cases) {
    window->edtNo->SetText(c.No);
    window->edtName->SetText(c.Name);
    window->edtYear->SetText(c.Year);
    window->edtMonth->SetText(c.Month);
    window->edtDay->SetText(c.Day);
    window->cbSign->SetChecked(c.Exempt);
    window->edtFreeTime->SetText(c.FreeTime);
    window->memFreeReason->SetText(c.Reason);
    EXPECT_EQ(window->CheckInput(), c.Message) << c.Message;
  }
}

TEST_F(StudentsTest, StudentsAreTypedInOneAfterAnotherWithTheirExemptions) {
  Db.Connection()->Execute("INSERT INTO Tb_FreeStudent (Fd_StuNo, Fd_FreeReason, Fd_Remark) VALUES (1006, '旧', '旧备注')");
  const TModalResult result = RunModal([] { return ShowNewStudents("高一(1)"); }, {
      [&] {
        TfmNewStudents* window = fmNewStudents;
        EXPECT_EQ(window->Caption(), "添加学生资料");
        EXPECT_EQ(window->Width(), 344);
        EXPECT_FALSE(window->gbFreeGymBox->Visible());
        EXPECT_EQ(window->edtClass->Text(), "高一(1)");
        EXPECT_EQ(window->cbbSex->Text(), "男");
        EXPECT_EQ(window->actCancel->Caption(), "关闭");
        // Letters are dropped; Backspace takes a mistyped digit back, in the number and the date.
        TypeText("10a06");
        PressKey(VK_BACK);
        TypeText("5");
        Pump();
        EXPECT_EQ(window->edtNo->Text(), "1005");
        PressKey(VK_RETURN);
        TypeText("Zhou");
        PressKey(VK_RETURN);
        PressKey(VK_DOWN);  // 女
        PressKey(VK_RETURN);
        TypeText("2011");
        PressKey(VK_BACK);
        TypeText("0");
        Pump();
        EXPECT_EQ(window->edtYear->Text(), "2010");
        PressKey(VK_RETURN);
        TypeText("1");
        PressKey(VK_RETURN);
        TypeText("2");
        PressKey(VK_RETURN);  // the class box hands the focus on
        Pump();
        EXPECT_EQ(window->ActiveControl(), window->edtInSchool);
        TypeText("2026");
        PressKey(VK_RETURN);
        PressKey(VK_SPACE);  // checks the exemption
        Pump();
        EXPECT_EQ(window->Width(), 610);
        EXPECT_TRUE(window->gbFreeGymBox->Visible());
        EXPECT_FALSE(window->actAppend->Enabled()) << "the exemption is not typed yet";
        PressKey(VK_RETURN);
        TypeText("asthma");
        PressKey(VK_RETURN);  // a memo of this window moves on too
        TypeText("2026");
        Pump();
        EXPECT_TRUE(window->actAppend->Enabled());
        EXPECT_EQ(window->actCancel->Caption(), "取消");
        RenderWindowToPng(window->Handle(), "new-student.png");
        ClickNamed(window, "btnAppend");
        EXPECT_EQ(window->edtNo->Text(), "") << "emptied for the next student";
        EXPECT_EQ(window->edtClass->Text(), "高一(1)");
        EXPECT_FALSE(window->cbSign->Checked());
        EXPECT_EQ(window->ActiveControl(), window->edtNo);
        // Unchecking narrows the window; what the exemption boxes hold stays.
        EXPECT_EQ(window->Width(), 344);
        // An exempt student whose number has a stray exemption row takes that row over.
        for (const auto& [box, text] : std::initializer_list<std::pair<TCustomEdit*, const char*>>{
                 {window->edtNo, "1006"}, {window->edtName, "Wu"}, {window->edtYear, "2010"}, {window->edtMonth, "5"},
                 {window->edtDay, "6"}, {window->edtFreeTime, "半年"}, {window->memFreeReason, "手术"}})
          box->SetText(text);
        window->cbSign->SetChecked(true);
        Pump();
        ClickNamed(window, "btnAppend");
        // A number already taken, in this class or another, and one beyond 32 bits, are refused.
        for (const char* number : {"1001", "2001", "99999999999"}) {
          for (const auto& [box, text] : std::initializer_list<std::pair<TCustomEdit*, const char*>>{
                   {window->edtNo, number}, {window->edtName, "X"}, {window->edtYear, "2010"}, {window->edtMonth, "5"},
                   {window->edtDay, "6"}})
            box->SetText(text);
          Pump();
          ClickNamed(window, "btnAppend");
        }
        EXPECT_EQ(Errors(), (std::vector<String>{"添加学生资料出错，可能是学生编号重复。", "添加学生资料出错，可能是学生编号重复。",
                                                 "学生编号必须是不超过 2147483647 的整数。"}));
        EXPECT_EQ(Module->adqStudents->State(), dsBrowse);
        ClickNamed(window, "btnCancel");  // "取消" empties the boxes
        EXPECT_EQ(window->edtNo->Text(), "");
        EXPECT_TRUE(window->Visible());
        Click(Child<TControl>(window, "btnCancel"), {5, 5});  // now "关闭"
      },
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(ListedStudents(), (std::vector<String>{"1001", "1002", "1003", "1005", "1006"}));
  EXPECT_EQ(Rows("SELECT Fd_StuNo, Fd_Name, Fd_Sex, Fd_InSchool, Fd_Birthday, Fd_Class, Fd_FreeSign FROM Tb_Students "
                 "WHERE Fd_StuNo BETWEEN 1005 AND 1006 ORDER BY Fd_StuNo"),
            (std::vector<std::vector<String>>{{"1005", "Zhou", "女", "2026", "2010-1-2", "高一(1)", "True"},
                                              {"1006", "Wu", "男", "<null>", "2010-5-6", "高一(1)", "True"}}));
  EXPECT_EQ(Rows("SELECT Fd_StuNo, Fd_FreeReason, Fd_FreeDate, Fd_Remark FROM Tb_FreeStudent WHERE Fd_StuNo >= 1005 "
                 "ORDER BY Fd_StuNo"),
            (std::vector<std::vector<String>>{{"1005", "asthma", "2026", "<null>"}, {"1006", "手术", "半年", "旧备注"}}));
}

// The student and the exemption row are stored together or not at all: nothing is deleted
// afterwards, so a file that refuses deletions too keeps no student without an exemption row.
TEST_F(StudentsTest, AStudentWhoseExemptionRowIsRefusedIsNotKept) {
  Db.Connection()->Execute(
      "CREATE TRIGGER Tr_Refuse BEFORE INSERT ON Tb_FreeStudent BEGIN SELECT RAISE(ABORT, '不能免试'); END;"
      "CREATE TRIGGER Tr_KeepStudents BEFORE DELETE ON Tb_Students BEGIN SELECT RAISE(ABORT, '不能删除'); END");
  RunModal([] { return ShowNewStudents("高一(1)"); }, {[&] {
             TfmNewStudents* window = fmNewStudents;
             for (const auto& [box, text] : std::initializer_list<std::pair<TCustomEdit*, const char*>>{
                      {window->edtNo, "1007"}, {window->edtName, "Zheng"}, {window->edtYear, "2010"},
                      {window->edtMonth, "5"}, {window->edtDay, "6"}, {window->edtFreeTime, "一年"},
                      {window->memFreeReason, "哮喘"}})
               box->SetText(text);
             window->cbSign->SetChecked(true);
             Pump();
             ClickNamed(window, "btnAppend");
             EXPECT_EQ(window->edtNo->Text(), "1007") << "the boxes keep what was typed";
             PressKey(VK_ESCAPE);  // "取消" empties the boxes
             Pump();
             PressKey(VK_ESCAPE);  // "关闭"
           }});
  EXPECT_EQ(Errors(), std::vector<String>{"添加学生资料出错。\n数据与已有的记录重复或不符合要求，没有保存，请检查后再试。"});
  EXPECT_EQ(RowsUnder(1007), (std::vector<String>{"0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(ListedStudents(), (std::vector<String>{"1001", "1002", "1003"}));
}

// The number is free, so the refusal is told as what it is: here the database file was moved away.
TEST_F(StudentsTest, AFailureOfTheDatabaseIsToldAsItselfNotAsADuplicateNumber) {
  const std::string moved = Db.Path() + ".moved";
  std::filesystem::rename(Db.Path(), moved);
  RunModal([] { return ShowNewStudents("高一(1)"); }, {[&] {
             TypeStudent(fmNewStudents, "1007", "Zheng");
             ClickNamed(fmNewStudents, "btnAppend");
             PressKey(VK_ESCAPE);
             Pump();
             PressKey(VK_ESCAPE);
           }});
  std::filesystem::rename(moved, Db.Path());
  EXPECT_EQ(Errors(), std::vector<String>{"添加学生资料出错。\n数据库文件在程序运行时被删除或移走了，更改没有保存，"
                                          "请确认该文件在原处后重新启动程序。"});
  EXPECT_EQ(ListedStudents(), (std::vector<String>{"1001", "1002", "1003"}));
}

// A name of blanks alone is no name, in the new-student window as in the student window; any other
// name is stored as typed.
TEST_F(StudentsTest, ANameOfBlanksAloneIsRefusedAndOthersAreStoredAsTyped) {
  RunModal([] { return ShowNewStudents("高一(1)"); }, {[&] {
             TfmNewStudents* window = fmNewStudents;
             TypeStudent(window, "1007", "\u3000 \t");
             EXPECT_FALSE(window->actAppend->Enabled()) << "as with an empty name";
             window->edtName->SetText("\u3000郑 ");
             Pump();
             ClickNamed(window, "btnAppend");
             PressKey(VK_ESCAPE);
           }});
  EXPECT_EQ(Value("SELECT Fd_Name FROM Tb_Students WHERE Fd_StuNo = 1007"), "\u3000郑 ");

  GoToStudent(1001);
  TComponentPtr<TfmEditStudent> edit(TCustomForm::Create<TfmEditStudent>(Application));
  Module->adqStudents->Edit();
  Module->adqStudents->FieldByName("Fd_Name")->SetAsString(" \u3000");
  EXPECT_EQ(edit->CheckInput(), "请输入学生姓名。");
  Module->adqStudents->Cancel();
}

TEST_F(StudentsTest, AChangedNumberCarriesEveryRowOfTheStudentInOneTransaction) {
  const std::vector<String> before = RowsUnder(1001);
  EXPECT_EQ(before, (std::vector<String>{"1", "2", "0", "1", "0", "1", "0"}));
  GoToStudent(1001);
  const TModalResult result = RunModal(ShowEditStudent, {
      [&] {
        TfmEditStudent* window = fmEditStudent;
        EXPECT_EQ(window->Caption(), "学生资料设置");
        EXPECT_EQ(window->Width(), 344);
        EXPECT_EQ(window->edtYear->Text(), "2010");
        EXPECT_EQ(window->edtMonth->Text(), "3");
        EXPECT_EQ(window->edtDay->Text(), "4");
        EXPECT_FALSE(window->btnOk->Enabled());
        EXPECT_EQ(window->btnClose->Caption(), "关闭");
        // A number another student has: refused, and nothing of either student moves.
        Retype(window->DBEdit1, "1003");
        EXPECT_TRUE(window->btnOk->Enabled());
        EXPECT_EQ(window->btnClose->Caption(), "取消");
        ClickNamed(window, "btnOk");
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_EQ(RowsUnder(1001), before);
        EXPECT_EQ(RowsUnder(1003), (std::vector<String>{"1", "0", "0", "0", "0", "0", "0"}));
        EXPECT_TRUE(window->Visible());
        // The data module gave up the refused row; a free number is taken.
        EXPECT_EQ(window->DBEdit1->Text(), "1001");
        Retype(window->DBEdit1, "1101");
        Retype(window->edtDay, "5");
        ClickNamed(window, "btnOk");
        EXPECT_EQ(window->btnClose->Caption(), "关闭") << "saved: the window stays, browsing";
        EXPECT_FALSE(window->btnOk->Enabled());
        Click(window->btnClose, {5, 5});
      },
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(RowsUnder(1001), (std::vector<String>{"0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(RowsUnder(1101), before);
  EXPECT_EQ(Value("SELECT Fd_Birthday FROM Tb_Students WHERE Fd_StuNo = 1101"), "2010-3-5");
}

TEST_F(StudentsTest, TheExemptionFollowsTheFlagAndTheNumber) {
  GoToStudent(1002);
  RunModal(ShowEditStudent, {
      [&] {
        TfmEditStudent* window = fmEditStudent;
        EXPECT_EQ(window->Width(), 610);
        EXPECT_TRUE(window->gbFreeGymBox->Visible());
        EXPECT_EQ(window->memFreeReason->Text(), "腿部骨折");
        EXPECT_EQ(window->edtFreeTime->Text(), "2026学年");
        EXPECT_EQ(window->memFreeRemark->Text(), "医院证明");
        EXPECT_FALSE(window->btnOk->Enabled()) << "filling the boxes is no typing";
        RenderWindowToPng(window->Handle(), "edit-student.png");
        // Typing in an exemption box enables OK; a new number moves the exemption row along.
        window->edtFreeTime->SetFocus();
        Pump();
        PressKey(VK_END);
        TypeText("x");
        Pump();
        EXPECT_TRUE(window->btnOk->Enabled());
        Retype(window->DBEdit1, "1202");
        ClickNamed(window, "btnOk");
        EXPECT_EQ(Rows("SELECT Fd_StuNo, Fd_FreeReason, Fd_FreeDate, Fd_Remark FROM Tb_FreeStudent"),
                  (std::vector<std::vector<String>>{{"1202", "腿部骨折", "2026学年x", "医院证明"}}));
        // Unchecked, the exemption row goes; an incomplete birth date is refused first.
        window->DBCheckBox1->SetFocus();
        Pump();
        PressKey(VK_SPACE);
        Pump();
        EXPECT_EQ(window->Width(), 344);
        Retype(window->edtMonth, "");
        ClickNamed(window, "btnOk");
        EXPECT_EQ(Errors(), std::vector<String>{"请输入学生完整出生日期。"});
        Retype(window->edtMonth, "11");
        ClickNamed(window, "btnOk");
        Click(window->btnClose, {5, 5});
      },
  });
  EXPECT_EQ(Value("SELECT count(*) FROM Tb_FreeStudent"), "0");
  EXPECT_EQ(Value("SELECT Fd_FreeSign FROM Tb_Students WHERE Fd_StuNo = 1202"), "False");
}

// Teacher A saves the same student meanwhile, on another connection to the file: a save writes
// only what this window changed, so A's change of another field stays; a save of a field A changed
// too is refused and keeps what was typed in the window.
TEST_F(StudentsTest, AColleaguesChangeMeanwhileIsNeverUndone) {
  GoToStudent(1001);
  RunModal(ShowEditStudent, {[&] {
    TDBEdit* entry = Child<TDBEdit>(fmEditStudent, "DBEdit3");
    Db.Connection()->Execute("UPDATE Tb_Students SET Fd_Birthday = '2010-08-08 00:00:00' WHERE Fd_StuNo = 1001");
    Retype(entry, "2026.10");
    ClickNamed(fmEditStudent, "btnOk");
    EXPECT_EQ(Errors(), std::vector<String>{});
    Db.Connection()->Execute("UPDATE Tb_Students SET Fd_InSchool = '2026.08' WHERE Fd_StuNo = 1001");
    Retype(entry, "2026.11");
    ClickNamed(fmEditStudent, "btnOk");
    EXPECT_EQ(Errors(), std::vector<String>{RecordChangedText});
    EXPECT_EQ(entry->Text(), "2026.11");
    EXPECT_EQ(fmEditStudent->btnClose->Caption(), "取消") << "still editing";
    Dialogs->MessageAnswers = {mrNo};  // the typing may go
    fmEditStudent->Close();
  }});
  EXPECT_EQ(Rows("SELECT Fd_InSchool, Fd_Birthday FROM Tb_Students WHERE Fd_StuNo = 1001"),
            (std::vector<std::vector<String>>{{"2026.08", "2010-8-8"}}));

  // The exemption: A rewrites the reason while this window adds to the remark, then A and this
  // window both change the remark. After each save the boxes show the row as it is.
  GoToStudent(1002);
  RunModal(ShowEditStudent, {[&] {
    Db.Connection()->Execute("UPDATE Tb_FreeStudent SET Fd_FreeReason = '手臂骨折' WHERE Fd_StuNo = 1002");
    Retype(fmEditStudent->memFreeRemark, "note B");
    ClickNamed(fmEditStudent, "btnOk");
    EXPECT_EQ(Errors(), std::vector<String>{RecordChangedText}) << "the first student's, no more";
    EXPECT_EQ(fmEditStudent->memFreeReason->Text(), "手臂骨折");
    Db.Connection()->Execute("UPDATE Tb_FreeStudent SET Fd_Remark = 'note A' WHERE Fd_StuNo = 1002");
    Retype(fmEditStudent->memFreeRemark, "note B2");
    ClickNamed(fmEditStudent, "btnOk");
    EXPECT_EQ(Errors(), (std::vector<String>{RecordChangedText, RecordChangedText}));
    EXPECT_EQ(fmEditStudent->memFreeRemark->Text(), "note B2");
    ClickNamed(fmEditStudent, "btnOk");  // saved again: refused again, nothing of A's undone
    Dialogs->MessageAnswers = {mrNo};
    fmEditStudent->Close();
  }});
  EXPECT_EQ(Errors().size(), 3u);
  EXPECT_EQ(Rows("SELECT Fd_FreeReason, Fd_Remark FROM Tb_FreeStudent WHERE Fd_StuNo = 1002"),
            (std::vector<std::vector<String>>{{"手臂骨折", "note A"}}));
}

// The window shows 张一 (1001); a colleague exchanges the numbers of 张一 and 李二 (1002, exempt),
// with every row that bears them. What the teacher saves now, an entry date or a new name for 张一,
// lands on 张一, now 1002: his name as read, not as typed, is what tells him from 李二; 李二, now
// 1001, keeps his row and his exemption.
TEST_F(StudentsTest, ASaveLandsOnTheStudentShownWhateverNumberAColleagueGaveHim) {
  struct Case {
    const char* Box;
    const char* Typed;
    std::vector<String> Zhang;  // his row afterwards: number, name, entry date, exemption
  };
  const Case cases[] = {{"DBEdit2", "张壹", {"1002", "张壹", "2026年9月", "False"}},
                        {"DBEdit3", "2025年9月", {"1002", "张一", "2025年9月", "False"}}};
  const auto exchange = [&] {
    for (const char* table : {"Tb_Students", "Tb_FreeStudent", "Tb_UptoProcess", "Tb_ExamProcess"}) {
      const String renumber = String("UPDATE ") + table + " SET Fd_StuNo = ";
      Db.Connection()->Execute(renumber + "-1 WHERE Fd_StuNo = 1001;" + renumber + "1001 WHERE Fd_StuNo = 1002;" +
                               renumber + "1002 WHERE Fd_StuNo = -1");
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    Db.Connection()->Execute("UPDATE Tb_Students SET Fd_Name = '张一', Fd_InSchool = '2026年9月' WHERE Fd_Name LIKE '张%'");
    ShowStudents("高一(1)");
    GoToStudent(1001);
    RunModal(ShowEditStudent, {[&] {
      exchange();
      Retype(Child<TDBEdit>(fmEditStudent, c.Box), c.Typed);
      ClickNamed(fmEditStudent, "btnOk");
      EXPECT_EQ(Errors(), std::vector<String>{});
      EXPECT_EQ(Child<TDBEdit>(fmEditStudent, "DBEdit1")->Text(), "1002");
      fmEditStudent->Close();
    }});
    EXPECT_EQ(Rows("SELECT Fd_StuNo, Fd_Name, Fd_InSchool, Fd_FreeSign FROM Tb_Students WHERE Fd_StuNo IN (1001, 1002)"
                   " ORDER BY Fd_StuNo"),
              (std::vector<std::vector<String>>{{"1001", "李二", "2026年9月", "True"}, c.Zhang}));
    EXPECT_EQ(Rows("SELECT Fd_StuNo, Fd_FreeReason FROM Tb_FreeStudent"), (std::vector<std::vector<String>>{{"1001", "腿部骨折"}}));
    exchange();  // back, for the next case
  }
}

// A save refused for the row takes back the exemption it wrote before it: saving the remark again,
// once the row's change is cancelled, stores it instead of finding it stored already.
TEST_F(StudentsTest, ASaveRefusedLeavesTheExemptionAsTheFileHasIt) {
  GoToStudent(1002);
  RunModal(ShowEditStudent, {[&] {
    Db.Connection()->Execute("UPDATE Tb_Students SET Fd_InSchool = '2026年8月' WHERE Fd_StuNo = 1002");
    Retype(Child<TDBEdit>(fmEditStudent, "DBEdit3"), "2026年10月");
    Retype(fmEditStudent->memFreeRemark, "note B");
    ClickNamed(fmEditStudent, "btnOk");
    EXPECT_EQ(Errors(), std::vector<String>{RecordChangedText});
    EXPECT_EQ(Value("SELECT Fd_Remark FROM Tb_FreeStudent WHERE Fd_StuNo = 1002"), "医院证明");
    ClickNamed(fmEditStudent, "btnClose");  // 取消: the row's change goes
    Retype(fmEditStudent->memFreeRemark, "note B");
    ClickNamed(fmEditStudent, "btnOk");
    EXPECT_EQ(Errors().size(), 1u);
    fmEditStudent->Close();
  }});
  EXPECT_EQ(Value("SELECT Fd_Remark FROM Tb_FreeStudent WHERE Fd_StuNo = 1002"), "note B");
  EXPECT_EQ(Value("SELECT Fd_InSchool FROM Tb_Students WHERE Fd_StuNo = 1002"), "2026年8月");
}

// 孙七 (1004), the student added last, is shown; a colleague deletes him and adds another student, to
// whom SQLite gives 孙七's row: 周八 of another class, or of his class born the same day, another 孙七
// of another grade, or 赵芳, given his number. What the teacher saves for 孙七, an entry date or an
// exemption with its reason, lands on nobody: nothing is stored, the teacher reads that 孙七 was
// deleted, or changed beyond recognition, and is no longer in the list, and the window keeps what
// was typed. A newcomer equal to 孙七 in all but his number or his name is he, corrected by the
// colleague: the save lands on him.
TEST_F(StudentsTest, ASaveForAStudentWhoseRowAnotherStudentTookStoresNothing) {
  struct Case {
    const char* What;
    std::function<void()> Type;
    const char* Typed;     // the entry date box afterwards
    const char* FreeSign;  // as the save stores it
  };
  const Case cases[] = {
      {"an entry date", [&] { Retype(Child<TDBEdit>(fmEditStudent, "DBEdit3"), "2026年10月"); }, "2026年10月", "False"},
      {"an exemption",
       [&] {
         ClickNamed(fmEditStudent, "DBCheckBox1");
         Retype(fmEditStudent->memFreeReason, "哮喘");
         Retype(fmEditStudent->edtFreeTime, "2026学年");
       },
       "2026年9月", "True"},
  };
  struct Newcomer {
    std::vector<String> Values;  // number, name, sex, class, birthday
    bool He;                     // 孙七 corrected
  };
  // Those taken for him first: the program's own save onto one of them does not make a later
  // newcomer on the row 孙七.
  const Newcomer newcomers[] = {{{"1005", "孙七", "男", "高一(1)", "'2010-01-02 00:00:00'"}, true},
                                {{"1005", "周八", "男", "高二(1)", "NULL"}, false},
                                {{"1004", "周八", "男", "高一(1)", "'2010-01-02 00:00:00'"}, true},
                                {{"1005", "周八", "男", "高一(1)", "'2010-01-02 00:00:00'"}, false},
                                {{"1005", "孙七", "男", "高二(1)", "'2009-05-06 00:00:00'"}, false},
                                {{"1004", "赵芳", "女", "高一(1)", "'2010-01-02 00:00:00'"}, false}};
  for (const Newcomer& newcomer : newcomers) {
   const std::vector<String>& values = newcomer.Values;
   for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.What << " / " << values[0] << " " << values[1]);
    Db.Connection()->Execute("DELETE FROM Tb_FreeStudent WHERE Fd_StuNo >= 1004;"
                             "DELETE FROM Tb_Students WHERE Fd_StuNo IN (1004, 1005);"
                             "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_InSchool, Fd_Birthday) VALUES"
                             " (1004, '孙七', '男', '高一(1)', '2026年9月', '2010-01-02 00:00:00')");
    ShowStudents("高一(1)");
    GoToStudent(1004);
    MessageBoxes().Shown.clear();
    RunModal(ShowEditStudent, {[&] {
      Db.Connection()->Execute("DELETE FROM Tb_Students WHERE Fd_StuNo = 1004;"
                               "INSERT INTO Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_InSchool, Fd_Birthday) VALUES (" +
                               values[0] + ", '" + values[1] + "', '" + values[2] + "', '" + values[3] + "', '2026年9月', " +
                               values[4] + ")");
      c.Type();
      ClickNamed(fmEditStudent, "btnOk");
      if (newcomer.He) {
        EXPECT_TRUE(Errors().empty());
        EXPECT_EQ(fmEditStudent->btnClose->Caption(), "关闭");
        fmEditStudent->Close();
        return;
      }
      EXPECT_EQ(Errors(), std::vector<String>{"学生“孙七”（学生编号 1004）在您打开窗口后已被其他老师删除，"
                                              "或已被修改得无法确认是同一个人，已不在列表中；您的更改没有保存，输入的内容仍在窗口中。"});
      EXPECT_EQ(Child<TDBEdit>(fmEditStudent, "DBEdit2")->Text(), "孙七");
      EXPECT_EQ(Child<TDBEdit>(fmEditStudent, "DBEdit3")->Text(), c.Typed);
      EXPECT_EQ(fmEditStudent->btnClose->Caption(), "取消");
      Dialogs->MessageAnswers = {mrNo};
      fmEditStudent->Close();
    }});
    EXPECT_EQ(Rows("SELECT Fd_StuNo, Fd_Name, Fd_InSchool, Fd_FreeSign FROM Tb_Students WHERE Fd_StuNo BETWEEN 1004 AND 1999"),
              (std::vector<std::vector<String>>{
                  {values[0], values[1], newcomer.He ? c.Typed : "2026年9月", newcomer.He ? c.FreeSign : "False"}}));
    EXPECT_EQ(Value("SELECT count(*) FROM Tb_FreeStudent WHERE Fd_StuNo = " + values[0]),
              newcomer.He && String(c.FreeSign) == "True" ? "1" : "0");
    EXPECT_EQ(Value("SELECT count(*) FROM Tb_FreeStudent WHERE Fd_StuNo >= 1004"),
              Value("SELECT count(*) FROM Tb_FreeStudent WHERE Fd_StuNo = " + values[0]));
   }
  }
}

// A colleague deletes 高一(1) while the teacher types: the new student, and 张一's entry date, are
// refused in words naming the class, nothing is stored and each window keeps what was typed. Once
// the colleague has moved 张一 to 高一(2), the same save goes through: his class is the one he has now.
TEST_F(StudentsTest, AWriteForAClassAColleagueDeletedIsRefusedWithTheTypingKept) {
  const String gone = "班级“高一(1)”已不存在，可能已被其他老师删除或改名。";
  RunModal([] { return ShowNewStudents("高一(1)"); }, {[&] {
    TypeStudent(fmNewStudents, "1007", "郑七");
    Db.Connection()->Execute("DELETE FROM Tb_Classes WHERE Fd_Class = '高一(1)'");
    ClickNamed(fmNewStudents, "btnAppend");
    EXPECT_EQ(fmNewStudents->edtNo->Text(), "1007");
    EXPECT_EQ(fmNewStudents->edtName->Text(), "郑七");
    EXPECT_EQ(fmNewStudents->edtDay->Text(), "6");
    fmNewStudents->SetModalResult(mrCancel);
  }});
  EXPECT_EQ(Errors(), std::vector<String>{"添加学生资料出错。\n" + gone + "请关闭本窗口，在主窗口中选择其他班级后再添加。"});
  EXPECT_EQ(Value("SELECT count(*) FROM Tb_Students WHERE Fd_StuNo = 1007"), "0");

  MessageBoxes().Shown.clear();
  GoToStudent(1001);
  RunModal(ShowEditStudent, {[&] {
    Retype(Child<TDBEdit>(fmEditStudent, "DBEdit3"), "2026年10月");
    ClickNamed(fmEditStudent, "btnOk");
    EXPECT_EQ(Errors(), std::vector<String>{gone + "学生资料没有保存；请由管理员在“学校班级设置”中重新添加该班级后再保存。"});
    EXPECT_EQ(Value("SELECT Fd_InSchool FROM Tb_Students WHERE Fd_StuNo = 1001"), "2026年9月");
    EXPECT_EQ(Child<TDBEdit>(fmEditStudent, "DBEdit3")->Text(), "2026年10月");
    EXPECT_EQ(fmEditStudent->btnClose->Caption(), "取消") << "still editing";
    Db.Connection()->Execute("UPDATE Tb_Students SET Fd_Class = '高一(2)' WHERE Fd_StuNo = 1001");
    ClickNamed(fmEditStudent, "btnOk");
    fmEditStudent->Close();
  }});
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Rows("SELECT Fd_InSchool, Fd_Class FROM Tb_Students WHERE Fd_StuNo = 1001"),
            (std::vector<std::vector<String>>{{"2026年10月", "高一(2)"}}));
}

// Another program reads the file past the wait when the teacher saves: the save is refused and
// says so, and the window shows what was typed, still editing; once the file is free, 确定 stores it.
TEST_F(StudentsTest, ASaveRefusedByABusyFileKeepsWhatWasTypedForTheNextSave) {
  Module->adcConnect->SetCommandTimeout(1);
  GoToStudent(1001);
  TADOConnection* reader = Db.Connection();
  RunModal(ShowEditStudent, {[&] {
    Retype(Child<TDBEdit>(fmEditStudent, "DBEdit2"), "张壹");
    Retype(Child<TDBEdit>(fmEditStudent, "DBEdit3"), "2026年10月");
    ClickNamed(fmEditStudent, "DBCheckBox1");
    Retype(fmEditStudent->memFreeReason, "哮喘");
    Retype(fmEditStudent->edtFreeTime, "2026学年");
    reader->Execute("BEGIN; SELECT count(*) FROM Tb_Students");  // its read lock lasts until it ends
    ClickNamed(fmEditStudent, "btnOk");
    EXPECT_EQ(Errors(), std::vector<String>{"数据库正被另一个程序使用，请稍后再试。\n这次的更改已全部撤销。"});
    reader->Execute("COMMIT");
    EXPECT_EQ(Child<TDBEdit>(fmEditStudent, "DBEdit2")->Text(), "张壹");
    EXPECT_EQ(Child<TDBEdit>(fmEditStudent, "DBEdit3")->Text(), "2026年10月");
    EXPECT_TRUE(fmEditStudent->DBCheckBox1->Checked());
    EXPECT_EQ(fmEditStudent->memFreeReason->Text(), "哮喘");
    EXPECT_TRUE(fmEditStudent->btnOk->Enabled());
    EXPECT_EQ(fmEditStudent->btnClose->Caption(), "取消");
    EXPECT_EQ(Value("SELECT Fd_Name || Fd_InSchool || Fd_FreeSign FROM Tb_Students WHERE Fd_StuNo = 1001"), "张一2026年9月0");
    ClickNamed(fmEditStudent, "btnOk");
    EXPECT_EQ(Errors().size(), 1u);
    fmEditStudent->Close();
  }});
  EXPECT_EQ(Value("SELECT Fd_Name || Fd_InSchool || Fd_FreeSign FROM Tb_Students WHERE Fd_StuNo = 1001"), "张壹2026年10月1");
  EXPECT_EQ(Rows("SELECT Fd_FreeReason, Fd_FreeDate FROM Tb_FreeStudent WHERE Fd_StuNo = 1001"),
            (std::vector<std::vector<String>>{{"哮喘", "2026学年"}}));
}

// A birth date corrected alone is saved, in whichever of its boxes: typing there enables OK, and
// drops the letters typed.
TEST_F(StudentsTest, ABirthDateCorrectedAloneIsSaved) {
  struct TCorrection {
    const char* Box;
    const char* Typed;
    const char* Stored;
  };
  const TCorrection corrections[] = {
      {"edtYear", "20x11", "2011-3-4"}, {"edtMonth", "x5", "2011-5-4"}, {"edtDay", "6x", "2011-5-6"}};
  GoToStudent(1001);
  for (const TCorrection& correction : corrections) {
    SCOPED_TRACE(correction.Box);
    RunModal(ShowEditStudent, {[&] {
      EXPECT_FALSE(fmEditStudent->btnOk->Enabled());
      Retype(Child<TEdit>(fmEditStudent, correction.Box), correction.Typed);
      EXPECT_TRUE(fmEditStudent->btnOk->Enabled());
      ClickNamed(fmEditStudent, "btnOk");
      fmEditStudent->Close();
    }});
    EXPECT_EQ(Value("SELECT Fd_Birthday FROM Tb_Students WHERE Fd_StuNo = 1001"), correction.Stored);
  }
}

// A student being edited in another window is left to it: adding a student neither posts nor drops
// what was typed there, and says why it adds nothing.
TEST_F(StudentsTest, AddingAStudentLeavesAnotherWindowsEditAlone) {
  GoToStudent(1001);
  Module->adqStudents->Edit();
  Module->adqStudents->FieldByName("Fd_InSchool")->SetAsString("2026年10月");
  RunModal([] { return ShowNewStudents("高一(1)"); }, {[&] {
    TypeStudent(fmNewStudents, "1004", "孙四");
    ClickNamed(fmNewStudents, "btnAppend");
    EXPECT_EQ(Module->adqStudents->State(), dsEdit);
    EXPECT_EQ(Module->adqStudents->FieldByName("Fd_InSchool")->AsString(), "2026年10月");
    Module->adqStudents->Cancel();
    fmNewStudents->SetModalResult(mrCancel);
  }});
  EXPECT_EQ(Errors(), std::vector<String>{"另一个窗口正在修改学生资料，请先在那里保存或取消，再添加学生。"});
  EXPECT_EQ(Value("SELECT count(*) FROM Tb_Students WHERE Fd_StuNo = 1004"), "0");
  EXPECT_EQ(Value("SELECT Fd_InSchool FROM Tb_Students WHERE Fd_StuNo = 1001"), "2026年9月");
}

// A birth date another program stored as no date shows as stored on the students page. The student
// window opens on it with the birth-date boxes empty, as for no date, and saves the date typed
// there; the next student's date shows as ever.
TEST_F(StudentsTest, ABirthDateStoredAsNoDateLeavesTheBoxesEmptyForTheDateTyped) {
  Db.Connection()->Execute("UPDATE Tb_Students SET Fd_Birthday = 'yes' WHERE Fd_StuNo = 1001");
  ShowStudents("高一(1)");
  GoToStudent(1001);
  EXPECT_EQ(Module->adqStudents->FieldByName("Fd_Birthday")->DisplayText(), "yes");
  for (const char* stored : {"'yes'", "''", "'2010-02-30'", "1e10"}) {
    SCOPED_TRACE(stored);
    Db.Connection()->Execute(String("UPDATE Tb_Students SET Fd_Birthday = ") + stored + " WHERE Fd_StuNo = 1001");
    ShowStudents("高一(1)");
    GoToStudent(1001);
    RunModal(ShowEditStudent, {[&] {
      EXPECT_EQ(BirthdayBoxes(), (std::vector<String>{"", "", ""}));
      Retype(fmEditStudent->edtYear, "2010");
      Retype(fmEditStudent->edtMonth, "3");
      Retype(fmEditStudent->edtDay, "4");
      ClickNamed(fmEditStudent, "btnOk");
      fmEditStudent->Close();
    }});
    EXPECT_EQ(Errors(), std::vector<String>{});
    EXPECT_EQ(Value("SELECT Fd_Birthday FROM Tb_Students WHERE Fd_StuNo = 1001"), "2010-3-4");
  }
  GoToStudent(1002);
  RunModal(ShowEditStudent, {[&] {
    EXPECT_EQ(BirthdayBoxes(), (std::vector<String>{"2010", "11", "20"}));
    fmEditStudent->Close();
  }});
}

// A window whose opening fails is not left half-open: it opens on another student meanwhile, and on
// the student it failed on once the cause is gone. Its showing fails while a colleague's program
// holds the file, as it reads the exemption; its making fails on an exemption flag another program
// stored as "no", named as the students page heads it.
TEST_F(StudentsTest, AWindowWhoseOpeningFailedOpensAgain) {
  using TShown = std::pair<String, String>;  // the name and the exemption's reason
  const auto shownFor = [&](int StuNo) {
    GoToStudent(StuNo);
    TShown shown;
    RunModal(ShowEditStudent, {[&] {
      shown = {Child<TDBEdit>(fmEditStudent, "DBEdit2")->Text(), fmEditStudent->memFreeReason->Text()};
      fmEditStudent->Close();
    }});
    return shown;
  };
  GoToStudent(1002);
  Module->adcConnect->SetCommandTimeout(1);
  Db.Connection()->Execute("BEGIN EXCLUSIVE");
  EXPECT_EQ(ErrorOf([] { ShowEditStudent(); }), DatabaseBusyText);
  Pump();
  EXPECT_EQ(shownFor(1003), (TShown{"王三", ""}));
  Db.Connection()->Execute("COMMIT");
  EXPECT_EQ(shownFor(1002), (TShown{"李二", "腿部骨折"}));

  Db.Connection()->Execute("UPDATE Tb_Students SET Fd_FreeSign = 'no' WHERE Fd_StuNo = 1001");
  ShowStudents("高一(1)");
  GoToStudent(1001);
  EXPECT_EQ(ErrorOf([] { ShowEditStudent(); }),
            "“免体标志”中存的“no”不是“是”或“否”，程序无法使用；请在数据库中改正这个值。");
  Pump();
  Db.Connection()->Execute("UPDATE Tb_Students SET Fd_FreeSign = 0 WHERE Fd_StuNo = 1001");
  ShowStudents("高一(1)");
  EXPECT_EQ(shownFor(1001), (TShown{"张一", ""}));
}

// Closed with typing not yet saved, the window asks first, whichever way it is closed: by its title
// bar after a save another program's lock refused, by Esc with a birth year typed, by 关闭 with an
// exemption's remark typed. "是" keeps the window with the typing, and 确定 stores it; "否" drops
// the typing and closes.
TEST_F(StudentsTest, ClosingWithTypingNotSavedAsksFirst) {
  struct Case {
    const char* What;
    int StuNo;
    const char* Box;
    bool Locked;  // another program holds the file when 确定 is first pressed
    std::function<void()> Close;
    const char* Typed[2];  // kept and stored, then dropped
    const char* Stored;
    const char* StoredText;
  };
  const Case cases[] = {
      {"the title bar after a refused save", 1001, "DBEdit3", true,
       [] { SendMessage(fmEditStudent->Handle(), WM_SYSCOMMAND, SC_CLOSE); }, {"2027年9月", "2028年9月"},
       "SELECT Fd_InSchool FROM Tb_Students WHERE Fd_StuNo = 1001", "2027年9月"},
      {"Esc, a birth year typed", 1001, "edtYear", false, [&] { PressKey(VK_ESCAPE); }, {"2012", "2013"},
       "SELECT Fd_Birthday FROM Tb_Students WHERE Fd_StuNo = 1001", "2012-3-4"},
      {"关闭, a remark typed", 1002, "memFreeRemark", false, [&] { ClickNamed(fmEditStudent, "btnClose"); },
       {"note 1", "note 2"}, "SELECT Fd_Remark FROM Tb_FreeStudent WHERE Fd_StuNo = 1002", "note 1"},
  };
  Module->adcConnect->SetCommandTimeout(1);
  TADOConnection* reader = Db.Connection();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Dialogs->Messages.clear();
    GoToStudent(c.StuNo);
    const auto box = [&c] { return Child<TCustomEdit>(fmEditStudent, c.Box); };
    const TModalResult result = RunModal(ShowEditStudent, {
        [&] {
          Retype(box(), c.Typed[0]);
          if (c.Locked) {
            reader->Execute("BEGIN; SELECT count(*) FROM Tb_Students");
            ClickNamed(fmEditStudent, "btnOk");
            reader->Execute("COMMIT");
            EXPECT_EQ(Errors().size(), 1u);
          }
          Dialogs->MessageAnswers = {mrYes};
          c.Close();
        },
        [&] {
          EXPECT_TRUE(fmEditStudent->Visible());
          EXPECT_EQ(box()->Text(), c.Typed[0]);
          EXPECT_TRUE(fmEditStudent->btnOk->Enabled());
          ClickNamed(fmEditStudent, "btnOk");
          EXPECT_EQ(Value(c.Stored), c.StoredText);
          Retype(box(), c.Typed[1]);
          Dialogs->MessageAnswers = {mrNo};
          c.Close();
        },
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(fmEditStudent, nullptr);
    EXPECT_EQ(MessageTexts(*Dialogs), (std::vector<String>{"数据已更改，需要保存吗？", "数据已更改，需要保存吗？"}));
    EXPECT_EQ(Value(c.Stored), c.StoredText);
    EXPECT_EQ(Module->adqStudents->State(), dsBrowse);
  }
}

TEST_F(StudentsTest, CancelDropsTheChangesAndKeepsTheWindowAndCloseClosesIt) {
  GoToStudent(1003);
  RunModal(ShowEditStudent, {
      [&] {
        TfmEditStudent* window = fmEditStudent;
        EXPECT_EQ(window->edtYear->Text(), "") << "no birth date";
        ClickNamed(window, "btnHelp");
        ASSERT_EQ(SystemCalls().Calls.size(), 1u);
        EXPECT_EQ(SystemCalls().Calls[0].Kind, "help");
        EXPECT_EQ(SystemCalls().HelpData, std::vector<uintptr_t>{1}) << "topic 1";
        Retype(Child<TDBEdit>(window, "DBEdit2"), "Wang");
        ClickNamed(window, "btnClose");
        EXPECT_TRUE(window->Visible());
        EXPECT_EQ(Child<TDBEdit>(window, "DBEdit2")->Text(), "王三");
        EXPECT_EQ(window->btnClose->Caption(), "关闭");
        Retype(Child<TDBEdit>(window, "DBEdit2"), "Wang");
        Dialogs->MessageAnswers = {mrNo};
        window->Close();  // the close box asks, and "否" drops the change
      },
  });
  EXPECT_EQ(MessageTexts(*Dialogs), std::vector<String>{"数据已更改，需要保存吗？"});
  EXPECT_EQ(Module->adqStudents->State(), dsBrowse);
  EXPECT_EQ(Value("SELECT Fd_Name FROM Tb_Students WHERE Fd_StuNo = 1003"), "王三");
}

}  // namespace
