// Two programs on one database file, as two teachers' copies share it: a save writes only what it
// changed and only where the row still holds what it read, so it never undoes a colleague's change;
// a save that meets one is refused with what was typed kept; and two commits at the same moment
// both land, the later waiting its turn.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <future>
#include <thread>

#include "rtl/DateTime.h"
#include "support/DataFixture.h"
#include "support/HeapInUse.h"

namespace {

// Teacher B's program is the fixture's connection; teacher A's another connection to the file.
class ADOSharedFileTest : public testing::Test {
 protected:
  ADOSharedFileTest() {
    Colleague->SetConnectionString(DataFixture::ConnectionString(Db.Path()));
    Colleague->Open();
    Db.Connection()->SetNamingColumns("Tb_Students", {"Fd_Name"});  // as the program does
    Db.Connection()->Execute(
        "insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_InSchool, Fd_Birthday) values"
        " (1001, '张一', '2026年9月', '2010-03-04 00:00:00'), (1002, '李二', '2026年9月', NULL)");
  }
  TComponentPtr<TADOQuery> Query(const std::string& Sql) {
    TComponentPtr<TADOQuery> query = MakeComponent<TADOQuery>();
    query->SetConnection(Db.Connection());
    query->SQL()->SetText(Sql);
    query->Open();
    return query;
  }
  std::string Stored(const std::string& Sql) { return Db.Value(Sql); }
  // The current student of Students as a program keeps him: his row, the Columns as read, and when.
  static TRecordAsRead AsRead(const TDataSet* Students) {
    TRecordAsRead record{Students->RowId(), {}, Students->RecordReadAt(), nullptr};
    for (const String& column : Columns) record.Values.push_back(Students->FieldByName(column)->OldValue());
    return record;
  }
  static inline const std::vector<String> Columns{"Fd_StuNo", "Fd_Name", "Fd_Class"};

