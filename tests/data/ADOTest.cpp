// The SQLite connection and data sets: closing and reopening, transactions, parameters, batches,
// posting through a join, key changes, auto-numbers, master and detail, appending without
// reading, and creation from stored properties.
#include <gtest/gtest.h>

#include "classes/Filer.h"
#include "classes/Properties.h"
#include "data/DataSource.h"
#include "support/DataFixture.h"

namespace {

TComponentPtr<TADOQuery> Query(TADOConnection* connection, const std::string& sql) {
  TComponentPtr<TADOQuery> query = MakeComponent<TADOQuery>();
  query->SetConnection(connection);
  query->SQL()->SetText(sql);
  return query;
}

// Closing the connection must close every data set opened on it, and opening one of those data
// sets again must reconnect by itself to the same database file.
TEST(ADOConnectionTest, ClosingClosesTheDataSetsAndReopeningWorks) {
  DataFixture fixture(DataFixture::Default);
  auto grades = Query(fixture.Connection(), "select * from Tb_Grade");
  grades->Open();
  // The connection counts the data sets opened on it, so opening this single query makes the count
  // exactly one.
  EXPECT_EQ(fixture.Connection()->DataSetCount(), 1);
  fixture.Connection()->Close();
  EXPECT_FALSE(grades->Active());
  grades->Open();  // opens its connection again
  EXPECT_TRUE(fixture.Connection()->Connected());
  // The first row of the default data's grade table is read after the reconnect, which proves the
  // reopened query really fetched rows.
  EXPECT_EQ(grades->Fields()[0]->AsString(), "高一");
  EXPECT_EQ(fixture.Connection()->DatabaseFile(), fixture.Path());
}

// A data set opened without a connection, or after its connection went, says so and stays closed.
TEST(ADOConnectionTest, ADataSetWithoutAConnectionSaysSoAndStaysClosed) {
  // Declared outside the inner block so that the query outlives the fixture, and with it the
  // connection, which are destroyed at the closing brace.
  TComponentPtr<TADOQuery> grades;
  {
    DataFixture fixture(DataFixture::Default);
    grades = Query(fixture.Connection(), "select * from Tb_Grade");
    grades->SetName("adqGrades");
    grades->Open();
  }
  // Destroying the connection closed the query as well, even though nothing called Close on the
  // query itself.
  EXPECT_FALSE(grades->Active());
  // The refusal names the data set by the Name given above, and the query stays closed afterwards
  // rather than half-opening.
  EXPECT_EQ(ErrorOf([&] { grades->Open(); }), "数据集“adqGrades”没有指定数据库连接。");
  EXPECT_FALSE(grades->Active());
}

TEST(ADOConnectionTest, TransactionsCommitRollBackAndNest) {
  DataFixture fixture;
  TADOConnection& connection = *fixture.Connection();
  // Committing when no transaction is open is an error and not a silent no-op.
  EXPECT_THROW(connection.CommitTrans(), EDatabaseError);
  // BeginTrans returns the nesting level it opened, so the first call yields 1 and the next nested
  // call yields 2.
  EXPECT_EQ(connection.BeginTrans(), 1);
  connection.Execute("insert into Tb_Grade values ('一'); insert into Tb_Grade values ('二')");
  EXPECT_EQ(connection.BeginTrans(), 2);
  connection.Execute("insert into Tb_Grade values ('三')");
  // Rolling back level 2 undoes only '三'; the outer level stays open and keeps the two rows
  // inserted before it.
  connection.RollbackTrans();
  EXPECT_TRUE(connection.InTransaction());
  connection.CommitTrans();
  EXPECT_FALSE(connection.InTransaction());
  EXPECT_EQ(fixture.Value("select count(*) from Tb_Grade"), "2");
  connection.BeginTrans();
  connection.Execute("delete from Tb_Grade");
  connection.RollbackTrans();
  EXPECT_EQ(fixture.Value("select count(*) from Tb_Grade"), "2");
  // The rolled-back delete left '一' in place, so inserting it again hits the table's key.
  EXPECT_THROW(connection.Execute("insert into Tb_Grade values ('一')"), EDatabaseError);  // duplicate key

  // A transaction the database ended by itself (as on a full disk) leaves levels that only count down.
  connection.BeginTrans();
  // Two levels are open when the statement's own rollback ends the whole transaction inside the
  // database; the connection still counts both levels and must be able to step down through them
  // without error.
  connection.BeginTrans();
  connection.Execute("insert into Tb_Grade values ('四'); rollback");
  connection.RollbackTrans();
  connection.RollbackTrans();
  EXPECT_FALSE(connection.InTransaction());
  connection.BeginTrans();
  connection.Execute("insert into Tb_Grade values ('五')");
  connection.CommitTrans();
  // '四' went with the database's own rollback, while '五' was committed in a new transaction
  // afterwards.
  EXPECT_EQ(fixture.Value("select group_concat(Fd_Grade) from Tb_Grade where Fd_Grade in ('四', '五')"), "五");

  // Work run as a whole: a failure inside takes back its own level only, and every level it left
  // open; the work around it goes on and is kept.
  connection.RunInTransaction([&] {
    connection.Execute("insert into Tb_Grade values ('六')");
    // The inner run fails after opening one extra level of its own; that extra level and the inner
    // run's level are both rolled back, taking '七' and '八' with them, and the error reaches the
    // caller.
    EXPECT_THROW(connection.RunInTransaction([&] {
      connection.Execute("insert into Tb_Grade values ('七')");
      connection.BeginTrans();
      connection.Execute("insert into Tb_Grade values ('八')");
      throw EDatabaseError("停");
    }), EDatabaseError);
    // After the failed inner run only the outer run's level is still open, so the next BeginTrans
    // returns 2.
    EXPECT_EQ(connection.BeginTrans(), 2);
    connection.CommitTrans();
  });
  EXPECT_FALSE(connection.InTransaction());
  // Only the outer run's '六' is kept in the end.
  EXPECT_EQ(fixture.Value("select group_concat(Fd_Grade) from Tb_Grade where Fd_Grade in ('六', '七', '八')"), "六");
}

// A rollback that fails (its savepoint released behind the connection's back) still counts its
// level down and gives up the whole transaction, so that nothing of it can be committed later;
// work run as a whole raises its own error, not the rollback's, and leaves no level open.
TEST(ADOConnectionTest, AFailedRollbackLeavesNoLevelOpenAndHidesNoError) {
  DataFixture fixture;
  TADOConnection& connection = *fixture.Connection();
  // Releases the savepoint of a level directly in SQL, under the name "level" followed by the
  // level number, so that the connection's later rollback of that level fails.
  const auto releaseBehindTheConnection = [&](int Level) {
    connection.Execute("release level" + std::to_string(Level));
  };
  const auto stored = [&] {
    return fixture.Value("select count(*) from Tb_Grade where Fd_Grade in ('一', '二', '三', '四')");
  };

  connection.BeginTrans();
  connection.Execute("insert into Tb_Grade values ('一')");
  // The level number returned here is what tells the helper which savepoint to release.
  const int inner = connection.BeginTrans();
  connection.Execute("insert into Tb_Grade values ('二')");
  releaseBehindTheConnection(inner);
  // The inner rollback fails because its savepoint is gone; it still counts its level down.
  EXPECT_THROW(connection.RollbackTrans(), EDatabaseError);
  EXPECT_TRUE(connection.InTransaction());  // the outer level, counted until its caller ends it
  // The failed rollback gave up the whole transaction, so committing the outer level fails too,
  // and afterwards no level remains.
  EXPECT_THROW(connection.CommitTrans(), EDatabaseError);
  EXPECT_FALSE(connection.InTransaction());
  // Neither '一' nor '二' was stored, because the failed rollback gave up the whole transaction.
  EXPECT_EQ(stored(), "0");

  // The error seen is the body's own "停", not the error from the rollback that failed after it.
  EXPECT_EQ(ErrorOf([&] {
              connection.RunInTransaction([&] {
                connection.Execute("insert into Tb_Grade values ('三')");
                const int level = connection.BeginTrans();
                connection.Execute("insert into Tb_Grade values ('四')");
                releaseBehindTheConnection(level);
                throw EDatabaseError("停");
              });
            }),
            "停");
  EXPECT_FALSE(connection.InTransaction());
  EXPECT_EQ(stored(), "0");
  // The connection is still usable for new work after both failures, and this run's row is kept.
  connection.RunInTransaction([&] { connection.Execute("insert into Tb_Grade values ('一')"); });
  EXPECT_EQ(stored(), "1");
}

// Reading leaves the count alone; every written row adds one, whether by a statement or a post,
// and kept or rolled back.
TEST(ADOConnectionTest, TheChangeCountGrowsWithEveryWrittenRowOnly) {
  DataFixture fixture;
  TADOConnection& connection = *fixture.Connection();
  // The starting value is taken here because the fixture may already have written rows before the
  // test begins.
  const int64_t start = connection.ChangeCount();
  auto grades = Query(&connection, "select * from Tb_Grade");
  grades->Open();
  grades->Refresh();
  EXPECT_EQ(connection.ChangeCount(), start);
  connection.Execute("insert into Tb_Grade values ('一'); insert into Tb_Grade values ('二')");
  // Two inserted rows add two to the count, even though both came from a single Execute call.
  EXPECT_EQ(connection.ChangeCount(), start + 2);
  grades->Refresh();
  grades->Edit();
  grades->Fields()[0]->SetAsString("三");
  grades->Post();
  // Posting the edit of one row is an update of one row, so the count rises by one to start + 3.
  EXPECT_EQ(connection.ChangeCount(), start + 3);
  connection.BeginTrans();
  connection.Execute("delete from Tb_Grade");
  connection.RollbackTrans();
  // The delete removed the table's two rows; both count even though they were rolled back, giving
  // 3 + 2 = start + 5.
  EXPECT_EQ(connection.ChangeCount(), start + 5);
  connection.Close();
  // Closing the connection resets the count to zero.
  EXPECT_EQ(connection.ChangeCount(), 0);
}

// A value another program stored in a form its column's field cannot take (a date column holding
// "yes", or a number past the calendar's last year) shows as stored; reading it as its kind says
// which field holds what, under the name the connection gives the column.
TEST(ADOQueryTest, AValueStoredInAFormTheFieldCannotTakeIsToldByTheFieldsName) {
  DataFixture fixture;
  // These values do not fit the declared column types: the text 'yes' in a date column, 1e10 as a
  // number that is no usable date, and 'no' in a boolean column.
  fixture.Connection()->Execute(
      "insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_Birthday, Fd_FreeSign) values (1001, '张一', 'yes', 'no'),"
      " (1002, '李二', 1e10, 0)");
  // Only Fd_Birthday gets a label, so its messages use that label, while Fd_FreeSign's message
  // uses its own column name.
  fixture.Connection()->SetColumnLabels([](const String& Column) { return Column == "Fd_Birthday" ? "出生日期" : ""; });
  auto students = Query(fixture.Connection(), "select * from Tb_Students order by Fd_StuNo");
  students->Open();
  TField* birthday = students->FieldByName("Fd_Birthday");
  EXPECT_EQ(birthday->AsString(), "yes");
  EXPECT_EQ(birthday->DisplayText(), "yes");
  EXPECT_EQ(ErrorOf([&] { birthday->AsDateTime(); }), "“出生日期”中存的“yes”不是日期，程序无法使用；请在数据库中改正这个值。");
  students->Next();
  // 1e10 shows as the integer 10000000000, just as it was stored.
  EXPECT_EQ(birthday->DisplayText(), "10000000000");
  EXPECT_EQ(ErrorOf([&] { birthday->AsDateTime(); }),
            "“出生日期”中存的“10000000000”不是日期，程序无法使用；请在数据库中改正这个值。");
  // Steps back to the first row, whose Fd_FreeSign holds 'no'.
  students->Prior();
  EXPECT_EQ(ErrorOf([&] { students->FieldByName("Fd_FreeSign")->AsBoolean(); }),
            "“Fd_FreeSign”中存的“no”不是“是”或“否”，程序无法使用；请在数据库中改正这个值。");
}

TEST(ADOQueryTest, ParametersBindByNameOrPositionAndNeverBecomeSql) {
  DataFixture fixture(DataFixture::Default);
  // ":NotAParameter" sits in a line comment and ':Quoted' in a string literal, so only :AGrade and
  // :AFrom become parameters, numbered in the order they appear.
  auto query = Query(fixture.Connection(),
                     "select * from Tb_TechProg\r\nwhere Fd_Grade = :AGrade -- :NotAParameter\r\n"
                     "and Fd_ProgName <> ':Quoted' and Fd_ProgNo >= :AFrom order by Fd_ProgNo");
  ASSERT_EQ(query->Parameters().Count(), 2);
  EXPECT_EQ(query->Parameters()[1].Name(), "AFrom");
  query->Parameters()[0].SetValue("高二");
  // ParamByName matches the name regardless of case, so "afrom" finds AFrom.
  query->Parameters().ParamByName("afrom").SetValue("T203");
  query->Open();
  EXPECT_EQ(query->FieldByName("Fd_ProgNo")->AsString(), "T203");
  // The first matching row of 高二 ordered by number is T203, and four rows match in all.
  EXPECT_EQ(query->RecordCount(), 4);
  query->Close();
  // The quotes are bound as part of the value and never become SQL, so no grade matches and the
  // result is empty.
  query->Parameters()[0].SetValue("高二' or '1'='1");
  query->Open();
  EXPECT_TRUE(query->IsEmpty());
  EXPECT_THROW(query->Parameters().ParamByName("Missing"), EDatabaseError);

  fixture.Connection()->Execute("insert into Tb_Duty values ('出勤')");  // the row the third statement deletes
  // The repeated :Name is a single parameter whose value is bound in both statements.
  auto exec = Query(fixture.Connection(),
                    "insert into Tb_Duty values (:Name);\ninsert into Tb_Duty values (:Name || '2');\n"
                    "delete from Tb_Duty where Fd_Name = '出勤'");
  exec->Parameters()[0].SetValue("x'); drop table Tb_Duty; --");
  // ExecSQL returns the rows changed by all three statements together: 1 + 1 + 1 = 3.
  EXPECT_EQ(exec->ExecSQL(), 3);
  // Both inserted rows hold the text literally, and Tb_Duty still exists to be counted.
  EXPECT_EQ(fixture.Value("select count(*) from Tb_Duty where Fd_Name like 'x''); drop%'"), "2");
  auto bad = Query(fixture.Connection(), "select * from Tb_Nothing");
  EXPECT_THROW(bad->Open(), EDatabaseError);
  auto noRows = Query(fixture.Connection(), "delete from Tb_Duty");
  // Open needs a statement that returns rows, so a plain delete is refused.
  EXPECT_THROW(noRows->Open(), EDatabaseError);
}

TEST(ADOQueryTest, FieldClassesComeFromDeclaredTypesAndExpressionsFromValues) {
  DataFixture fixture(DataFixture::Default);
  fixture.Connection()->Execute(
      "insert into Tb_Students (Fd_StuNo, Fd_Name, Fd_Birthday, Fd_FreeSign) values (1, 'a', '2008-03-05 00:00:00', 1);"
      "insert into Tb_ExamProcess (Fd_StuNo, Fd_FenVal, Fd_TestPart) values (1, 80, 0), (1, 85, 0);"
      "insert into Tb_SchoolInfo (Fd_SchoolName, Fd_Introduce) values ('一中', '很长的介绍')");
  auto students = Query(fixture.Connection(), "select s.*, 1 + 1 as Two from Tb_Students s");
  students->Open();
  const std::pair<const char*, std::string> classes[] = {
      {"Fd_StuNo", "TIntegerField"}, {"Fd_Name", "TStringField"}, {"Fd_Birthday", "TDateTimeField"},
      {"Fd_FreeSign", "TBooleanField"}, {"Two", "TIntegerField"}};
  // Table columns take their field class from the declared type; the expression Two has no
  // declared type, so its class comes from its value, the integer 2.
  for (const auto& [name, className] : classes) EXPECT_EQ(students->FieldByName(name)->ClassName(), className) << name;
  EXPECT_EQ(students->FieldByName("Fd_Birthday")->AsDateTime(), EncodeDate(2008, 3, 5));
  EXPECT_TRUE(students->FieldByName("Fd_FreeSign")->AsBoolean());
  EXPECT_TRUE(students->FieldByName("Fd_StuNo")->Required());
  EXPECT_FALSE(students->FieldByName("Fd_FreeSign")->Required());  // it has a default
  // A computed column cannot be written, so its field is read-only.
  EXPECT_TRUE(students->FieldByName("Two")->ReadOnly());

  auto average = Query(fixture.Connection(), "select Fd_StuNo, avg(Fd_FenVal) as Fd_Avg from Tb_ExamProcess group by Fd_StuNo");
  average->Open();
  // avg yields a non-integer value, 82.5, so the field is a float field.
  EXPECT_EQ(average->FieldByName("Fd_Avg")->ClassName(), "TFloatField");
  EXPECT_EQ(average->FieldByName("Fd_Avg")->AsInteger(), 82);  // 82.5 rounds to the even 82
  auto terms = Query(fixture.Connection(), "select * from Tb_TermType");
  terms->Open();
  EXPECT_EQ(terms->FieldByName("Fd_TermID")->ClassName(), "TAutoIncField");
  auto school = Query(fixture.Connection(), "select * from Tb_SchoolInfo");
  school->Open();
  EXPECT_EQ(school->FieldByName("Fd_Introduce")->ClassName(), "TMemoField");
  EXPECT_EQ(school->FieldByName("Fd_Introduce")->AsString(), "很长的介绍");
  // The string field's Size is expected to match Fd_Zip's declared length of 6.
  EXPECT_EQ(school->FieldByName("Fd_Zip")->Size(), 6);
}

TEST(ADOQueryTest, RefreshShowsChangesMadeElsewhere) {
  DataFixture fixture;
  fixture.Connection()->Execute("insert into Tb_Grade values ('a'), ('b'), ('c')");
  auto grades = Query(fixture.Connection(), "select * from Tb_Grade");
  grades->Open();
  // Stands on 'c' and keeps its bookmark for the check after the refresh.
  grades->Last();
  const TBookmark c = grades->Bookmark();
  fixture.Connection()->Execute("delete from Tb_Grade where Fd_Grade = 'a'; insert into Tb_Grade values ('d')");
  // After the refresh the rows are b, c and d; the cursor stays on c by its bookmark, which is now
  // record 2 of 3.
  grades->Refresh();
  EXPECT_EQ(grades->Fields()[0]->AsString(), "c");
  EXPECT_EQ(grades->Bookmark(), c);
  EXPECT_EQ(grades->RecNo(), 2);
  EXPECT_EQ(grades->RecordCount(), 3);
}

// The current row deleted by another program: the row that took its place becomes current, or
// the one before it when it was the last.
TEST(ADOQueryTest, RefreshAfterTheCurrentRowWentElsewhereStandsOnItsNeighbour) {
  // Each case names the row made current and the row expected to be current once it is deleted
  // elsewhere.
  const struct {
    const char* Current;
    const char* Then;
  } cases[] = {{"b", "c"}, {"c", "b"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Current);
    // A fresh fixture for each case, so both cases start from the same three rows.
    DataFixture fixture;
    fixture.Connection()->Execute("insert into Tb_Grade values ('a'), ('b'), ('c')");
    auto grades = Query(fixture.Connection(), "select * from Tb_Grade");
    grades->Open();
    ASSERT_TRUE(grades->Locate("Fd_Grade", c.Current));
    fixture.Connection()->Execute(String("delete from Tb_Grade where Fd_Grade = '") + c.Current + "'");
    grades->Refresh();
    EXPECT_EQ(grades->Fields()[0]->AsString(), c.Then);
    EXPECT_EQ(grades->RecordCount(), 2);
  }
}

TEST(ADOQueryTest, AutoNumbersAndColumnDefaultsAreReadableAfterPost) {
  DataFixture fixture;
  auto terms = Query(fixture.Connection(), "select * from Tb_TermType order by Fd_TermID");
  terms->Open();
  for (const char* name : {"春季", "秋季"}) {
    terms->Append();
    terms->FieldByName("Fd_TermName")->SetAsString(name);
    terms->FieldByName("Fd_StartDate")->SetAsDateTime(EncodeDate(2024, 2, 1) + EncodeTime(8, 30, 0, 0));
    terms->Post();
  }
  // The table starts empty here, so the second appended term gets auto-number 2, readable right
  // after its post.
  EXPECT_EQ(terms->FieldByName("Fd_TermID")->AsInteger(), 2);
  // Concatenating with '' reads the stored value as text, showing the date and time written in
  // that exact form.
  EXPECT_EQ(fixture.Value("select Fd_StartDate || '' from Tb_TermType where Fd_TermID = 2"), "2024-02-01 08:30:00");
  EXPECT_THROW(terms->FieldByName("Fd_TermID")->SetAsInteger(5), EDatabaseError);  // not while browsing
  terms->Edit();
  EXPECT_THROW(terms->FieldByName("Fd_TermID")->SetAsInteger(5), EDatabaseError);  // read-only
  terms->Cancel();

  auto students = Query(fixture.Connection(), "select * from Tb_Students");
  students->Open();
  students->Append();
  students->FieldByName("Fd_StuNo")->SetAsInteger(7);
  students->Post();
  // Fd_FreeSign was never set; after the post the field holds the column default that the database
  // supplied.
  EXPECT_FALSE(students->FieldByName("Fd_FreeSign")->IsNull());
  EXPECT_EQ(students->FieldByName("Fd_FreeSign")->AsString(), "False");
}

TEST(ADOQueryTest, AChangedKeyFindsItsRowByTheOldValue) {
  DataFixture fixture;
  fixture.Connection()->Execute(
      "insert into Tb_Students (Fd_StuNo, Fd_Name) values (1, 'a'), (2, 'b');"
      "insert into Tb_Teachers (Fd_LogID, Fd_Name) values ('Old', 'T');"
      "insert into Tb_Duty values ('病假'), ('病假'), ('事假')");
  auto students = Query(fixture.Connection(), "select * from Tb_Students");
  students->Open();
  // The first row, number 1, changes its key to 10; the post must find the row by its old value,
  // 1.
  students->Edit();
  students->FieldByName("Fd_StuNo")->SetAsInteger(10);
  students->Post();
  // A second edit of the same row must now find it by the key it was just given, 10.
  students->Edit();
  students->FieldByName("Fd_Name")->SetAsString("a2");
  students->Post();
  EXPECT_EQ(fixture.Value("select group_concat(Fd_StuNo || Fd_Name) from (select * from Tb_Students order by Fd_StuNo)"),
            "2b,10a2");
  // The last row is student 2; giving it the key 10, already used by the first row, is refused by
  // the database.
  students->Last();
  students->Edit();
  students->FieldByName("Fd_StuNo")->SetAsInteger(10);  // taken: the database refuses
  EXPECT_THROW(students->Post(), EDatabaseError);
  students->Cancel();

  auto teachers = Query(fixture.Connection(), "select * from Tb_Teachers");
  teachers->Open();
  // A text key changes the same way as the number key above.
  teachers->Edit();
  teachers->FieldByName("Fd_LogID")->SetAsString("new");
  teachers->Post();
  EXPECT_EQ(fixture.Value("select Fd_LogID from Tb_Teachers"), "new");

  // A table without a key: the row is found by all its values, one of two equal rows changes.
  auto duty = Query(fixture.Connection(), "select * from Tb_Duty");
  duty->Open();
  // The first row, one of the two equal '病假' rows, is found by all its values; only one of the two
  // changes.
  duty->Edit();
  duty->Fields()[0]->SetAsString("迟到");
  duty->Post();
  duty->Last();
  // The last row is '事假', which leaves '迟到' and the remaining '病假'.
  duty->Delete();
  EXPECT_EQ(fixture.Value("select group_concat(Fd_Name) from Tb_Duty"), "迟到,病假");

  // The row with key 10 is deleted behind the data set, so the edit below has no row left to write
  // to.
  fixture.Connection()->Execute("delete from Tb_Students where Fd_StuNo = 10");
  students->First();
  students->Edit();
  students->FieldByName("Fd_Name")->SetAsString("gone");
  EXPECT_THROW(students->Post(), EDatabaseError);  // the row went meanwhile
}

TEST(ADOQueryTest, EditsOfAJoinGoToTheUpdateTable) {
  DataFixture fixture(DataFixture::Default);
  // Joins two tables and filters by two parameters, bound by position in the order they appear.
  const char* sql =
      "select a.*, b.Fd_ProgName, b.Fd_Nutric from Tb_UptoStarnd a, Tb_UptoProg b "
      "where a.Fd_ProgID = b.Fd_ProgNo and a.Fd_Sex = :ASex and a.Fd_Grade = :AGrade order by a.Fd_ProgID";
  auto standards = Query(fixture.Connection(), sql);
  standards->Parameters()[0].SetValue("男");
  standards->Parameters()[1].SetValue("高一");
  standards->Open();
  EXPECT_FALSE(standards->CanModify());  // two tables and no update table
  standards->Close();
  standards->SetUpdateTable("Tb_UptoStarnd");
  standards->Open();
  ASSERT_TRUE(standards->CanModify());
  // Columns from the table that is not the update table cannot be changed.
  EXPECT_TRUE(standards->FieldByName("Fd_ProgName")->ReadOnly());
  const std::string id = standards->FieldByName("Fd_StarndID")->AsString();
  standards->Edit();
  standards->FieldByName("Fd_Fen60")->SetAsFloat(123.5);
  EXPECT_THROW(standards->FieldByName("Fd_ProgName")->SetAsString("x"), EDatabaseError);
  standards->Post();
  // The row is found by the key read before the edit, and the stored value matches the one posted.
  EXPECT_EQ(fixture.Value("select Fd_Fen60 from Tb_UptoStarnd where Fd_StarndID = " + id), "123.5");
  standards->Refresh();
  EXPECT_EQ(standards->FieldByName("Fd_Fen60")->AsFloat(), 123.5);
  standards->Close();
  // An update table that is not one of the joined tables makes Open fail.
  standards->SetUpdateTable("Vw_Students");
  EXPECT_THROW(standards->Open(), EDatabaseError);
}

// Rows that cannot be written refuse an edit, an insert and a deletion alike, saying why: a table
// without row ids read without its key (directly or through a view), computed rows, rows of two
// tables, a data set opened read-only. A view over one ordinary table writes into that table.
TEST(ADOTableTest, ReadOnlyRowsSayWhyTheyCannotBeChanged) {
  DataFixture fixture;
  // Keyed has no row ids, so only its key Code can tell its rows apart; KeyedNames leaves that key
  // out, Counted is computed, and StudentNames covers one table.
  fixture.Connection()->Execute(
      "create table Keyed (Code VARCHAR(10) PRIMARY KEY, Name VARCHAR(10)) without rowid;"
      "insert into Keyed values ('a', '甲'), ('b', '乙');"
      "create view KeyedNames as select Name from Keyed;"
      "create view Counted as select count(*) as N from Tb_Students;"
      "create view StudentNames as select Fd_Name, Fd_Class from Tb_Students;"
      "insert into Tb_Students (Fd_StuNo, Fd_Name) values (1001, '张一'), (1002, '李二')");
  // The shared refusal for every case that reads Keyed without its key.
  const String unkeyed = "读取这些记录时没有包括表“Keyed”的主键，程序无法确定它们是表中的哪一行，只能查看，不能更改。";
  struct Case {
    const char* Sql;    // a query's text, or a table's or view's name
    TADOLockType Lock;
    const String Refusal;
  };
  // In the third case Code appears only inside an expression, which does not count as reading the
  // key.
  const Case cases[] = {
      {"select Name from Keyed", ltOptimistic, unkeyed},
      {"KeyedNames", ltOptimistic, unkeyed},
      {"select Name, Code || '!' as Marked from Keyed", ltOptimistic, unkeyed},
      {"select count(*) as N from Tb_Students", ltOptimistic, "这些记录是计算出来的，不是表中的行，只能查看，不能更改。"},
      {"Counted", ltOptimistic, "这些记录是计算出来的，不是表中的行，只能查看，不能更改。"},
      {"Vw_Students", ltOptimistic, "这些记录来自多个表，只能查看，不能更改。"},
      {"select * from Tb_Students", ltReadOnly, "不能修改只读数据集“Students”。"},
  };
  // Snapshots both tables together, so every case can show that nothing at all was written.
  const auto stored = [&] {
    return fixture.Value("select group_concat(Fd_StuNo || Fd_Name) from Tb_Students") +
           fixture.Value("select group_concat(Code || Name) from Keyed");
  };
  const auto table = [&](const String& Name) -> TComponentPtr<TCustomADODataSet> {
    auto rows = MakeComponent<TADOTable>();
    rows->SetConnection(fixture.Connection());
    rows->SetTableName(Name);
    return rows;
  };
  const std::string before = stored();
  for (const Case& c : cases) {
    TComponentPtr<TCustomADODataSet> rows =
        String(c.Sql).starts_with("select") ? Query(fixture.Connection(), c.Sql) : table(c.Sql);
    // The name set here is the one the read-only refusal quotes.
    rows->SetName("Students");
    rows->SetLockType(c.Lock);
    rows->Open();
    EXPECT_FALSE(rows->CanModify()) << c.Sql;
    EXPECT_EQ(ErrorOf([&] { rows->Edit(); }), c.Refusal) << c.Sql;
    EXPECT_EQ(ErrorOf([&] { rows->Append(); }), c.Refusal) << c.Sql;
    EXPECT_EQ(ErrorOf([&] { rows->Delete(); }), c.Refusal) << c.Sql;
    // Refused edits, appends and deletions all leave the data set browsing.
    EXPECT_EQ(rows->State(), dsBrowse) << c.Sql;
    EXPECT_EQ(stored(), before) << c.Sql;
  }

  // The view covers one ordinary table, so editing and deleting through it write into Tb_Students.
  auto names = table("StudentNames");
  names->Open();
  ASSERT_TRUE(names->Locate("Fd_Name", Variant("李二")));
  names->Edit();
  names->FieldByName("Fd_Class")->SetAsString("高一(1)");
  names->Post();
  names->Delete();
  // 李二 was deleted, and 张一's class is still null, shown as '-'.
  EXPECT_EQ(fixture.Value("select group_concat(Fd_StuNo || Fd_Name || ifnull(Fd_Class, '-')) from Tb_Students"), "1001张一-");
}

TEST(ADOQueryTest, BatchKeepsChangesUntilUpdateBatchAndDropsThemOnClose) {
  DataFixture fixture;
  fixture.Connection()->Execute("insert into Tb_ClassesSum (Fd_Class, Fd_AllTotal) values ('a', 1), ('b', 2), ('c', 3)");
  auto sums = Query(fixture.Connection(), "select * from Tb_ClassesSum");
  // The batch lock keeps posts and deletions cached until UpdateBatch writes them or CancelBatch
  // drops them.
  sums->SetLockType(ltBatchOptimistic);
  // Changes b to 20, deletes the first row a and appends d, all of it cached: 3 - 1 + 1 = 3 rows.
  const auto change = [&] {
    sums->Open();
    ASSERT_TRUE(sums->Locate("Fd_Class", Variant("b")));
    sums->Edit();
    sums->FieldByName("Fd_AllTotal")->SetAsInteger(20);
    sums->Post();
    EXPECT_EQ(sums->UpdateStatus(), usModified);
    sums->First();
    sums->Delete();
    sums->AppendRecord({"d", 4});
    EXPECT_TRUE(sums->Locate("Fd_Class", Variant("b")));  // over the cached rows
    EXPECT_EQ(sums->FieldByName("Fd_AllTotal")->AsInteger(), 20);
    EXPECT_EQ(sums->RecordCount(), 3);
  };
  const std::string stored = "select group_concat(Fd_Class || Fd_AllTotal) from Tb_ClassesSum";
  change();
  // Nothing reached the table while the changes were only cached.
  EXPECT_EQ(fixture.Value(stored), "a1,b2,c3");
  // Closing drops the cached changes, so reopening shows the three stored rows again.
  sums->Close();
  sums->Open();
  EXPECT_EQ(sums->RecordCount(), 3);
  EXPECT_EQ(fixture.Value(stored), "a1,b2,c3");
  sums->Close();

  change();
  // Cancelling the batch restores the three original rows, including the deleted a.
  sums->CancelBatch();
  EXPECT_EQ(sums->RecordCount(), 3);
  EXPECT_TRUE(sums->Locate("Fd_Class", Variant("a")));
  sums->Close();

  change();
  sums->UpdateBatch();
  // All three cached changes are written together.
  EXPECT_EQ(fixture.Value(stored), "b20,c3,d4");
  EXPECT_EQ(sums->UpdateStatus(), usUnmodified);
  sums->Close();

  // A batch that fails writes nothing and keeps its changes.
  sums->Open();
  sums->Edit();
  sums->FieldByName("Fd_AllTotal")->SetAsInteger(200);
  sums->Post();
  sums->AppendRecord({"c", 5});  // the class is unique: this row is refused
  // The duplicate class 'c' makes the whole batch fail, and the 200 is not written either.
  EXPECT_THROW(sums->UpdateBatch(), EDatabaseError);
  EXPECT_EQ(fixture.Value(stored), "b20,c3,d4");
  // The changes are kept, with the appended row still current and still marked as inserted.
  EXPECT_EQ(sums->FieldByName("Fd_AllTotal")->AsInteger(), 5);
  EXPECT_EQ(sums->UpdateStatus(), usInserted);
}

TEST(ADOTableTest, TablesReadInStoredOrderAndDetailsFollowTheirMaster) {
  DataFixture fixture;
  // The grades go in out of alphabetical order, so reading them back in the same order proves the
  // table keeps stored order.
  fixture.Connection()->Execute(
      "insert into Tb_Grade values ('高三'), ('高一'), ('高二');"
      "insert into Tb_Students (Fd_StuNo, Fd_Name) values (1, 'a'), (2, 'b'), (3, 'c');"
      "insert into Tb_DutyProcess (Fd_StuNo, Fd_Duty) values (2, '迟到'), (1, '病假'), (2, '早退')");
  auto grades = MakeComponent<TADOTable>();
  grades->SetConnection(fixture.Connection());
  grades->SetTableName("Tb_Grade");
  grades->Open();
  std::string order;
  for (; !grades->Eof(); grades->Next()) order += grades->Fields()[0]->AsString();
  EXPECT_EQ(order, "高三高一高二");

  auto students = Query(fixture.Connection(), "select * from Tb_Students order by Fd_StuNo");
  auto source = MakeComponent<TDataSource>();
  source->SetDataSet(students.get());
  auto duty = MakeComponent<TADOTable>();
  duty->SetConnection(fixture.Connection());
  duty->SetTableName("Tb_DutyProcess");
  // The detail keeps only the rows whose Fd_StuNo equals the master's current Fd_StuNo.
  duty->SetIndexFieldNames("Fd_StuNo");
  duty->SetMasterFields("Fd_StuNo");
  duty->SetMasterSource(source.get());
  duty->Open();
  EXPECT_TRUE(duty->IsEmpty());  // the master is closed
  students->Open();
  const auto duties = [&] {
    std::string text;
    for (duty->First(); !duty->Eof(); duty->Next()) text += duty->FieldByName("Fd_Duty")->AsString();
    return text;
  };
  EXPECT_EQ(duties(), "病假");
  students->Next();
  // Student 2 has two duties, read in the order they were inserted.
  EXPECT_EQ(duties(), "迟到早退");
  students->Next();
  EXPECT_EQ(duties(), "");
  // Moving the master with Locate also refilters the detail.
  students->Locate("Fd_StuNo", 1);
  EXPECT_EQ(duties(), "病假");
  // Without a master the reopened table shows all three duties.
  duty->SetMasterSource(nullptr);
  duty->Close();
  duty->Open();
  EXPECT_EQ(duty->RecordCount(), 3);
}

// Open reads one row; appending and posting need no more, and the rest read later holds each
// appended row once, with its bookmark.
TEST(ADOQueryTest, AppendingDoesNotReadTheTable) {
  DataFixture fixture;
  // Stores 500 rows, numbered 1 to 500, through a recursive counter.
  fixture.Connection()->Execute(
      "with recursive n(i) as (select 1 union all select i + 1 from n where i < 500) "
      "insert into Tb_UptoProcess (Fd_StuNo, Fd_ProgNo) select i, 'U11' from n");
  auto results = Query(fixture.Connection(), "select * from Tb_Uptoprocess");
  int reads = 0;
  results->Open();
  // Counting begins after Open, so only the scrolls made by later reads are counted.
  results->AfterScroll = [&](TDataSet*) { ++reads; };
  TBookmark appended;
  for (int i = 0; i < 3; ++i) {
    results->Append();
    results->FieldByName("Fd_StuNo")->SetAsInteger(9000 + i);
    results->FieldByName("Fd_TestDate")->SetAsDateTime(EncodeDate(2024, 5, 1));
    results->Post();
    if (i == 0) appended = results->Bookmark();
  }
  // After 500 stored rows the third appended row gets auto-number 503.
  EXPECT_EQ(results->FieldByName("Fd_ProcID")->AsInteger(), 503);
  // Open and the three appends kept one row in the buffer, so the table was not read to append.
  EXPECT_EQ(results->BufferRecordCount(), 1);
  // Counting reads the rest of the rows, and each appended row appears once: 500 + 3 = 503.
  EXPECT_EQ(results->RecordCount(), 503);
  ASSERT_TRUE(results->BookmarkValid(appended));
  results->GotoBookmark(appended);
  EXPECT_EQ(results->FieldByName("Fd_StuNo")->AsInteger(), 9000);
  // The first appended row comes right after the 500 stored rows.
  EXPECT_EQ(results->RecNo(), 501);
  EXPECT_GT(reads, 0);
}

TEST(ADORegistrationTest, ComponentsAreCreatedAndSetByTheirPublishedNames) {
  // Registers the data classes so that they can be created by their class names.
  RegisterDataClasses();
  DataFixture fixture(DataFixture::Default);
  TComponentPtr<TComponent> form = MakeComponent<TComponent>();
  // Both connections now carry the name adcConnect, and the query below names its connection by
  // that text.
  fixture.Connection()->SetName("adcConnect");
  auto* connection = CreateComponent("TADOConnection", form.get());
  connection->SetName("adcConnect");
  SetPropValue(*connection, "ConnectionString", TLayoutValue::OfString(DataFixture::ConnectionString(fixture.Path())));
  SetPropValue(*connection, "LoginPrompt", TLayoutValue::OfIdent("False"));
  auto* query = CreateComponent("TADOQuery", form.get());
  query->SetName("adqGrade");
  SetPropValue(*query, "Connection", TLayoutValue::OfIdent("adcConnect"));
  static_cast<TADOQuery*>(query)->SQL()->SetText("select * from Tb_Grade");
  SetPropValue(*query, "LockType", TLayoutValue::OfIdent("ltBatchOptimistic"));
  auto* source = CreateComponent("TDataSource", form.get());
  SetPropValue(*source, "DataSet", TLayoutValue::OfIdent("adqGrade"));
  SetPropValue(*source, "AutoEdit", TLayoutValue::OfIdent("False"));
  // Active is set last, after the connection and SQL it needs are in place.
  SetPropValue(*query, "Active", TLayoutValue::OfIdent("True"));
  EXPECT_TRUE(static_cast<TDataSet*>(query)->Active());
  EXPECT_FALSE(static_cast<TDataSource*>(source)->AutoEdit());
  EXPECT_EQ(static_cast<TADOQuery*>(query)->LockType(), ltBatchOptimistic);
  // Each of these classes must be registered and found by its name.
  for (const char* name : {"TADOTable", "TMemDataSet", "TIntegerField", "TStringField", "TFloatField", "TDateTimeField",
                           "TBooleanField", "TMemoField", "TBlobField", "TGraphicField", "TAutoIncField"})
    EXPECT_NE(GetClass(name), nullptr) << name;
}

TEST(ADORegistrationTest, AStoredLayoutMakesConnectedQueriesWithPersistentFields) {
  RegisterDataClasses();
  DataFixture fixture(DataFixture::Default);
  TComponentPtr<TComponent> module = MakeComponent<TComponent>();
  // In a stored layout, doubled quotes inside a quoted string stand for one quote, and the SQL
  // lines in parentheses form the query text.
  const std::string text =
      "object dmGym: TComponent\n"
      "  object adcConnect: TADOConnection\n"
      "    ConnectionString = '" + DataFixture::ConnectionString(fixture.Path()) + "'\n"
      "    LoginPrompt = False\n"
      "  end\n"
      "  object adqGrade: TADOQuery\n"
      "    Connection = adcConnect\n"
      "    SQL = (\n"
      "      'select * from Tb_Grade'\n"
      "      'where Fd_Grade <> ''高三''')\n"
      "    Active = True\n"
      "    object adqGradeFd_Grade: TStringField\n"
      "      DisplayLabel = '年级'\n"
      "      FieldName = 'Fd_Grade'\n"
      "    end\n"
      "  end\n"
      "  object dsGrade: TDataSource\n"
      "    DataSet = adqGrade\n"
      "    AutoEdit = False\n"
      "  end\n"
      "end\n";
  ReadLayout(text, module.get());
  auto* query = static_cast<TADOQuery*>(module->FindComponent("adqGrade"));
  ASSERT_NE(query, nullptr);
  EXPECT_TRUE(query->Active());
  // Two rows remain once 高三 is excluded by the where line.
  EXPECT_EQ(query->RecordCount(), 2);
  auto* field = static_cast<TField*>(module->FindComponent("adqGradeFd_Grade"));
  // The persistent field declared in the layout is the field the query uses, not a new one.
  EXPECT_EQ(query->FieldByName("Fd_Grade"), field);
  EXPECT_EQ(field->DisplayLabel(), "年级");
  EXPECT_EQ(static_cast<TDataSource*>(module->FindComponent("dsGrade"))->DataSet(), query);
  const std::string written = WriteLayout(module.get());
  // Writing the layout back keeps the persistent field object.
  EXPECT_NE(written.find("object adqGradeFd_Grade: TStringField"), std::string::npos) << written;
}

TEST(ADOQueryTest, AnEditSurvivesReadingTheRestOfTheRows) {
  DataFixture fixture(DataFixture::Default);
  auto items = Query(fixture.Connection(), "select * from Tb_TechProg order by Fd_ProgNo");
  items->Open();
  items->Edit();
  // The value carries a quote, which must reach the table unchanged.
  items->FieldByName("Fd_ProgName")->SetAsString("篮球'");
  auto source = MakeComponent<TDataSource>();
  source->SetDataSet(items.get());
  TDataLink link;
  link.SetBufferCount(4);  // reads the rest of the rows while the first is being edited
  link.SetDataSource(source.get());
  // The link sees all four rows while the first row is still being edited.
  EXPECT_EQ(link.RecordCount(), 4);
  // Reading the rest of the rows keeps the unposted value in the edited row.
  EXPECT_EQ(items->FieldByName("Fd_ProgName")->AsString(), "篮球'");
  items->Post();
  // The post writes to the first row by number, and the quote arrives intact.
  EXPECT_EQ(fixture.Value("select Fd_ProgName from Tb_TechProg where Fd_ProgNo = 'T101'"), "篮球'");
}

}  // namespace
