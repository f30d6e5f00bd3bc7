// The teacher dialogs on the main window's teachers query: adding teachers, editing one with its
// checks and a renamed log-in, the classes a teacher teaches, and the rights.
#include "app/windows/EditTeacher.h"
#include "app/windows/NewTeachers.h"
#include "app/windows/SetTeacherRights.h"
#include "app/windows/SetTeacherTask.h"
#include "fixtures/SchoolFixture.h"

namespace {

class TeachersTest : public TSchoolTest {
 protected:
  void SetUp() override {
    TSchoolTest::SetUp();
    ShowTeachers();
  }
  void GoToTeacher(const String& LogID) { ASSERT_TRUE(Module->adqTeachers->Locate("Fd_LogID", Variant(LogID))); }
  void ClickNamed(TComponent* Window, const char* Name) {
    Click(Child<TControl>(Window, Name), {5, 5});
    Pump();
  }
  std::vector<std::vector<String>> Tasks() {
    return Rows("SELECT Fd_LogID, Fd_Classes FROM Tb_TeacherTask ORDER BY Fd_LogID, Fd_Classes");
  }
  // 李老师 (log-in li, teaching 高二(1)) as the teacher added last, beside zhang and the administrator,
  // the current row of the teachers page: SQLite gives his row to the next teacher added after his
  // deletion.
  void ShowLiAddedLast() {
    Db.Connection()->Execute("DELETE FROM Tb_Teachers WHERE Fd_LogID NOT IN ('admin', 'zhang');"
                             "DELETE FROM Tb_TeacherTask WHERE Fd_LogID <> 'zhang';"
                             "INSERT INTO Tb_Teachers (Fd_LogID, Fd_Password, Fd_Name, Fd_Rights, Fd_Sex) VALUES"
                             " ('li', 'pw', '李老师', 0, '男');"
                             "INSERT INTO Tb_TeacherTask (Fd_LogID, Fd_Classes) VALUES ('li', '高二(1)')");
    Module->adqTeachers->Refresh();
    GoToTeacher("li");
  }
};

// What a colleague does to 李老师 while a dialog shows him, as the main window's deletion and the
// teacher dialog do it (his classes go with him), and the log-in he is on the file under afterwards:
// none when he was deleted, or when SQLite gave his row to another teacher (another name, a
// namesake of another sex and phone, someone given his log-in); a newcomer equal to him in all but
// his log-in or his name is, by the rule, he.
struct TColleagueAction {
  const char* What;
  String Sql;
  const char* LogInNow;
};

std::vector<TColleagueAction> ColleagueActions() {
  const String deleteLi = "DELETE FROM Tb_TeacherTask WHERE Fd_LogID = 'li'; DELETE FROM Tb_Teachers WHERE Fd_LogID = 'li';";
  const String add = "INSERT INTO Tb_Teachers (Fd_LogID, Fd_Password, Fd_Name, Fd_Rights, Fd_Sex, Fd_Phone) VALUES ";
  return {
      {"deletes him", deleteLi, nullptr},
      {"deletes him and adds 李新 under li", deleteLi + add + "('li', 'x9', '李新', 0, '男', '13700000007')", nullptr},
      {"deletes him and adds 王老师", deleteLi + add + "('wang', 'pw', '王老师', 0, '男', NULL)", nullptr},
      {"deletes him and adds a namesake", deleteLi + add + "('wang', 'pw', '李老师', 0, '女', '13900000009')", nullptr},
      {"deletes him and gives li to 林老师", deleteLi + add + "('li', 'pw', '林老师', 0, '女', NULL)", nullptr},
      // Equal to him in all but his log-in or his name: by the rule, he, corrected.
      {"deletes him and adds him again under lee", deleteLi + add + "('lee', 'pw', '李老师', 0, '男', NULL)", "lee"},
      {"deletes him and gives li to 林老师 of his sex", deleteLi + add + "('li', 'pw', '林老师', 0, '男', NULL)", "li"},
      {"renames his log-in lee", "UPDATE Tb_Teachers SET Fd_LogID = 'lee' WHERE Fd_LogID = 'li';"
                                 "UPDATE Tb_TeacherTask SET Fd_LogID = 'lee' WHERE Fd_LogID = 'li'", "lee"},
  };
}

String TeacherGoneText() {
  return "教师“李老师”（登录号 li）在读出之后已被删除，或已被修改得无法确认是同一个人，任课班级没有保存。"
         "请关闭窗口，在教师列表中重新选择教师后再设置。";
}

struct TTeacherCheck {
  const char* LogID;
  const char* Password;
  const char* Confirmation;
  const char* Name;
  int Sex;
  int Rights;
  const char* Message;
};

TEST_F(TeachersTest, ANewTeacherIsCheckedInOrder) {
  const TTeacherCheck cases[] = {
      {"", "1", "2", "", -1, -1, "请输入登录号。"},
      {"wang", "1", "2", "", -1, -1, "密码不匹配。"},
      {"wang", "1", "1", "", -1, -1, "请输入教师姓名。"},
      {"wang", "1", "1", " \u3000\t", -1, -1, "请输入教师姓名。"},
      {"wang", "", "", "王", -1, -1, "请指定教师性别。"},
      {"wang", "", "", "王", 0, -1, "请选择教师担任职务。"},
      {"wang", "", "", "王", 1, 0, ""},
  };
  TComponentPtr<TfmNewTeacher> window(TCustomForm::Create<TfmNewTeacher>(Application));
  EXPECT_EQ(window->cbbTask->Text(), "体育老师") << "the first rights are chosen";
  EXPECT_EQ(window->cbbSex->ItemIndex(), -1) << "the sex is not";
  for (const auto& c : cases) {
    window->edtLogID->SetText(c.LogID);
    window->edtPwd->SetText(c.Password);
    window->edtRefPwd->SetText(c.Confirmation);
    window->edtName->SetText(c.Name);
    window->cbbSex->SetItemIndex(c.Sex);
    window->cbbTask->SetItemIndex(c.Rights);
    EXPECT_EQ(window->CheckInput(), c.Message) << c.Message;
  }
}

TEST_F(TeachersTest, TeachersAreAddedOneAfterAnotherAndADuplicateLogInIsRefused) {
  const TModalResult result = RunModal(ShowNewTeacher, {
      [&] {
        EXPECT_EQ(fmNewTeacher->Caption(), "添加教师资料");
        EXPECT_EQ(fmNewTeacher->ActiveControl(), fmNewTeacher->edtName);
        TypeText("Wang");
        PressKey(VK_RETURN);  // on to the sex
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
        PressKey(VK_RETURN);  // keeps 体育老师
        TypeText("5551234");
        PressKey(VK_RETURN);
        TypeText("10a00-8");
        PressKey(VK_RETURN);
        Pump();
        EXPECT_EQ(fmNewTeacher->edtZip->Text(), "10008") << "digits only";
        EXPECT_EQ(fmNewTeacher->ActiveControl(), fmNewTeacher->mmAddress);
        PressKey(VK_RETURN);
        TypeText("wang");
        Pump();
        RenderWindowToPng(fmNewTeacher->Handle(), "new-teacher.png");
        ClickNamed(fmNewTeacher, "btnAdd");
        EXPECT_EQ(Value("SELECT Fd_Name || '|' || Fd_Sex || '|' || Fd_Rights || '|' || Fd_Zip || '|' || "
                        "ifnull(Fd_Password, 'null') || '|' || ifnull(Fd_Address, 'null') FROM Tb_Teachers "
                        "WHERE Fd_LogID = 'wang'"),
                  "Wang|男|0|10008|null|null");
        EXPECT_EQ(Module->adqTeachers->FieldByName("Fd_LogID")->AsString(), "wang") << "the grid shows it";
        EXPECT_EQ(fmNewTeacher->edtName->Text(), "Wang") << "the fields keep their text";
        // The same log-in again: refused, nothing pending in the shared query.
        ClickNamed(fmNewTeacher, "btnAdd");
        EXPECT_EQ(Errors(), std::vector<String>{"添加教师资料出错。\n数据与已有的记录重复或不符合要求，没有保存，请检查后再试。"});
        EXPECT_EQ(Module->adqTeachers->State(), dsBrowse);
        Retype(fmNewTeacher->edtLogID, "wang2");
        ClickNamed(fmNewTeacher, "btnAdd");
        Click(Child<TControl>(fmNewTeacher, "btnClose"), {5, 5});
      },
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(fmNewTeacher, nullptr);
  EXPECT_EQ(Value("SELECT count(*) FROM Tb_Teachers WHERE Fd_Name = 'Wang'"), "2");
  EXPECT_EQ(Errors().size(), 1u);
}

// The edited teacher's checks read the row: a teacher stored without a sex or with rights that
// have no name is refused until they are chosen.
TEST_F(TeachersTest, AnEditedTeacherNeedsASexAndRights) {
  Db.Connection()->Execute("UPDATE Tb_Teachers SET Fd_Sex = NULL, Fd_Rights = 5 WHERE Fd_LogID = 'li'");
  ShowTeachers();
  GoToTeacher("li");
  TComponentPtr<TfmEditTeacher> window(TCustomForm::Create<TfmEditTeacher>(Application));
  window->Show();
  Pump();
  EXPECT_EQ(window->cbbSex->ItemIndex(), -1);
  EXPECT_EQ(window->cbbTask->ItemIndex(), -1) << "rights without a name select nothing";
  EXPECT_EQ(window->CheckInput(), "请选择教师性别。");
  window->cbbSex->SetItemIndex(0);
  EXPECT_EQ(window->CheckInput(), "请选择教师担任职务。");
  window->cbbTask->SetItemIndex(0);
  EXPECT_EQ(window->CheckInput(), "");
  window->Hide();
}

TEST_F(TeachersTest, ARenamedLogInKeepsItsClassesAndAFailedCheckKeepsTheDialogOpen) {
  GoToTeacher("zhang");
  const TModalResult result = RunModal(ShowEditTeacher, {
      [&] {
        EXPECT_EQ(fmEditTeacher->Caption(), "教师信息设置");
        EXPECT_EQ(fmEditTeacher->edtLogID->Text(), "zhang");
        EXPECT_EQ(fmEditTeacher->edtRefPwd->Text(), "Abc1");
        EXPECT_EQ(fmEditTeacher->cbbTask->Text(), "体育老师");
        EXPECT_EQ(fmEditTeacher->cbbSex->Text(), "女");
        EXPECT_FALSE(fmEditTeacher->btnOk->Enabled());
        EXPECT_EQ(fmEditTeacher->btnCancel->Caption(), "关闭");
        RenderWindowToPng(fmEditTeacher->Handle(), "edit-teacher.png");
        Retype(fmEditTeacher->edtLogID, "");
        EXPECT_TRUE(fmEditTeacher->btnOk->Enabled());
        EXPECT_EQ(fmEditTeacher->btnCancel->Caption(), "取消");
        ClickNamed(fmEditTeacher, "btnOk");
        Retype(fmEditTeacher->edtLogID, "zhangsan");
        Retype(fmEditTeacher->edtRefPwd, "Abc2");
        ClickNamed(fmEditTeacher, "btnOk");
        Retype(fmEditTeacher->edtRefPwd, "Abc1");
        Retype(Child<TDBEdit>(fmEditTeacher, "edtName"), "");
        ClickNamed(fmEditTeacher, "btnOk");
        EXPECT_EQ(Errors(), (std::vector<String>{"晴输入教师登录号。", "密码不匹配。", "请输入教师姓名。"}));
        EXPECT_TRUE(fmEditTeacher->Visible());
        EXPECT_EQ(Module->adqTeachers->State(), dsEdit);
        EXPECT_EQ(Value("SELECT count(*) FROM Tb_Teachers WHERE Fd_LogID = 'zhang'"), "1") << "nothing stored";
        Retype(Child<TDBEdit>(fmEditTeacher, "edtName"), "张三");
        fmEditTeacher->cbbTask->SetFocus();
        Pump();
        PressKey(VK_DOWN);  // 教研室主任
        Pump();
        Click(fmEditTeacher->btnOk, {5, 5});
      },
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(Rows("SELECT Fd_LogID, Fd_Name, Fd_Rights, Fd_Password FROM Tb_Teachers WHERE Fd_Sex = '女'"),
            (std::vector<std::vector<String>>{{"zhangsan", "张三", "1", "Abc1"}}));
  EXPECT_EQ(Tasks(), (std::vector<std::vector<String>>{{"zhangsan", "高一(2)"}, {"zhangsan", "高二(1)"}}));
  EXPECT_EQ(Module->adqTeachers->State(), dsBrowse);
}

TEST_F(TeachersTest, AnEditedNameOfBlanksAloneIsRefused) {
  GoToTeacher("zhang");
  TComponentPtr<TfmEditTeacher> window(TCustomForm::Create<TfmEditTeacher>(Application));
  window->edtRefPwd->SetText("Abc1");
  Module->adqTeachers->Edit();
  Module->adqTeachers->FieldByName("Fd_Name")->SetAsString("\u3000 ");
  EXPECT_EQ(window->CheckInput(), "请输入教师姓名。");
  Module->adqTeachers->Cancel();
}

TEST_F(TeachersTest, ARefusedRenameStoresNothingAndClosingDropsTheEdit) {
  GoToTeacher("zhang");
  RunModal(ShowEditTeacher, {
      [&] {
        Retype(fmEditTeacher->edtLogID, "li");  // taken
        ClickNamed(fmEditTeacher, "btnOk");
        EXPECT_EQ(Errors(), std::vector<String>{"修改教师资料出错。\n数据与已有的记录重复或不符合要求，没有保存，请检查后再试。"});
        EXPECT_TRUE(fmEditTeacher->Visible());
        fmEditTeacher->Close();
      },
  });
  EXPECT_EQ(Module->adqTeachers->State(), dsBrowse) << "no half-edited teacher is left for the next post";
  EXPECT_EQ(Module->adqTeachers->FieldByName("Fd_LogID")->AsString(), "zhang");
  EXPECT_EQ(Tasks(), (std::vector<std::vector<String>>{{"zhang", "高一(2)"}, {"zhang", "高二(1)"}}));
}

TEST_F(TeachersTest, RemovingAndAddingAClassBeforeOkLeavesItAndNewClassesAreStored) {
  GoToTeacher("zhang");
  const TModalResult result = RunModal([] { return ShowSetTeacherTask("zhang"); }, {
      [&] {
        EXPECT_EQ(fmSetTeacherTask->edtTeacher->Text(), "zhang[张老师]");
        EXPECT_EQ(Lines(fmSetTeacherTask->lbTask->Items()), (std::vector<String>{"高一(2)班", "高二(1)班"}));
        EXPECT_EQ(fmSetTeacherTask->cbClass->Text(), "高一(1)");
        ClickLine(fmSetTeacherTask->lbTask, 1);
        ClickNamed(fmSetTeacherTask, "sbRemove");
        for (const char* name : {"高二(1)", "高二'甲", "高二'甲", "高一(2)"}) {
          fmSetTeacherTask->cbClass->SetItemIndex(fmSetTeacherTask->cbClass->Items()->IndexOf(name));
          ClickNamed(fmSetTeacherTask, "sbAppend");
        }
        EXPECT_EQ(Lines(fmSetTeacherTask->lbTask->Items()), (std::vector<String>{"高一(2)班", "高二(1)班", "高二'甲班"}));
        RenderWindowToPng(fmSetTeacherTask->Handle(), "teacher-task.png");
        Click(Child<TControl>(fmSetTeacherTask, "btnOk"), {5, 5});
      },
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(fmSetTeacherTask, nullptr);
  EXPECT_EQ(Tasks(), (std::vector<std::vector<String>>{{"zhang", "高一(2)"}, {"zhang", "高二'甲"}, {"zhang", "高二(1)"}}));

  // Removing a stored class and confirming deletes its row; the other teacher has none to lose.
  RunModal([] { return ShowSetTeacherTask("zhang"); }, {[&] {
             ClickLine(fmSetTeacherTask->lbTask, 0);
             ClickNamed(fmSetTeacherTask, "sbRemove");
             Click(Child<TControl>(fmSetTeacherTask, "btnOk"), {5, 5});
           }});
  EXPECT_EQ(Tasks(), (std::vector<std::vector<String>>{{"zhang", "高二'甲"}, {"zhang", "高二(1)"}}));
}

// A colleague deletes 高三(1) while the teacher adds it and 高一(1) to zhang's classes and takes 高二(1)
// off: OK stores none of it and names the class; the dialog stays with the teacher's list as typed,
// the classes offered no longer hold 高三(1), and once it is taken off the list OK stores the rest.
TEST_F(TeachersTest, AClassAColleagueDeletedIsRefusedUntilTakenOffTheList) {
  GoToTeacher("zhang");
  const auto before = Tasks();
  RunModal([] { return ShowSetTeacherTask("zhang"); }, {
      [&] {
        ClickLine(fmSetTeacherTask->lbTask, 1);
        ClickNamed(fmSetTeacherTask, "sbRemove");
        for (const char* name : {"高一(1)", "高三(1)"}) {
          fmSetTeacherTask->cbClass->SetItemIndex(fmSetTeacherTask->cbClass->Items()->IndexOf(name));
          ClickNamed(fmSetTeacherTask, "sbAppend");
        }
        Db.Connection()->Execute("DELETE FROM Tb_Classes WHERE Fd_Class = '高三(1)'");
        Click(Child<TControl>(fmSetTeacherTask, "btnOk"), {5, 5});
      },
      [&] {
        EXPECT_EQ(Errors(), std::vector<String>{"班级“高三(1)”已不存在，可能已被其他老师删除或改名。"
                                                "任课设置没有保存，请把它从任课班级中移去后再确定。"});
        EXPECT_EQ(Tasks(), before);
        EXPECT_TRUE(fmSetTeacherTask->Visible());
        EXPECT_EQ(Lines(fmSetTeacherTask->lbTask->Items()), (std::vector<String>{"高一(2)班", "高一(1)班", "高三(1)班"}));
        EXPECT_EQ(fmSetTeacherTask->cbClass->Items()->IndexOf("高三(1)"), -1);
        ClickLine(fmSetTeacherTask->lbTask, 2);
        ClickNamed(fmSetTeacherTask, "sbRemove");
        Click(Child<TControl>(fmSetTeacherTask, "btnOk"), {5, 5});
      },
  });
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Tasks(), (std::vector<std::vector<String>>{{"zhang", "高一(1)"}, {"zhang", "高一(2)"}}));
}

// The classes a teacher teaches and the classes to choose from come in the school's order, not in
// the text order of their names (高一 before 高二, 高二(10) before 高二(9)): classes not placed yet
// after the last placed class of their grade (预科甲, of a grade with none placed, after every
// placed class). The classes taught that no longer exist come last, whatever order they were
// added in: by the grade their name begins with, the number after it (full-width parentheses
// too), a name without one after those with one, then by name.
TEST_F(TeachersTest, TheClassesTaughtAndTheClassesOfferedFollowTheSchoolsOrder) {
  Db.Connection()->Execute(
      "UPDATE Tb_Classes SET Fd_OrderNo = 6 - Fd_OrderNo;"
      "INSERT INTO Tb_Grade (Fd_Grade) VALUES ('预科');"
      "INSERT INTO Tb_Classes (Fd_Grade, Fd_Class) VALUES ('高二', '高二(10)'), ('高二', '高二(9)'), ('预科', '预科甲');"
      "INSERT INTO Tb_TeacherTask (Fd_LogID, Fd_Classes) VALUES ('zhang', '高一(9)'), ('zhang', '预科(10)'),"
      " ('zhang', '高二(10)'), ('zhang', '高三(2)'), ('zhang', '高一实验'), ('zhang', '高一(10)'), ('zhang', '预科(2)'),"
      " ('zhang', '高二(9)'), ('zhang', '旧班'), ('zhang', '高一（3）'), ('zhang', '预科甲')");
  GoToTeacher("zhang");
  RunModal([] { return ShowSetTeacherTask("zhang"); }, {[&] {
             EXPECT_EQ(Lines(fmSetTeacherTask->lbTask->Items()),
                       (std::vector<String>{"高二(1)班", "高二(9)班", "高二(10)班", "高一(2)班", "预科甲班",
                                            "高一（3）班", "高一(9)班", "高一(10)班", "高一实验班", "高三(2)班",
                                            "预科(2)班", "预科(10)班", "旧班班"}));
             EXPECT_EQ(Lines(fmSetTeacherTask->cbClass->Items()),
                       (std::vector<String>{"高三(1)", "高二'甲", "高二(1)", "高二(9)", "高二(10)", "高一(2)", "高一(1)",
                                            "预科甲"}));
             PressKey(VK_ESCAPE);
           }});
}

// The rights chosen are stored; rights stored without a name show none chosen, and OK stores
// that none is (-1), which the teacher dialog asks to be chosen. On an empty page OK stores
// nothing.
TEST_F(TeachersTest, TheRightsDialogStoresTheRightsShownAndNothingOnAnEmptyPage) {
  GoToTeacher("li");
  EXPECT_EQ(RunModal(ShowSetTeacherRights, {[&] {
              EXPECT_EQ(fmSetTeacherRights->edtLogId->Text(), "li");
              EXPECT_EQ(fmSetTeacherRights->edtName->Text(), "李老师");
              EXPECT_EQ(fmSetTeacherRights->cbbPartner->Text(), "体育老师");
              fmSetTeacherRights->cbbPartner->SetFocus();
              Pump();
              PressKey(VK_DOWN);
              Pump();
              RenderWindowToPng(fmSetTeacherRights->Handle(), "teacher-rights.png");
              PressKey(VK_RETURN);
            }}),
            mrOk);
  EXPECT_EQ(Value("SELECT Fd_Rights FROM Tb_Teachers WHERE Fd_LogID = 'li'"), "1");

  Db.Connection()->Execute("UPDATE Tb_Teachers SET Fd_Rights = 7 WHERE Fd_LogID = 'li'");
  ShowTeachers();
  GoToTeacher("li");
  EXPECT_EQ(RunModal(ShowSetTeacherRights, {[&] {
              EXPECT_EQ(fmSetTeacherRights->edtLogId->Text(), "li");
              EXPECT_EQ(fmSetTeacherRights->cbbPartner->ItemIndex(), -1);
              PressKey(VK_RETURN);
            }}),
            mrOk);
  EXPECT_EQ(Value("SELECT Fd_Rights FROM Tb_Teachers WHERE Fd_LogID = 'li'"), "-1");

  Db.Connection()->Execute("UPDATE Tb_Teachers SET Fd_Rights = 7 WHERE Fd_LogID = 'li'");
  Module->adqTeachers->Close();
  Module->adqTeachers->SQL()->SetText("select * from Tb_Teachers where Fd_LogID = 'nobody'");
  Module->adqTeachers->Open();
  EXPECT_EQ(RunModal(ShowSetTeacherRights, {[&] {
              EXPECT_EQ(fmSetTeacherRights->edtLogId->Text(), "");
              EXPECT_EQ(fmSetTeacherRights->cbbPartner->ItemIndex(), -1);
              PressKey(VK_RETURN);
            }}),
            mrOk);
  EXPECT_EQ(Value("SELECT Fd_Rights FROM Tb_Teachers WHERE Fd_LogID = 'li'"), "7");
  EXPECT_TRUE(Errors().empty());
}

// A colleague acts on 李老师 while the rights dialog shows him, and the teacher makes him an
// administrator: while he is still the teacher read, by his name and all else, under the log-in he
// has now; deleted, or his row taken by another teacher, nobody gets the rights: the teacher reads
// that the record was changed or deleted meanwhile, and the dialog keeps the choice.
TEST_F(TeachersTest, RightsGoToTheTeacherShownWhileHeIsStillOnTheFile) {
  for (const TColleagueAction& colleague : ColleagueActions()) {
    SCOPED_TRACE(colleague.What);
    ShowLiAddedLast();
    Db.Connection()->Execute(colleague.Sql);
    const TModalResult result = RunModal(ShowSetTeacherRights, {[&] {
      fmSetTeacherRights->cbbPartner->SetFocus();
      Pump();
      PressKey(VK_DOWN);
      PressKey(VK_RETURN);
      Pump();
      if (!colleague.LogInNow) {
        EXPECT_EQ(Errors(), std::vector<String>{RecordChangedText});
        EXPECT_EQ(fmSetTeacherRights->cbbPartner->Text(), "教研室主任");
      }
      if (!Errors().empty()) PressKey(VK_ESCAPE);  // a refusal keeps the dialog
    }});
    EXPECT_EQ(result, colleague.LogInNow ? mrOk : mrCancel);
    std::vector<std::vector<String>> administrators{{"admin", "1"}};
    if (colleague.LogInNow) administrators.push_back({colleague.LogInNow, "1"});
    EXPECT_EQ(Rows("SELECT Fd_LogID, Fd_Rights FROM Tb_Teachers WHERE Fd_Rights = 1 ORDER BY Fd_LogID"), administrators);
    EXPECT_EQ(Errors().size(), colleague.LogInNow ? 0u : 1u);
    MessageBoxes().Shown.clear();
  }
}

// 李老师 teaches 高二(1); in 教师任课设置 the teacher takes it off and adds 高一(1), and a colleague acts on
// 李老师 before the teacher appends, or after. While he is still the teacher read, the classes go to
// him under the log-in he has now. Deleted, or his row taken by another teacher, nobody gets a
// class, the refusal names him as shown, and the dialog keeps the list as typed. Either way the
// main window reads its lists again after the command.
TEST_F(TeachersTest, ClassesGoToTheTeacherShownWhileHeIsStillOnTheFile) {
  for (const TColleagueAction& colleague : ColleagueActions())
    for (const bool beforeAppending : {true, false}) {
      SCOPED_TRACE(String(colleague.What) + (beforeAppending ? ", before the teacher appends" : ", after"));
      ShowLiAddedLast();
      const int64_t changes = Module->adcConnect->ChangeCount();
      const TModalResult result = RunModal([] { return ShowSetTeacherTask("li"); }, {[&] {
        EXPECT_EQ(fmSetTeacherTask->edtTeacher->Text(), "li[李老师]");
        EXPECT_EQ(Lines(fmSetTeacherTask->lbTask->Items()), std::vector<String>{"高二(1)班"});
        if (beforeAppending) Db.Connection()->Execute(colleague.Sql);
        ClickLine(fmSetTeacherTask->lbTask, 0);
        ClickNamed(fmSetTeacherTask, "sbRemove");
        ChooseInBox(fmSetTeacherTask->cbClass, "高一(1)");
        ClickNamed(fmSetTeacherTask, "sbAppend");
        if (!beforeAppending) Db.Connection()->Execute(colleague.Sql);
        ClickNamed(fmSetTeacherTask, "btnOk");
        if (!colleague.LogInNow) {
          EXPECT_EQ(Errors(), std::vector<String>{TeacherGoneText()});
          EXPECT_TRUE(fmSetTeacherTask->Visible());
          EXPECT_EQ(Lines(fmSetTeacherTask->lbTask->Items()), std::vector<String>{"高一(1)班"});
        }
        if (!Errors().empty()) PressKey(VK_ESCAPE);  // a refusal keeps the dialog
      }});
      EXPECT_EQ(result, colleague.LogInNow ? mrOk : mrCancel);
      std::vector<std::vector<String>> tasks{{"zhang", "高一(2)"}, {"zhang", "高二(1)"}};
      if (colleague.LogInNow) tasks.insert(tasks.begin(), {colleague.LogInNow, "高一(1)"});
      EXPECT_EQ(Tasks(), tasks);
      EXPECT_EQ(Errors().size(), colleague.LogInNow ? 0u : 1u);
      EXPECT_GT(Module->adcConnect->ChangeCount(), changes);
      MessageBoxes().Shown.clear();
    }
}

// The teacher dialog's 任课安排 on 李老师 while a new log-in and name are typed and not yet stored: the
// classes are his as read, stored under the log-in he has on the file. A colleague who then deletes
// him and gives li to 李新 gets 李新 no class.
TEST_F(TeachersTest, ClassesFromTheTeacherDialogGoToTheTeacherAsRead) {
  ShowLiAddedLast();
  RunModal(ShowEditTeacher, {
      [&] {
        Retype(fmEditTeacher->edtLogID, "lee");
        Retype(Child<TDBEdit>(fmEditTeacher, "edtName"), "李大");
        ClickNamed(fmEditTeacher, "btnTask");
        EXPECT_EQ(Tasks(), (std::vector<std::vector<String>>{{"li", "高一(1)"}, {"li", "高二(1)"}, {"zhang", "高一(2)"},
                                                            {"zhang", "高二(1)"}}));
        Db.Connection()->Execute(ColleagueActions()[1].Sql);  // 李新 under li
        ClickNamed(fmEditTeacher, "btnTask");
        fmEditTeacher->Close();
      },
      [&] {
        EXPECT_EQ(fmSetTeacherTask->edtTeacher->Text(), "li[李老师]");
        ChooseInBox(fmSetTeacherTask->cbClass, "高一(1)");
        ClickNamed(fmSetTeacherTask, "sbAppend");
        ClickNamed(fmSetTeacherTask, "btnOk");
      },
      [&] {
        EXPECT_EQ(fmSetTeacherTask->lbTask->Items()->Count(), 0);
        ChooseInBox(fmSetTeacherTask->cbClass, "高一(1)");
        ClickNamed(fmSetTeacherTask, "sbAppend");
        ClickNamed(fmSetTeacherTask, "btnOk");
        EXPECT_EQ(Errors(), std::vector<String>{TeacherGoneText()});
        if (!Errors().empty()) PressKey(VK_ESCAPE);
      },
  });
  EXPECT_EQ(Tasks(), (std::vector<std::vector<String>>{{"zhang", "高一(2)"}, {"zhang", "高二(1)"}}));
  EXPECT_EQ(Module->adqTeachers->State(), dsBrowse);
}

// The main window's teacher deletion: a teacher added later under the same log-in name does not
// inherit the deleted one's classes.
TEST_F(TeachersTest, ADeletedTeacherTakesTheClassesTaughtAlong) {
  Db.Connection()->Execute("INSERT INTO Tb_TeacherTask (Fd_LogID, Fd_Classes) VALUES ('li', '高三(1)')");
  GoToTeacher("zhang");
  Module->DeleteCurrentTeacher();
  EXPECT_EQ(Value("SELECT count(*) FROM Tb_Teachers WHERE Fd_LogID = 'zhang'"), "0");
  EXPECT_EQ(Tasks(), (std::vector<std::vector<String>>{{"li", "高三(1)"}}));
  EXPECT_FALSE(Module->adqTeachers->Locate("Fd_LogID", Variant("zhang")));

  // A refused deletion keeps the classes too.
  Db.Connection()->Execute(
      "CREATE TRIGGER Tr_Keep BEFORE DELETE ON Tb_Teachers BEGIN SELECT RAISE(ABORT, '不能删除'); END");
  GoToTeacher("li");
  EXPECT_THROW(Module->DeleteCurrentTeacher(), std::exception);
  EXPECT_EQ(Tasks(), (std::vector<std::vector<String>>{{"li", "高三(1)"}}));
}

}  // namespace