  DataFixture Db;
  TComponentPtr<TADOConnection> Colleague = MakeComponent<TADOConnection>();
};

// Values read back as the data set reads them, whatever their stored form, are found again: a
// date stored without its time, a Boolean stored as -1, a text in a number column, a REAL, a null,
// and a time typed to the millisecond that was stored to the second.
TEST_F(ADOSharedFileTest, EveryStoredFormOfAValueIsFoundAgainByItsOwnRecord) {
  Db.Connection()->Execute(
      "create table Kept (Id INTEGER PRIMARY KEY, Day DATETIME, Flag BOOLEAN, Mark REAL, Count INTEGER, Note VARCHAR(10));"
      "insert into Kept values (1, '2010-03-04', -1, 2.08, 'abc', NULL), (2, '2010-03-04 08:30:00', 1, 0.1, 5, 'x')");
  auto kept = Query("select * from Kept order by Id");
  const TDateTime typed = EncodeDate(2011, 1, 2) + EncodeTime(10, 20, 30, 400);
  for (kept->First(); !kept->Eof(); kept->Next()) {
    for (int round = 0; round < 2; ++round) {  // the second compares with what the first stored
      kept->Edit();
      kept->FieldByName("Day")->SetAsDateTime(typed + round);
      kept->FieldByName("Flag")->SetAsBoolean(round == 0 ? !kept->FieldByName("Flag")->AsBoolean() : true);
      kept->FieldByName("Mark")->SetAsFloat(1.99 + round);
      kept->FieldByName("Count")->SetAsInteger(7 + round);
      kept->FieldByName("Note")->SetAsString(round == 0 ? "y" : "z");
      ASSERT_EQ(ErrorOf([&] { kept->Post(); }), "<no error>") << kept->FieldByName("Id")->AsInteger() << " round " << round;
    }
  }
  EXPECT_EQ(Stored("select group_concat(Day || ' ' || Flag || ' ' || Mark || ' ' || Count || ' ' || Note, ';') from Kept"),
            "2011-01-03 10:20:30 1 2.99 8 z;2011-01-03 10:20:30 1 2.99 8 z");
  Db.Connection()->Execute("update Kept set Day = '2010-03-04', Flag = -1, Note = NULL where Id = 1");
  kept->Refresh();
  kept->First();
  kept->Delete();
  kept->Delete();
  EXPECT_EQ(Stored("select count(*) from Kept"), "0");
}

TEST_F(ADOSharedFileTest, ASaveWritesOnlyWhatItChangedAndKeepsAColleaguesChangeOfAnother) {
  auto students = Query("select * from Tb_Students order by Fd_StuNo");
  Colleague->Execute("update Tb_Students set Fd_Birthday = '2010-08-08 00:00:00' where Fd_StuNo = 1001");
  // Twice: the first save leaves nothing stale. A window writes back its birth-date box, filled
  // from the record when it showed it and again after each save.
  for (const char* entry : {"2026年10月", "2026年11月"}) {
    const TDateTime shown = students->FieldByName("Fd_Birthday")->AsDateTime();
    students->Edit();
    students->FieldByName("Fd_InSchool")->SetAsString(entry);
    students->FieldByName("Fd_Birthday")->SetAsDateTime(shown);  // as shown: no change
    students->Post();
  }
  EXPECT_EQ(Stored("select Fd_InSchool || ' ' || Fd_Birthday from Tb_Students where Fd_StuNo = 1001"),
            "2026年11月 2010-08-08 00:00:00");

  auto standards = Query("select * from Tb_UptoStarnd");
  Db.Connection()->Execute("insert into Tb_UptoStarnd (Fd_ProgID, Fd_Grade, Fd_Sex, Fd_Fen60, Fd_Fen100) values ('U31', '高一', '男', 2.08, 2.6)");
  standards->Refresh();
  Colleague->Execute("update Tb_UptoStarnd set Fd_Fen60 = 1.99");
  standards->Edit();
  standards->FieldByName("Fd_Fen60")->SetAsFloat(2.08);  // as read
  standards->FieldByName("Fd_Fen100")->SetAsFloat(2.77);
  standards->Post();
  EXPECT_EQ(Stored("select Fd_Fen60 || ' ' || Fd_Fen100 from Tb_UptoStarnd"), "1.99 2.77");
}

// Nothing is written, the data set stays editing with what was typed, and the connection counts the
// stale row as a change, so that whoever shows the rows reads them again.
TEST_F(ADOSharedFileTest, ASaveOfAColumnAColleagueChangedIsRefusedAndKeepsWhatWasTyped) {
  struct Case {
    const char* What;
    const char* Colleague;
  };
  const Case cases[] = {
      {"changed", "update Tb_Students set Fd_InSchool = '2026年8月' where Fd_StuNo = 1001"},
      {"deleted", "delete from Tb_Students where Fd_StuNo = 1001"},
  };
  for (const Case& c : cases) {
    auto students = Query("select * from Tb_Students order by Fd_StuNo");
    const std::string before = Stored("select group_concat(Fd_StuNo || Fd_InSchool) from Tb_Students");
    Colleague->Execute(c.Colleague);
    const std::string colleagues = Stored("select group_concat(Fd_StuNo || Fd_InSchool) from Tb_Students");
    const int64_t changes = Db.Connection()->ChangeCount();
    students->Edit();
    students->FieldByName("Fd_InSchool")->SetAsString("2026年10月");
    EXPECT_EQ(ErrorOf([&] { students->Post(); }), RecordChangedText) << c.What;
    EXPECT_EQ(students->State(), dsEdit) << c.What;
    EXPECT_EQ(students->FieldByName("Fd_InSchool")->AsString(), "2026年10月") << c.What;
    EXPECT_EQ(Stored("select group_concat(Fd_StuNo || Fd_InSchool) from Tb_Students"), colleagues) << c.What;
    EXPECT_GT(Db.Connection()->ChangeCount(), changes) << c.What;
    EXPECT_FALSE(Db.Connection()->InTransaction()) << c.What;
    students->Close();
    Colleague->Execute("delete from Tb_Students; insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_InSchool) values"
                       " (1001, '张一', '2026年9月'), (1002, '李二', '2026年9月')");
    ASSERT_EQ(Stored("select group_concat(Fd_StuNo || Fd_InSchool) from Tb_Students"), before);
  }

  // A batch is written whole or not at all: its changes stay pending, across a refresh too.
  auto students = Query("select * from Tb_Students order by Fd_StuNo");
  students->Close();
  students->SetLockType(ltBatchOptimistic);
  students->Open();
  students->Edit();
  students->FieldByName("Fd_Name")->SetAsString("张");
  students->Post();
  students->Next();
  students->Edit();
  students->FieldByName("Fd_Name")->SetAsString("李");
  students->Post();
  Colleague->Execute("update Tb_Students set Fd_Name = '李贰' where Fd_StuNo = 1002");
  EXPECT_EQ(ErrorOf([&] { students->UpdateBatch(); }), RecordChangedText);
  EXPECT_EQ(Stored("select group_concat(Fd_Name) from Tb_Students"), "张一,李贰");
  EXPECT_EQ(students->UpdateStatus(), usModified);
  // Read again, the pending changes still compare with the values they were read with.
  students->Refresh();
  EXPECT_EQ(ErrorOf([&] { students->UpdateBatch(); }), RecordChangedText);
  EXPECT_EQ(Stored("select group_concat(Fd_Name) from Tb_Students"), "张一,李贰");
}

// A delete matches the row as it was read, every column, and says that it deleted nothing.
TEST_F(ADOSharedFileTest, ADeleteMatchesTheWholeRowAsRead) {
  auto students = Query("select * from Tb_Students order by Fd_StuNo");
  Colleague->Execute("update Tb_Students set Fd_InSchool = '2026年8月' where Fd_StuNo = 1001");
  EXPECT_EQ(ErrorOf([&] { students->Delete(); }), RecordChangedDeleteText);
  EXPECT_EQ(students->RecordCount(), 2);
  students->Next();
  students->Delete();
  EXPECT_EQ(Stored("select group_concat(Fd_StuNo) from Tb_Students"), "1001");
}

// A value read as empty (NULL) is compared like any other: a colleague who fills it in, or
// empties a value, has changed it. Keyed and keyless tables, saves and deletes.
TEST_F(ADOSharedFileTest, AnEmptyValueReadIsComparedLikeAnyOther) {
  Db.Connection()->Execute("insert into Tb_SchoolInfo (Fd_SchoolName, Fd_Manager, Fd_Phone) values ('第一中学', '王主任', NULL)");
  struct Case {
    const char* What;
    const char* Sql;       // the rows read, the first edited or deleted
    const char* Field;     // the field both change
    const char* Colleague;
    bool Deleting;
  };
  const Case cases[] = {
      {"keyed, empty filled in", "select * from Tb_Students where Fd_StuNo = 1002", "Fd_Birthday",
       "update Tb_Students set Fd_Birthday = '2010-08-08 00:00:00' where Fd_StuNo = 1002", false},
      {"keyed, value emptied", "select * from Tb_Students where Fd_StuNo = 1001", "Fd_Birthday",
       "update Tb_Students set Fd_Birthday = NULL where Fd_StuNo = 1001", false},
      {"keyless, empty filled in", "select * from Tb_SchoolInfo", "Fd_Phone",
       "update Tb_SchoolInfo set Fd_Phone = '1234567'", false},
      {"keyless, value emptied", "select * from Tb_SchoolInfo", "Fd_Manager",
       "update Tb_SchoolInfo set Fd_Manager = NULL", false},
      {"keyed delete, empty filled in", "select * from Tb_Students where Fd_StuNo = 1002", "",
       "update Tb_Students set Fd_Birthday = '2010-08-08 00:00:00' where Fd_StuNo = 1002", true},
      {"keyed delete, value emptied", "select * from Tb_Students where Fd_StuNo = 1001", "",
       "update Tb_Students set Fd_Birthday = NULL where Fd_StuNo = 1001", true},
      {"keyless delete, empty filled in", "select * from Tb_SchoolInfo", "", "update Tb_SchoolInfo set Fd_Phone = '1'", true},
      {"keyless delete, value emptied", "select * from Tb_SchoolInfo", "", "update Tb_SchoolInfo set Fd_Manager = NULL", true},
  };
  for (const Case& c : cases) {
    auto rows = Query(c.Sql);
    Colleague->Execute(c.Colleague);
    const std::string colleagues = Stored("select group_concat(Fd_StuNo || ifnull(Fd_Birthday, '-')) from Tb_Students") +
                                   Stored("select ifnull(Fd_Manager, '-') || ifnull(Fd_Phone, '-') from Tb_SchoolInfo");
    if (c.Deleting) {
      EXPECT_EQ(ErrorOf([&] { rows->Delete(); }), RecordChangedDeleteText) << c.What;
    } else {
      rows->Edit();
      TField* field = rows->FieldByName(c.Field);
      if (field->DataType() == ftDateTime)
        field->SetAsDateTime(EncodeDate(2011, 1, 1));
      else
        field->SetAsString("张主任");
      EXPECT_EQ(ErrorOf([&] { rows->Post(); }), RecordChangedText) << c.What;
    }
    EXPECT_EQ(Stored("select group_concat(Fd_StuNo || ifnull(Fd_Birthday, '-')) from Tb_Students") +
                  Stored("select ifnull(Fd_Manager, '-') || ifnull(Fd_Phone, '-') from Tb_SchoolInfo"),
              colleagues)
        << c.What;
    rows->Close();
    Colleague->Execute("update Tb_Students set Fd_Birthday = case Fd_StuNo when 1001 then '2010-03-04 00:00:00' end;"
                       "update Tb_SchoolInfo set Fd_Manager = '王主任', Fd_Phone = NULL");
  }
}

// A record is the row it was read from, whatever a colleague corrected in it: a save lands on
// that row (its key changed meanwhile, two numbers exchanged), never on the row that took its key,
// and in a query without the key, on the row shown rather than the first with the same values.
// Afterwards the record shows the row as it is now, a colleague's change of another field included.
TEST_F(ADOSharedFileTest, ASaveLandsOnTheRowItWasReadFrom) {
  auto students = Query("select * from Tb_Students order by Fd_StuNo");
  Colleague->Execute("update Tb_Students set Fd_StuNo = 0 where Fd_StuNo = 1001;"
                     "update Tb_Students set Fd_StuNo = 1001 where Fd_StuNo = 1002;"
                     "update Tb_Students set Fd_StuNo = 1002 where Fd_StuNo = 0");
  students->Edit();  // 张一, read as 1001
  students->FieldByName("Fd_InSchool")->SetAsString("2025年9月");
  students->Post();
  EXPECT_EQ(Stored("select group_concat(x, ',') from (select Fd_StuNo || Fd_Name || Fd_InSchool x from Tb_Students"
                   " order by Fd_StuNo)"),
            "1001李二2026年9月,1002张一2025年9月");
  EXPECT_EQ(students->FieldByName("Fd_StuNo")->AsInteger(), 1002);
  Colleague->Execute("update Tb_Students set Fd_Birthday = '2010-08-08 00:00:00' where Fd_StuNo = 1002");
  students->Edit();
  students->FieldByName("Fd_InSchool")->SetAsString("2025年10月");
  students->Post();
  EXPECT_EQ(students->FieldByName("Fd_Birthday")->AsDateTime(), EncodeDate(2010, 8, 8));
  EXPECT_EQ(Stored("select Fd_InSchool from Tb_Students where Fd_Name = '张一'"), "2025年10月");

  // The numbers exchanged back, and the rows read again: 李二's record is still 李二's row.
  Colleague->Execute("update Tb_Students set Fd_StuNo = 0 where Fd_StuNo = 1001;"
                     "update Tb_Students set Fd_StuNo = 1001 where Fd_StuNo = 1002;"
                     "update Tb_Students set Fd_StuNo = 1002 where Fd_StuNo = 0");
  students->Refresh();
  ASSERT_TRUE(students->Locate("Fd_Name", Variant("李二")));
  students->Edit();
  students->FieldByName("Fd_InSchool")->SetAsString("2024年9月");
  students->Post();
  EXPECT_EQ(Stored("select group_concat(x, ',') from (select Fd_StuNo || Fd_Name || Fd_InSchool x from Tb_Students"
                   " order by Fd_StuNo)"),
            "1001张一2025年10月,1002李二2024年9月");
  students->First();

  // A number typed over a colleague's renumbering is the same column changed by both.
  students->Edit();
  students->FieldByName("Fd_StuNo")->SetAsInteger(1003);
  students->Post();
  Colleague->Execute("update Tb_Students set Fd_StuNo = 1004 where Fd_Name = '张一'");
  students->Edit();
  students->FieldByName("Fd_StuNo")->SetAsInteger(1005);
  EXPECT_EQ(ErrorOf([&] { students->Post(); }), RecordChangedText);
  students->Cancel();

  Colleague->Execute("update Tb_Students set Fd_Name = '王', Fd_InSchool = '2026年9月'");
  auto named = Query("select Fd_Name, Fd_InSchool from Tb_Students order by Fd_StuNo");
  named->Last();
  named->Edit();
  named->FieldByName("Fd_InSchool")->SetAsString("2024年9月");
  named->Post();
  EXPECT_EQ(Stored("select group_concat(x, ',') from (select Fd_StuNo || Fd_InSchool x from Tb_Students order by Fd_StuNo)"),
            "10022026年9月,10042024年9月");
}

// SQLite gives the row id of a deleted newest row to the next row inserted: a colleague who deletes
// the record added last and adds another hands its row id to a record that is not the one read,
// though the field a save changes may hold the same value there. A save or a delete of the record
// read is refused and writes nothing, also for a change kept in a batch across a refresh, which
// keeps it pending, and in a query that reads neither the key nor the name, where another field
// read tells the two apart; the record the colleague added is a record of its own.
TEST_F(ADOSharedFileTest, ARowIdAnotherRecordTookIsNotTheRecordRead) {
  struct Case {
    const char* Table;
    const char* Columns;   // the columns the teacher's query reads
    const char* Added;     // the record added last, which the teacher reads
    const char* Replaced;  // the colleague's deletion of it and another record added
    const char* Field;     // the teacher's change, of a field holding the same value in both
    int Value;
  };
  const Case cases[] = {
      {"Tb_Students", "*", "insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_InSchool) values (1004, '孙七', '2026年9月')",
       "delete from Tb_Students where Fd_StuNo = 1004;"
       "insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_InSchool, Fd_Class) values (1005, '周八', '2026年9月', '高二(1)')",
       "Fd_FreeSign", 1},
      {"Tb_Teachers", "*", "insert into Tb_Teachers (Fd_LogID, Fd_Name, Fd_Rights) values ('li', '李老师', 0)",
       "delete from Tb_Teachers where Fd_LogID = 'li';"
       "insert into Tb_Teachers (Fd_LogID, Fd_Name, Fd_Rights) values ('wang', '王老师', 0)",
       "Fd_Rights", 1},
      {"Tb_Classes", "*", "insert into Tb_Classes values ('高一', '高一(3)', 3)",
       "delete from Tb_Classes where Fd_Class = '高一(3)'; insert into Tb_Classes values ('高二', '高二(3)', 3)",
       "Fd_OrderNo", 1},
      {"Tb_FreeStudent", "*", "insert into Tb_FreeStudent (Fd_StuNo, Fd_FreeReason) values (1004, '哮喘')",
       "delete from Tb_FreeStudent; insert into Tb_FreeStudent (Fd_StuNo, Fd_FreeReason) values (1005, '哮喘')",
       "Fd_StuNo", 1006},
      {"Tb_UptoProg", "*", "insert into Tb_UptoProg values ('U61', '跳绳', '次', 5, 'F_U61')",
       "delete from Tb_UptoProg where Fd_ProgNo = 'U61'; insert into Tb_UptoProg values ('U62', '踢毽', '个', 5, 'F_U62')",
       "Fd_ProgType", 4},
      {"Tb_Students", "Fd_InSchool, Fd_Class, Fd_FreeSign",
       "insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_InSchool) values (1003, '钱五', '2026年9月')",
       "delete from Tb_Students where Fd_StuNo = 1003;"
       "insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_InSchool, Fd_Class) values (1004, '赵六', '2026年9月', '高二(1)')",
       "Fd_FreeSign", 1},
      {"Tb_Classes", "Fd_Grade, Fd_OrderNo", "insert into Tb_Classes values ('高一', '高一(4)', 4)",
       "delete from Tb_Classes where Fd_Class = '高一(4)'; insert into Tb_Classes values ('高二', '高二(4)', 4)",
       "Fd_OrderNo", 1},
  };
  for (const Case& c : cases) {
    Db.Connection()->Execute(c.Added);
    const String table = c.Table;
    auto rows = Query("select " + String(c.Columns) + " from " + table);
    rows->Last();
    const int64_t read = rows->RowId();
    Colleague->Execute(c.Replaced);
    ASSERT_EQ(Stored("select max(rowid) from " + table), std::to_string(read)) << c.Table;
    const std::string colleagues = Stored("select group_concat(quote(" + String(c.Field) + ")) from " + table);
    rows->Edit();
    rows->FieldByName(c.Field)->SetAsInteger(c.Value);
    EXPECT_EQ(ErrorOf([&] { rows->Post(); }), RecordChangedText) << c.Table;
    rows->Cancel();
    EXPECT_EQ(ErrorOf([&] { rows->Delete(); }), RecordChangedDeleteText) << c.Table;
    EXPECT_EQ(Stored("select group_concat(quote(" + String(c.Field) + ")) from " + table), colleagues) << c.Table;
    EXPECT_EQ(Stored("select count(*) from " + table + " where rowid = " + std::to_string(read)), "1") << c.Table;
  }

  Db.Connection()->Execute("insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_InSchool) values (1006, '吴九', '2026年9月')");
  auto students = Query("select * from Tb_Students order by Fd_StuNo");
  students->Close();
  students->SetLockType(ltBatchOptimistic);
  students->Open();
  students->Last();
  students->Edit();
  students->FieldByName("Fd_InSchool")->SetAsString("2026年10月");
  students->Post();
  Colleague->Execute("delete from Tb_Students where Fd_StuNo = 1006;"
                     "insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_InSchool) values (1007, '郑十', '2026年9月')");
  students->Refresh();
  EXPECT_TRUE(students->Locate("Fd_StuNo", Variant(1007)));
  EXPECT_EQ(students->FieldByName("Fd_InSchool")->AsString(), "2026年9月");
  EXPECT_EQ(ErrorOf([&] { students->UpdateBatch(); }), RecordChangedText);
  EXPECT_TRUE(students->Locate("Fd_StuNo", Variant(1006)));
  EXPECT_EQ(students->UpdateStatus(), usModified);
  EXPECT_EQ(Stored("select Fd_InSchool from Tb_Students where Fd_StuNo = 1007"), "2026年9月");
}

// A name is shared by several students of a school, and a number is given again after a deletion:
// the row a colleague's deletion and addition hand on is the record read only while it is still
// that person, his number and his name as read, or one of them corrected while all else read of him
// holds. A save and a delete of the record read are refused otherwise, with or without a batch and
// a refresh between, and a refresh shows the newcomer as a record of his own.
TEST_F(ADOSharedFileTest, ARowANamesakeTookIsNotTheRecordRead) {
  struct Case {
    const char* Colleague;  // what the colleague does to 李二 (1002, 男, 高一(1), born 2010-05-06), row 2
    bool Same;
  };
  const Case cases[] = {
      {"delete from Tb_Students where rowid = 2; insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class,"
       " Fd_Birthday) values (1003, '李二', '男', '高二(3)', '2009-01-02 00:00:00')", false},
      {"delete from Tb_Students where rowid = 2; insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class,"
       " Fd_Birthday) values (1002, '赵芳', '女', '高一(1)', '2010-05-06 00:00:00')", false},
      {"update Tb_Students set Fd_Name = '李贰' where rowid = 2", true},
      {"update Tb_Students set Fd_StuNo = 1009 where rowid = 2", true},
      {"update Tb_Students set Fd_Class = '高一(2)' where rowid = 2", true},
      {"update Tb_Students set Fd_StuNo = 1009, Fd_Class = '高一(2)' where rowid = 2", false},
      {"update Tb_Students set Fd_Name = '李贰', Fd_StuNo = 1009 where rowid = 2", false},
  };
  enum TWay { Post, Batch, BatchAfterRefresh };
  for (const Case& c : cases) {
    for (const TWay way : {Post, Batch, BatchAfterRefresh}) {
      SCOPED_TRACE(testing::Message() << c.Colleague << " / " << int(way));
      Db.Connection()->Execute(
          "delete from Tb_Students; insert into Tb_Students (rowid, Fd_StuNo, Fd_Name, Fd_Sex, Fd_Class, Fd_Birthday)"
          " values (1, 1001, '张一', '男', '高一(1)', NULL), (2, 1002, '李二', '男', '高一(1)', '2010-05-06 00:00:00')");
      auto students = MakeComponent<TADOQuery>();
      students->SetConnection(Db.Connection());
      students->SQL()->SetText("select * from Tb_Students order by rowid");
      if (way != Post) students->SetLockType(ltBatchOptimistic);
      students->Open();
      students->Last();
      const auto type = [&] {
        students->Edit();
        students->FieldByName("Fd_InSchool")->SetAsString("2026年9月");
        students->Post();
      };
      if (way != Post) type();
      Colleague->Execute(c.Colleague);
      if (way == BatchAfterRefresh) students->Refresh();
      const std::string error = ErrorOf([&] { way == Post ? type() : students->UpdateBatch(); });
      EXPECT_EQ(error, c.Same ? "<no error>" : RecordChangedText);
      EXPECT_EQ(Stored("select count(*) from Tb_Students where Fd_InSchool is not null"), c.Same ? "1" : "0");
      if (c.Same) continue;
      students->Cancel();
      if (way == Post) {
        EXPECT_EQ(ErrorOf([&] { students->Delete(); }), RecordChangedDeleteText);
      } else {
        students->CancelBatch();
      }
      students->Refresh();  // the newcomer is a record of his own; the student read is gone
      EXPECT_EQ(students->RecordCount(), 2);
      students->Last();
      EXPECT_EQ(Stored("select Fd_StuNo || Fd_Name from Tb_Students where rowid = 2"),
                std::to_string(students->FieldByName("Fd_StuNo")->AsInteger()) + students->FieldByName("Fd_Name")->AsString());
    }
  }
}

// The program's own corrections are not a colleague's: a record another of its data sets read
// before it corrected the person's number and name, in one save or in two, is still that person,
// also once a save of it was taken back, and so is a record that SameRecord is asked about. A
// correction rolled back is no correction: a colleague's like it afterwards is.
TEST_F(ADOSharedFileTest, TheProgramsOwnCorrectionsOfARecordAreNotAColleagues) {
  TADOConnection& own = *Db.Connection();
  auto list = Query("select * from Tb_Students order by Fd_StuNo");  // read whole before the corrections
  list->Last();
  list->First();
  const TRecordAsRead zhangRead = AsRead(list.get());
  auto window = Query("select * from Tb_Students order by Fd_StuNo");
  window->Edit();
  window->FieldByName("Fd_StuNo")->SetAsInteger(2001);
  window->Post();
  window->Edit();
  window->FieldByName("Fd_Name")->SetAsString("张壹");
  window->Post();
  const TRecordAsRead zhangNow = AsRead(window.get());
  EXPECT_TRUE(own.SameRecord("Tb_Students", Columns, zhangRead, zhangNow));
  EXPECT_FALSE(Colleague->SameRecord("Tb_Students", Columns, zhangRead, zhangNow));
  EXPECT_THROW(own.SameRecord("Tb_Students", {"Fd_StuNo", "Fd_Name"}, zhangRead, zhangNow), EDatabaseError);
  // A save of the record read before, taken back and typed again, still meets them.
  EXPECT_THROW(own.RunInTransaction([&] {
    list->Edit();
    list->FieldByName("Fd_InSchool")->SetAsString("2025年9月");
    list->Post();
    throw EDatabaseError("失败");
  }),
               EDatabaseError);
  EXPECT_EQ(list->State(), dsEdit) << "the save taken back is typed again";
  EXPECT_EQ(ErrorOf([&] { list->Post(); }), "<no error>");
  EXPECT_EQ(Stored("select Fd_StuNo || Fd_Name || Fd_InSchool from Tb_Students where rowid = " + std::to_string(zhangRead.RowId)),
            "2001张壹2025年9月");

  list->Last();
  const TRecordAsRead liRead = AsRead(list.get());
  EXPECT_THROW(own.RunInTransaction([&] {
    ASSERT_TRUE(window->Locate("Fd_StuNo", Variant(1002)));
    window->Edit();
    window->FieldByName("Fd_StuNo")->SetAsInteger(2002);
    window->FieldByName("Fd_Name")->SetAsString("李贰");
    window->Post();
    throw EDatabaseError("失败");
  }),
               EDatabaseError);
  window->Cancel();
  Colleague->Execute("update Tb_Students set Fd_StuNo = 2002, Fd_Name = '李贰' where Fd_StuNo = 1002");
  window->Refresh();
  ASSERT_TRUE(window->Locate("Fd_StuNo", Variant(2002)));
  EXPECT_FALSE(own.SameRecord("Tb_Students", Columns, liRead, AsRead(window.get())));
  list->Edit();
  list->FieldByName("Fd_InSchool")->SetAsString("2025年9月");
  EXPECT_EQ(ErrorOf([&] { list->Post(); }), RecordChangedText);
}

// The rule comes first: a colleague who sets back what the program's own write changed and
// corrects a name leaves the record as read but for that name, which is still the record read
// before both, though brought forward through the program's write it would differ in two things.
TEST_F(ADOSharedFileTest, ARecordAColleagueSetBackAndCorrectedIsTheRecordReadBeforeTheProgramsWrite) {
  Db.Connection()->Execute("update Tb_Students set Fd_Class = '高一(1)'");
  auto list = Query("select * from Tb_Students where Fd_StuNo = 1001");
  const TRecordAsRead read = AsRead(list.get());
  auto window = Query("select * from Tb_Students where Fd_StuNo = 1001");
  window->Edit();
  window->FieldByName("Fd_Class")->SetAsString("高一(2)");
  window->Post();
  Colleague->Execute("update Tb_Students set Fd_Class = '高一(1)', Fd_Name = '张壹' where Fd_StuNo = 1001");
  window->Refresh();
  EXPECT_TRUE(Db.Connection()->SameRecord("Tb_Students", Columns, read, AsRead(window.get())));
}

// A reading inside a transaction forgets none of the program's writes: taken back, the transaction
// gives its records their earlier readings again, and those still need the writes made since.
TEST_F(ADOSharedFileTest, AReadingInATransactionTakenBackForgetsNoWriteItsRecordsNeedAgain) {
  auto zhang = Query("select * from Tb_Students where Fd_StuNo = 1001");
  auto window = Query("select * from Tb_Students where Fd_StuNo = 1001");
  window->Edit();
  window->FieldByName("Fd_StuNo")->SetAsInteger(2001);
  window->FieldByName("Fd_Name")->SetAsString("张壹");
  window->Post();
  EXPECT_THROW(Db.Connection()->RunInTransaction([&] {
    zhang->Edit();
    zhang->FieldByName("Fd_InSchool")->SetAsString("2025年9月");
    zhang->Post();
    window->Refresh();
    throw EDatabaseError("失败");
  }),
               EDatabaseError);
  EXPECT_EQ(ErrorOf([&] { zhang->Post(); }), "<no error>");
  EXPECT_EQ(Stored("select Fd_StuNo || Fd_Name || Fd_InSchool from Tb_Students where Fd_Name = '张壹'"), "2001张壹2025年9月");
}

// The program moves a record's INTEGER PRIMARY KEY from 5 to 9 and back, then a colleague corrects
// two of its fields: another data set of the program, read before, is read again. Its record comes
// forward through the moves and meets the colleague's two corrections, which make it another record:
// the row is read as a record of its own, and the reading ends.
TEST_F(ADOSharedFileTest, ARecordMovedToAnotherRowAndBackIsReadAgainAsTheFileHoldsIt) {
  Db.Connection()->Execute("create table Tb_Moved (Fd_ID INTEGER PRIMARY KEY, Fd_Name, Fd_Class, Fd_Remark);"
                           "insert into Tb_Moved values (5, '张一', '高一(1)', NULL)");
  Db.Connection()->SetNamingColumns("Tb_Moved", {"Fd_Name"});
  auto list = Query("select * from Tb_Moved");
  auto window = Query("select * from Tb_Moved");
  for (const int id : {9, 5}) {
    window->Edit();
    window->FieldByName("Fd_ID")->SetAsInteger(id);
    window->Post();
  }
  Colleague->Execute("update Tb_Moved set Fd_Name = '张壹', Fd_Class = '高一(2)'");
  list->Refresh();
  EXPECT_EQ(list->RecordCount(), 1);
  EXPECT_EQ(list->FieldByName("Fd_Name")->AsString() + list->FieldByName("Fd_Class")->AsString(), "张壹高一(2)");
  list->Edit();
  list->FieldByName("Fd_Remark")->SetAsString("转入");
  EXPECT_EQ(ErrorOf([&] { list->Post(); }), "<no error>");
}

// The program's saves are kept only while a record read before them may meet them: the saves of a
// record, made through a window that stays open, after a list read it are let go when the list is
// read again or closed, or when the program lets go of the record it held from the list.
TEST_F(ADOSharedFileTest, TheProgramsSavesAreLetGoOnceNoRecordReadBeforeThemIsOpen) {
  enum class LetGo { ListReadAgain, ListClosed, HeldRecordReleased };
  for (const LetGo letGo : {LetGo::ListReadAgain, LetGo::ListClosed, LetGo::HeldRecordReleased}) {
    SCOPED_TRACE(int(letGo));
    auto window = Query("select * from Tb_Students where Fd_StuNo = 1001");
    const auto save = [&](int Times) {
      for (int i = 0; i < Times; ++i) {
        window->Edit();
        window->FieldByName("Fd_InSchool")->SetAsString("第" + std::to_string(i) + "次");
        window->Post();
      }
    };
    save(10);  // the statements and pages a save needs are in memory before the count begins
    auto list = Query("select * from Tb_Students order by Fd_StuNo");
    TRecordAsRead held = AsRead(list.get());
    if (letGo == LetGo::HeldRecordReleased) {
      Db.Connection()->HoldWrites("Tb_Students", held);
      list->Close();
    }
    const long long before = static_cast<long long>(HeapInUse());
    save(300);
    const long long kept = static_cast<long long>(HeapInUse()) - before;
    EXPECT_GT(kept, 50'000) << "every save is kept while the record read before them is open";
    switch (letGo) {
      case LetGo::ListReadAgain: list->Refresh(); break;
      case LetGo::ListClosed: list->Close(); break;
      case LetGo::HeldRecordReleased: held = {}; break;
    }
    EXPECT_LT(static_cast<long long>(HeapInUse()) - before, kept / 10) << "kept " << kept;
  }
}

// A table with neither key nor naming columns has only its values: read in parts, after another
// program's VACUUM renumbered its rows, each record shows the row its row id names now, not one
// deleted meanwhile, and no row is missed.
TEST_F(ADOSharedFileTest, AKeylessTableReadInPartsShowsItsRowsAsTheyAreNow) {
  Db.Connection()->Execute("delete from Tb_Duty; insert into Tb_Duty values ('迟到'), ('早退'), ('旷课')");
  auto duties = MakeComponent<TADOTable>();
  duties->SetConnection(Db.Connection());
  duties->SetTableName("Tb_Duty");
  duties->Open();  // reads its first row
  Colleague->Execute("delete from Tb_Duty where Fd_Name = '迟到'; VACUUM");
  std::vector<String> names;
  for (duties->First(); !duties->Eof(); duties->Next()) names.push_back(duties->FieldByName("Fd_Name")->AsString());
  EXPECT_EQ(names, (std::vector<String>{"早退", "旷课"}));
}

// The rows of a table are found by the row id SQLite names, whatever the table's columns are
// called and declared: an INTEGER PRIMARY KEY declared DESC is no row id, a column called "rowid"
// hides the row id's first name, a table WITHOUT ROWID is found by its key, and a row of the update
// table's side of an outer join that matched nothing has no row to write.
TEST_F(ADOSharedFileTest, RowsAreFoundByTheRowIdSQLiteNames) {
  Db.Connection()->Execute(
      "create table Downward (Id INTEGER PRIMARY KEY DESC, Name VARCHAR(10));"
      "insert into Downward values (2, '乙'), (1, '甲');"
      "create table Shadowed (rowid INTEGER, Name VARCHAR(10));"
      "insert into Shadowed values (7, '甲'), (7, '乙');"
      "create table Keyed (Code VARCHAR(10) PRIMARY KEY, Name VARCHAR(10)) without rowid;"
      "insert into Keyed values ('a', '甲'), ('b', '乙');");
  for (const char* table : {"Downward", "Shadowed", "Keyed"}) {
    auto rows = Query("select * from " + String(table));
    ASSERT_TRUE(rows->Locate("Name", Variant("乙"))) << table;
    rows->Edit();
    rows->FieldByName("Name")->SetAsString("丙");
    EXPECT_EQ(ErrorOf([&] { rows->Post(); }), "<no error>") << table;
    EXPECT_EQ(Stored("select group_concat(Name) from (select Name from " + String(table) + " order by Name)"), "丙,甲") << table;
    rows->Delete();
    rows->Append();
    rows->FieldByName(rows->Fields()[0]->FieldName())->SetAsString("9");
    rows->FieldByName("Name")->SetAsString("丁");
    rows->Post();
    EXPECT_EQ(rows->FieldByName("Name")->AsString(), "丁") << table;
    EXPECT_EQ(Stored("select group_concat(Name) from (select Name from " + String(table) + " order by Name)"), "丁,甲") << table;
  }
  auto keyed = Query("select * from Keyed");
  ASSERT_TRUE(keyed->Locate("Name", Variant("甲")));
  Colleague->Execute("update Keyed set Code = 'z' where Code = 'a'");
  keyed->Edit();
  keyed->FieldByName("Name")->SetAsString("戊");
  EXPECT_EQ(ErrorOf([&] { keyed->Post(); }), RecordChangedText);

  // A query whose rows SQLite cannot name one by one finds each by its key as read.
  auto distinct = Query("select distinct * from Tb_Students order by Fd_StuNo");
  distinct->Last();
  distinct->Edit();
  distinct->FieldByName("Fd_InSchool")->SetAsString("2020年9月");
  distinct->Post();
  EXPECT_EQ(Stored("select group_concat(Fd_StuNo || Fd_InSchool) from Tb_Students"), "10012026年9月,10022020年9月");
  Colleague->Execute("update Tb_Students set Fd_StuNo = 1003 where Fd_StuNo = 1002");
  distinct->Edit();
  distinct->FieldByName("Fd_InSchool")->SetAsString("2019年9月");
  EXPECT_EQ(ErrorOf([&] { distinct->Post(); }), RecordChangedText);

  // The second exemption is of a student the joins do not list, its reason not given yet: the
  // values of an unmatched row. The join is written with aliases or with the tables' own names.
  Db.Connection()->Execute(
      "insert into Tb_FreeStudent (Fd_StuNo, Fd_FreeReason) values (1001, '哮喘'), (1009, NULL);"
      "insert into Tb_UptoProcess (Fd_StuNo, Fd_ProgNo, Fd_Achieve) values (1001, 'U11', 8.5)");
  for (const char* sql :
       {"select s.Fd_StuNo, f.Fd_FreeReason from Tb_Students s left join Tb_FreeStudent f on f.Fd_StuNo = s.Fd_StuNo"
        " order by s.Fd_StuNo",
        "select s.Fd_StuNo, u.Fd_ProcID, u.Fd_Achieve from Tb_Students s left join Tb_UptoProcess u"
        " on u.Fd_StuNo = s.Fd_StuNo order by s.Fd_StuNo",
        "select Tb_Students.Fd_StuNo, Tb_FreeStudent.Fd_FreeReason from Tb_Students left join Tb_FreeStudent"
        " on Tb_FreeStudent.Fd_StuNo = Tb_Students.Fd_StuNo order by Tb_Students.Fd_StuNo"}) {
    auto joined = MakeComponent<TADOQuery>();
    joined->SetConnection(Db.Connection());
    const String table = String(sql).find("Tb_FreeStudent") != String::npos ? "Tb_FreeStudent" : "Tb_UptoProcess";
    joined->SetUpdateTable(table);
    joined->SQL()->SetText(sql);
    ASSERT_EQ(ErrorOf([&] { joined->Open(); }), "<no error>") << sql;
    TField* own = joined->Fields()[joined->FieldCount() - 1];
    joined->Last();  // 李二, who matched nothing
    joined->Edit();
    own->SetAsString("1");
    const String noRow = "这一行在表“" + table + "”中没有记录，不能修改或删除。";
    EXPECT_EQ(ErrorOf([&] { joined->Post(); }), noRow) << sql;
    joined->Cancel();
    EXPECT_EQ(ErrorOf([&] { joined->Delete(); }), noRow) << sql;
    joined->First();
    joined->Edit();
    own->SetAsString("9");
    EXPECT_EQ(ErrorOf([&] { joined->Post(); }), "<no error>") << sql;
  }
  EXPECT_EQ(Stored("select group_concat(Fd_StuNo || ifnull(Fd_FreeReason, '-')) from Tb_FreeStudent"), "10019,1009-");
  EXPECT_EQ(Stored("select group_concat(Fd_Achieve) from Tb_UptoProcess"), "9.0");
}

// A keyless table's one row, the school's information: a colleague's change of another field is
// kept, as in a keyed table.
TEST_F(ADOSharedFileTest, AKeylessSaveKeepsAColleaguesChangeOfAnotherField) {
  Db.Connection()->Execute("insert into Tb_SchoolInfo (Fd_SchoolName, Fd_Manager) values ('第一中学', '王主任')");
  auto school = Query("select * from Tb_SchoolInfo");
  Colleague->Execute("update Tb_SchoolInfo set Fd_Manager = '李主任'");
  school->Edit();
  school->FieldByName("Fd_Phone")->SetAsString("1234567");
  school->FieldByName("Fd_Manager")->SetAsString("王主任");  // as read: no change
  school->Post();
  EXPECT_EQ(Stored("select Fd_SchoolName || Fd_Manager || Fd_Phone from Tb_SchoolInfo"), "第一中学李主任1234567");
  EXPECT_EQ(school->FieldByName("Fd_Manager")->AsString(), "李主任");
}

// What a data set posted or deleted in a transaction that is rolled back is taken back from its
// records too, so that its next write compares with what the file holds.
TEST_F(ADOSharedFileTest, ARolledBackTransactionTakesItsWritesBackFromTheRecords) {
  auto students = Query("select * from Tb_Students order by Fd_StuNo");
  const auto failing = [&](const std::function<void()>& Work) {
    EXPECT_THROW(Db.Connection()->RunInTransaction([&] {
      Work();
      throw EDatabaseError("失败");
    }),
                 EDatabaseError);
  };
  failing([&] {
    students->Edit();
    students->FieldByName("Fd_InSchool")->SetAsString("2025年9月");
    students->Post();
    students->Append();
    students->FieldByName("Fd_StuNo")->SetAsInteger(1003);
    students->FieldByName("Fd_Name")->SetAsString("王三");
    students->Post();
    students->Locate("Fd_StuNo", Variant(1002));
    students->Delete();
  });
  EXPECT_EQ(students->RecordCount(), 2);
  students->First();
  EXPECT_EQ(students->FieldByName("Fd_InSchool")->AsString(), "2025年9月");  // kept, to be saved again
  students->Edit();
  students->FieldByName("Fd_InSchool")->SetAsString("2025年10月");
  students->Post();
  students->Next();
  EXPECT_EQ(students->FieldByName("Fd_Name")->AsString(), "李二");
  students->Delete();
  EXPECT_EQ(Stored("select group_concat(Fd_StuNo || Fd_InSchool) from Tb_Students"), "10012025年10月");

  // One record written twice in the transaction, then deleted: it comes back as the file has it,
  // and one inserted then deleted does not come back at all.
  failing([&] {
    students->First();
    students->Edit();
    students->FieldByName("Fd_Name")->SetAsString("张三改");
    students->Post();
    students->Delete();
    students->Append();
    students->FieldByName("Fd_StuNo")->SetAsInteger(1003);
    students->Post();
    students->Delete();
  });
  EXPECT_EQ(students->RecordCount(), 1);
  students->First();
  EXPECT_EQ(students->FieldByName("Fd_Name")->AsString(), "张一");
  students->Edit();
  students->FieldByName("Fd_Name")->SetAsString("张壹");
  EXPECT_EQ(ErrorOf([&] { students->Post(); }), "<no error>");
  EXPECT_EQ(Stored("select group_concat(Fd_StuNo || Fd_Name) from Tb_Students"), "1001张壹");

  // A save taken back is as a save refused: the record shows the file's values, and the data set
  // edits it again with what was typed, which a later save stores. Whether a later step of the
  // work failed or the commit was refused (another program reads the file past the wait).
  failing([&] {
    students->Edit();
    students->FieldByName("Fd_InSchool")->SetAsString("2024年9月");
    students->Post();
  });
  EXPECT_EQ(students->State(), dsEdit);
  EXPECT_EQ(students->FieldByName("Fd_InSchool")->AsString(), "2024年9月");
  EXPECT_EQ(students->FieldByName("Fd_InSchool")->OldValue().AsString(), "2025年10月");
  students->Post();
  EXPECT_EQ(Stored("select Fd_InSchool from Tb_Students"), "2024年9月");

  Db.Connection()->SetCommandTimeout(1);
  Colleague->Execute("BEGIN; select count(*) from Tb_Students");  // its read lock lasts until it ends
  EXPECT_EQ(ErrorOf([&] {
              Db.Connection()->RunInTransaction([&] {
                students->Edit();
                students->FieldByName("Fd_InSchool")->SetAsString("2023年9月");
                students->Post();
              });
            }),
            DatabaseBusyText + String("\n这次的更改已全部撤销。"));
  Colleague->Execute("COMMIT");
  EXPECT_EQ(students->State(), dsEdit);
  EXPECT_EQ(students->FieldByName("Fd_InSchool")->OldValue().AsString(), "2024年9月");
  students->Post();
  EXPECT_EQ(Stored("select Fd_InSchool from Tb_Students"), "2023年9月");
  // What was typed again is a change like any other: moving to another record stores it.
  failing([&] {
    students->Edit();
    students->FieldByName("Fd_InSchool")->SetAsString("2022年10月");
    students->Post();
  });
  students->Last();
  EXPECT_EQ(students->State(), dsBrowse);
  EXPECT_EQ(Stored("select Fd_InSchool from Tb_Students"), "2022年10月");

  // A save committed in a transaction is the file's: a later transaction rolled back leaves it in
  // the record.
  Db.Connection()->RunInTransaction([&] {
    students->Edit();
    students->FieldByName("Fd_InSchool")->SetAsString("2022年9月");
    students->Post();
  });
  failing([&] {});
  EXPECT_EQ(students->State(), dsBrowse);
  EXPECT_EQ(students->FieldByName("Fd_InSchool")->AsString(), "2022年9月");
  students->Edit();
  students->FieldByName("Fd_InSchool")->SetAsString("2021年9月");
  EXPECT_EQ(ErrorOf([&] { students->Post(); }), "<no error>");
  EXPECT_EQ(Stored("select Fd_InSchool from Tb_Students"), "2021年9月");

  // A save of a part of the work that was committed belongs to the work: a later part rolled back
  // leaves it in the record, and the work stores it.
  Db.Connection()->RunInTransaction([&] {
    Db.Connection()->RunInTransaction([&] {
      students->Edit();
      students->FieldByName("Fd_InSchool")->SetAsString("2020年9月");
      students->Post();
    });
    EXPECT_THROW(Db.Connection()->RunInTransaction([] { throw EDatabaseError("失败"); }), EDatabaseError);
  });
  EXPECT_EQ(students->State(), dsBrowse);
  EXPECT_EQ(students->FieldByName("Fd_InSchool")->AsString(), "2020年9月");
  EXPECT_EQ(students->FieldByName("Fd_InSchool")->OldValue().AsString(), "2020年9月");
  EXPECT_EQ(Stored("select Fd_InSchool from Tb_Students"), "2020年9月");
}

// A save taken back is typed again only once the file has taken the transaction back: the data
// set's events run with the file free. An event that fails then leaves no transaction open, and the
// error that started the rollback is the one raised.
TEST_F(ADOSharedFileTest, ASaveIsTypedAgainOnlyAfterTheFileTookItBack) {
  auto students = Query("select * from Tb_Students order by Fd_StuNo");
  Colleague->SetCommandTimeout(1);
  bool typedAgain = false;
  std::string colleagueWrote;
  students->BeforeEdit = [&](TDataSet*) {
    if (!typedAgain) return;
    colleagueWrote = ErrorOf([&] { Colleague->Execute("update Tb_Students set Fd_Sex = '男'"); });
    throw Exception("事件失败");
  };
  EXPECT_EQ(ErrorOf([&] {
              Db.Connection()->RunInTransaction([&] {
                students->Edit();
                students->FieldByName("Fd_InSchool")->SetAsString("2025年9月");
                students->Post();
                typedAgain = true;
                throw EDatabaseError("失败");
              });
            }),
            "失败");
  EXPECT_EQ(colleagueWrote, "<no error>");
  EXPECT_FALSE(Db.Connection()->InTransaction());
  EXPECT_EQ(ErrorOf([&] { Colleague->Execute("update Tb_Students set Fd_Sex = '女'"); }), "<no error>");
  EXPECT_EQ(Stored("select group_concat(Fd_InSchool || Fd_Sex) from Tb_Students"), "2026年9月女,2026年9月女");
}

// Every record a save taken back wrote keeps what was typed, not the current one alone: it shows
// the typing, and its next save stores it, compared with the row as read, so that a colleague's
// change of another field is kept and one of the same field refuses the save. In either order of
// the posts, with the records scrolled away, read again before the retry, and over two data sets.
TEST_F(ADOSharedFileTest, ASaveTakenBackKeepsTheTypingOfEveryRecordItWrote) {
  Db.Connection()->Execute("insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_InSchool) values (1003, '王三', '2026年9月');"
                           "insert into Tb_Teachers (Fd_LogID, Fd_Name, Fd_Phone) values ('li', '李老师', '1'), ('wang', '王老师', '2')");
  const auto typed = [](int StuNo) { return "2025年" + std::to_string(StuNo % 10) + "月"; };
  const auto type = [&](TDataSet& Rows, const char* Key, const Variant& Value, const char* Field, const String& Text) {
    ASSERT_TRUE(Rows.Locate(Key, Value));
    Rows.Edit();
    Rows.FieldByName(Field)->SetAsString(Text);
    Rows.Post();
  };
  const auto failing = [&](const std::function<void()>& Work) {
    EXPECT_THROW(Db.Connection()->RunInTransaction([&] {
      Work();
      throw EDatabaseError("失败");
    }),
                 EDatabaseError);
  };
  struct Case {
    const char* What;
    std::vector<int> Posted;
    bool ScrollAway;  // to a record the work did not write
    bool Refresh;
    bool RetryTakenBack;  // the first retry taken back too
  };
  const Case cases[] = {
      {"the later posted current", {1001, 1002}, false, false, false},
      {"the other order", {1002, 1001}, false, false, false},
      {"scrolled away", {1001, 1002}, true, false, false},
      {"read again before the retry", {1001, 1002}, true, true, false},
      {"a retry taken back", {1001, 1002}, true, false, true},
  };
  const auto retry = [&](TDataSet& Rows, int StuNo) {
    ASSERT_TRUE(Rows.Locate("Fd_StuNo", Variant(StuNo)));
    EXPECT_EQ(Rows.FieldByName("Fd_InSchool")->AsString(), typed(StuNo));
    Rows.Edit();
    Rows.Post();
  };
  const String stored = "select group_concat(Fd_StuNo || Fd_InSchool || ifnull(Fd_Birthday, '-')) from Tb_Students";
  for (const Case& c : cases) {
    auto students = Query("select * from Tb_Students order by Fd_StuNo");
    failing([&] {
      for (int no : c.Posted) type(*students, "Fd_StuNo", no, "Fd_InSchool", typed(no));
      if (c.ScrollAway) students->Last();
    });
    Colleague->Execute("update Tb_Students set Fd_Birthday = '2010-08-08 00:00:00' where Fd_StuNo = 1001");
    if (c.Refresh) students->Refresh();
    if (c.RetryTakenBack) failing([&] {
        for (int no : c.Posted) retry(*students, no);
      });
    for (int no : c.Posted) EXPECT_EQ(ErrorOf([&] { retry(*students, no); }), "<no error>") << c.What << " " << no;
    EXPECT_EQ(Stored(stored), "10012025年1月2010-08-08 00:00:00,10022025年2月-,10032026年9月-") << c.What;
    students->Close();
    Colleague->Execute("update Tb_Students set Fd_InSchool = '2026年9月', Fd_Birthday = NULL");
  }

  // A colleague's change of the field typed refuses that record's save; the other's stores. Two
  // data sets, each with two records written, one of them twice, the commit refused.
  auto students = Query("select * from Tb_Students order by Fd_StuNo");
  auto teachers = Query("select * from Tb_Teachers order by Fd_LogID");
  Db.Connection()->SetCommandTimeout(1);
  Colleague->Execute("BEGIN; select count(*) from Tb_Students");  // its read lock refuses the commit
  EXPECT_EQ(ErrorOf([&] {
              Db.Connection()->RunInTransaction([&] {
                type(*students, "Fd_StuNo", 1001, "Fd_InSchool", typed(1001));
                type(*teachers, "Fd_LogID", "li", "Fd_Phone", "10");
                type(*students, "Fd_StuNo", 1002, "Fd_InSchool", typed(1002));
                type(*teachers, "Fd_LogID", "wang", "Fd_Phone", "22");
                type(*teachers, "Fd_LogID", "li", "Fd_Phone", "11");  // the later typing is kept
                teachers->Last();
              });
            }),
            DatabaseBusyText + String("\n这次的更改已全部撤销。"));
  Colleague->Execute("COMMIT; update Tb_Students set Fd_InSchool = '2026年10月' where Fd_StuNo = 1002");
  TField* inSchool = students->FieldByName("Fd_InSchool");
  EXPECT_EQ(students->State(), dsEdit);  // 1002, written last, typed again
  EXPECT_EQ(inSchool->AsString(), typed(1002));
  EXPECT_EQ(ErrorOf([&] { students->Post(); }), RecordChangedText);
  students->Cancel();
  ASSERT_TRUE(students->Locate("Fd_StuNo", Variant(1001)));
  students->Edit();
  EXPECT_EQ(inSchool->AsString(), typed(1001));
  EXPECT_EQ(inSchool->OldValue().AsString(), "2026年9月");
  students->Post();
  teachers->Post();
  ASSERT_TRUE(teachers->Locate("Fd_LogID", Variant("li")));
  teachers->Edit();
  EXPECT_EQ(teachers->FieldByName("Fd_Phone")->AsString(), "11");
  EXPECT_EQ(teachers->FieldByName("Fd_Phone")->OldValue().AsString(), "1");
  teachers->Post();
  EXPECT_EQ(Stored(stored), "10012025年1月-,10022026年10月-,10032026年9月-");
  EXPECT_EQ(Stored("select group_concat(Fd_LogID || Fd_Phone) from Tb_Teachers"), "li11,wang22");
}

// The write lock is the transaction's from its start, before it writes anything.
TEST_F(ADOSharedFileTest, ATransactionHoldsTheWriteLockFromItsStart) {
  Db.Connection()->BeginTrans();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(Db.Path().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_BUSY);
  sqlite3_close(other);
  Db.Connection()->RollbackTrans();
}

// Another program's commit: it takes the write lock, writes a grade, and commits after Hold. The
// constructor returns once the lock is taken.
class ColleagueCommit {
 public:
  ColleagueCommit(const std::string& Path, std::chrono::milliseconds Hold) {
    std::promise<void> locked;
    std::future<void> taken = locked.get_future();
    FThread = std::thread([this, Path, Hold, locked = std::move(locked)]() mutable {
      sqlite3* db = nullptr;
      sqlite3_open_v2(Path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
      sqlite3_busy_timeout(db, 5000);
      const int begun = sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO Tb_Grade VALUES ('甲')", nullptr, nullptr, nullptr);
      locked.set_value();
      std::this_thread::sleep_for(Hold);
      FResult = begun != SQLITE_OK ? begun : sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    });
    taken.wait();
  }
  ~ColleagueCommit() { Landed(); }
  ColleagueCommit(const ColleagueCommit&) = delete;
  ColleagueCommit& operator=(const ColleagueCommit&) = delete;
  // Waits for the commit's end; true when it was stored.
  bool Landed() {
    if (FThread.joinable()) FThread.join();
    return FResult == SQLITE_OK;
  }

 private:
  std::thread FThread;
  int FResult = -1;
};

// Work that reads before it writes, in a transaction, while a colleague holds the write lock:
// taking the lock only at the first write would be refused at once (the two could never both go
// on), so it waits its turn at the start.
TEST_F(ADOSharedFileTest, TwoCommitsAtTheSameMomentBothLand) {
  TADOConnection& connection = *Db.Connection();
  auto students = Query("select * from Tb_Students order by Fd_StuNo");
  struct Case {
    const char* What;
    std::function<void()> Work;
  };
  const Case cases[] = {
      {"a transaction", [&] {
         connection.RunInTransaction([&] {
           EXPECT_EQ(Db.Value("select count(*) from Tb_Grade where Fd_Grade = '乙'"), "0");
           connection.Execute("insert into Tb_Grade values ('乙')");
         });
       }},
      {"a post, which reads its row first", [&] {
         students->Edit();
         students->FieldByName("Fd_Name")->SetAsString("张");
         students->Post();
       }},
  };
  for (const Case& c : cases) {
    ColleagueCommit colleague(Db.Path(), std::chrono::milliseconds(300));
    EXPECT_EQ(ErrorOf(c.Work), "<no error>") << c.What;
    EXPECT_TRUE(colleague.Landed()) << c.What;
    connection.Execute("delete from Tb_Grade where Fd_Grade = '甲'");
  }
  EXPECT_EQ(Stored("select group_concat(Fd_Grade) from Tb_Grade"), "乙");
  EXPECT_EQ(Stored("select Fd_Name from Tb_Students where Fd_StuNo = 1001"), "张");

  // On a file that can only be read a transaction still begins and reads; a change is refused as
  // read-only.
  const std::string readOnlyPath = Db.Dir().File("read-only.db");
  std::filesystem::copy_file(Db.Path(), readOnlyPath);
  DataFixture::MakeReadOnly(readOnlyPath);
  TComponentPtr<TADOConnection> readOnly = MakeComponent<TADOConnection>();
  readOnly->SetConnectionString(DataFixture::ConnectionString(readOnlyPath));
  readOnly->Open();
  readOnly->RunInTransaction([&] { EXPECT_EQ(readOnly->Execute("select * from Tb_Grade"), 0); });
  EXPECT_EQ(ErrorOf([&] { readOnly->RunInTransaction([&] { readOnly->Execute("delete from Tb_Grade"); }); }),
            DatabaseReadOnlyText);
}

}  // namespace
