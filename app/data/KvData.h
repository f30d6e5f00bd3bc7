// The data module dmGym: the one database connection and the data sets the windows share, the
// logged-in user and the item-unit list, the log-in check and the routines that fill lists
// from the class and grade tables. Its components come from the stored layout "KvData".
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/data/KvCommon.h"
#include "classes/Properties.h"
#include "data/ADODB.h"
#include "data/DataSource.h"

// Which student a row of a window is. Several teachers share the file, and number and name are
// both things a colleague may correct (or exchange between two students) while a window shows
// them; a name is shared by several students of a school, and a number is given again after a
// deletion. A student is the row of Tb_Students he was read from (RowId, the row id, which no
// correction moves) while it is still he by the rule the data sets apply to every record
// (TdmGym::SamePerson): his number and name as read (Values, every column of ListedStudents as the
// window took him, at the moment ReadAt), or one of them corrected while all else read of him
// holds, this program's own corrections of him since taken into account. A row id is not an
// identity of its own: SQLite gives that of the newest row, deleted, to the next student added.
// Every write for a student shown earlier finds him so (TdmGym::StudentOfRow) and writes under the
// number he has now; the number and name are also what the window shows, in its list and messages.
struct TStudentRef : TRecordAsRead {
  int StuNo = 0;
  String Name;
};

// A student as the file holds him now (StudentOfRow): his number, name, class and its grade
// (empty when the class is gone). Found is false when his row is gone or is another student's: he
// was deleted.
struct TStudentOnFile {
  bool Found = false;
  int StuNo = 0;
  String Name;
  String Class;
  String Grade;
};

// A person of a list of people (TdmGym::TListedRows: a student, a teacher) as a window took him:
// the row he was read from, every column of the list as read and when (TRecordAsRead), and his key
// and name as read, which the window shows of him. As with a student (TStudentRef), neither the
// key nor the name alone is he, nor the row alone: a write for him finds him by the row while it is
// still he (TdmGym::PersonOfRow) and writes under the key he has now.
struct TPersonRef : TRecordAsRead {
  Variant Key;
  String Name;
};

// A person as the file holds him now (PersonOfRow): his key and name. Found is false when his row
// is gone or is another person's: he was deleted, or changed beyond recognition.
struct TPersonOnFile {
  bool Found = false;
  Variant Key;
  String Name;
};

// A write names a class that Tb_Classes no longer holds: a colleague deleted it since the window
// listed it (TdmGym::RequireClass). Class is its name, for the window to stop offering it.
class EClassGone : public Exception {
 public:
  EClassGone(String AClass, const String& Message) : Exception(Message), Class(std::move(AClass)) {}
  String Class;
};

class TdmGym : public TComponent {
 public:
  explicit TdmGym(TComponent* AOwner);
  ~TdmGym() override;
  String ClassName() const override { return "TdmGym"; }
  static void Publish(TClassBuilder<TdmGym>& c);

  // Reads the stored layout and runs OnCreate, which connects the file the settings name once.
  // The module is made connected or not; ConnectError tells why not. Waiting for a busy file and
  // asking whether to try again belong to whoever waits in front of a window (the start-up).
  static TdmGym* Create(TComponent* AOwner);
  void BeforeDestruction() override;

  // Opens the connection on the database file Path; answers the error text, empty on success:
  // that the file is busy when another program holds it, else that no database is connected.
  String ConnectDatabase(const String& Path, const String& User, const String& Password);
  // Connects the file the settings name, answering as ConnectDatabase. A settings file that cannot
  // be read names none: nothing is connected then, and the text names the file, the reason and
  // the choice of the database with 设置数据库.
  String ConnectStoredDatabase();
  bool Connected() const { return FConnected; }
  // Why the last connection failed; empty after a connection that succeeded.
  const String& ConnectError() const { return FConnectError; }
  // Connects the file of the last connection again, as after a busy start; answers the error text.
  String Reconnect();
  // The last connection failed only because another program held the file: trying again later
  // may succeed, and the log-on does so.
  bool ConnectionBusy() const { return FBusy; }
  // The connected file can only be read: the program shows its data and every change fails.
  bool ReadOnly() const { return FConnected && adcConnect->ReadOnly(); }

  // Checks the log-in name (matched without regard to case) and the password (exactly); on
  // success fills LogUserInfo with the user, the school and the user's classes. Answers the
  // error text, empty on success; a failed log-in changes nothing. A file that was busy is first
  // connected again.
  String Login(const String& LogID, const String& Password);
  void LoadSchoolInfo();
  void LoadUserClasses(const String& LogID, int Rights);
  // Rebuilds NutricList: the fitness items, then the examination items.
  void LoadNutricList();

  // Gives Class the name and grade of each class of the school, in the school's order
  // (KvStatements.h), as every list of classes shows them.
  void ForEachClass(const std::function<void(const String& ClassName, const String& Grade)>& Class);
  // Fill Items with the classes or the grades of the school in the school's order; an empty
  // table leaves them as they were. FillClassGradeList gives each line a new TGradeInfo and frees
  // those of the lines it replaces; the list's owner frees the last ones with FreeClassGradeList.
  void FillClassList(TStrings* Items);
  void FillClassGradeList(TStrings* Items);
  void FillGradeList(TStrings* Items);
  // The grade of the class of this name as the file holds it now; empty when there is none.
  String GetClassGrade(const String& ClassName);
  // Tb_Classes holds a class of this name (as the table compares names), read afresh: inside a
  // transaction, what a write can rely on until it ends.
  bool ClassExists(const String& ClassName);
  // For a write that names the class ClassName, inside the write's transaction: raises EClassGone
  // when the class is no longer there, naming it and saying that a colleague may have deleted or
  // renamed it, then Advice, what the teacher can do instead. The class found gone counts among the
  // connection's changes (TADOConnection::NoteChangeFound), which the main window follows.
  void RequireClass(const String& ClassName, const String& Advice);
  // The grade of a class of the logged-in user's class list; empty when the class is not there.
  String GradeOfClass(const String& ClassName) const;

  // Runs Work in one transaction of the connection (TADOConnection::RunInTransaction): whatever
  // Work wrote is either all stored or not at all. The cards and statistics are TCardBuilder's.
  void RunInTransaction(const std::function<void()>& Work);

  // The value handlers of the card reports (KvDataPrint.cpp), given to rptPrint's OnGetValue;
  // every name they do not handle is left to the report's own lookup. GetUptoCardValue answers
  // an item number with the print query's performance column of that name, in the item's unit;
  // GetExamCardValue answers "ACHIEVE" with the detail row's performance, or a full-width blank
  // for an item without a unit.
  void GetUptoCardValue(const String& ParName, Variant& ParValue);
  void GetExamCardValue(const String& ParName, Variant& ParValue);

  // Student as the file holds him now, found by his row (TStudentRef), or in a table another
  // program rebuilt by the row of his number as read, either while it is still he; read afresh:
  // inside a transaction, what a write can rely on until it ends.
  TStudentOnFile StudentOfRow(const TStudentRef& Student);
  // The lists of people: students by number, teachers by log-in name, each with the name beside;
  // Columns are every column of a person's row, which a window keeps of a person it took.
  struct TListedRows {
    const char* Table;
    const char* KeyField;
    const char* KeyCaption;
    std::vector<String> Columns;
  };
  // Whether the row Now.RowId of Rows' table, read as Now (its Columns), is still the person read
  // as Read: the rule of platform/data/README.md, "Which row a record is", which the connection's
  // data sets apply to their records too, with this program's own corrections of the person
  // since taken into account (TADOConnection::SameRecord).
  bool SamePerson(const TListedRows& Rows, const TRecordAsRead& Read, const TRecordAsRead& Now) const;
  // Person, of Rows' table, as the file holds him now: his row while it is still he (SamePerson);
  // read afresh: inside a transaction, what a write can rely on until it ends. A person not found
  // is a change found (TADOConnection::NoteChangeFound), which whoever lists the people follows.
  TPersonOnFile PersonOfRow(const TListedRows& Rows, const TPersonRef& Person);
  // Some student of the whole file, in any class, has the number StuNo.
  bool StudentNumberTaken(int StuNo);
  // The class ClassName lists a student of the number StuNo and the name Name.
  bool ClassListsStudent(const String& ClassName, int StuNo, const String& Name);

  // Deletions (KvDataDelete.cpp), each in one transaction that leaves nothing half done. The
  // current student of adqStudents goes with every row that bears the student's number (results,
  // history, exemption, attendance and cards); the current teacher of adqTeachers with the
  // classes the teacher taught, so that a later teacher of the same log-in name starts without
  // them. Each answers a note for the teacher when the row's key was changed by a colleague since
  // the list read it (the row was deleted under its key as it is now), empty otherwise.
  String DeleteCurrentStudent();
  String DeleteCurrentTeacher();

  // Deletes the current row of List: Work deletes it and what belongs to it from the file by its
  // key, in one transaction, and only once that is committed does List let the row go (the next
  // row becoming current). The row is the one List read while it is still the person listed
  // (PersonOfRow): a colleague may have corrected his key since, and Work is given the key the row
  // holds now; the answer then tells the teacher the key it was deleted under.
  // When the row is gone or is another person's, nothing is deleted, List is read again and the
  // Exception raised says so. A refused deletion, a refused commit included, raises and leaves
  // List, its current row and every window that shows it as they were.
  String DeleteListRow(TADOQuery* List, const TListedRows& Rows, const std::function<void(const Variant& Key)>& Work);

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

  TADOConnection* adcConnect = nullptr;
  TADOQuery* adqLogin = nullptr;
  TADOQuery* adqExamStarnd = nullptr;
  TDataSource* dsExamStarnd = nullptr;
  TADOQuery* adqUptoStarnd = nullptr;
  TDataSource* dsUptoStarnd = nullptr;
  TADOQuery* adqTeachers = nullptr;
  TDataSource* dsTeachers = nullptr;
  TADOQuery* adqStudents = nullptr;
  TDataSource* dsStudents = nullptr;
  TADOQuery* adqExecSql = nullptr;
  TADOTable* adtDuty = nullptr;
  // The print query and the detail table the reports read, through the record sources of the
  // report module (app/reports/ReportModule.h); dsPrint makes the detail follow the print query.
  TADOQuery* adqprint = nullptr;
  TDataSource* dsPrint = nullptr;
  TADOTable* adtDetail = nullptr;
  TADOTable* adtTermType = nullptr;
  TADOTable* adtBasicProg = nullptr;

 protected:
  void Loaded() override;

 private:
  void DataModuleCreate(TObject* Sender);
  void DataModuleDestroy(TObject* Sender);
  void adqStudentsPostError(TDataSet* DataSet, EDatabaseError& E, TDataAction& Action);
  void AppendNutrics(const String& Sql);
  // Reads Sql in adqLogin and calls Row on each of its rows.
  void ReadRows(const String& Sql, const std::function<void()>& Row);

  bool FConnected = false;
  bool FBusy = false;
  String FConnectError;
  std::unique_ptr<TLogUserInfo> FLogUserInfo;
  std::unique_ptr<TStringList> FNutricList;
};

inline const TdmGym::TListedRows ListedStudents{
    "Tb_Students", "Fd_StuNo", "学生编号",
    {"Fd_StuNo", "Fd_Name", "Fd_Sex", "Fd_Class", "Fd_InSchool", "Fd_Birthday", "Fd_FreeSign"}};
inline const TdmGym::TListedRows ListedTeachers{
    "Tb_Teachers", "Fd_LogID", "登录号",
    {"Fd_LogID", "Fd_Password", "Fd_Name", "Fd_Rights", "Fd_Sex", "Fd_Phone", "Fd_Zip", "Fd_Address"}};
// A person as a refusal names him: Kind (学生, 教师), his name and his key as a window showed them,
// 学生“孙七”（学生编号 1004）.
String PersonNamed(const char* Kind, const TdmGym::TListedRows& Rows, const String& Name, const String& Key);
// The refusal of a save for Person (PersonNamed), whose row a colleague deleted, or changed beyond
// recognition, since the window read it: the list read again no longer holds him, and the window
// opened again from it would show another, so it names him and gives no advice to open it again.
String PersonGoneText(const String& Person);
// The values of Columns in the current record of DataSet, as read: an edit begun leaves them.
TRowValues ValuesAsRead(const TDataSet* DataSet, const std::vector<String>& Columns);
// The current record of DataSet as a program keeps it: its row, the values of Columns as read, and
// when they were read.
TRecordAsRead RecordAsRead(const TDataSet* DataSet, const std::vector<String>& Columns);
// The student current in Students (a data set of rows of Tb_Students), as a window takes him.
TStudentRef StudentAsRead(const TDataSet* Students);
// The person current in List (a data set of rows of Rows' table), as a window takes him: what was
// read of him, whatever an edit begun has typed since.
TPersonRef PersonAsRead(const TDataSet* List, const TdmGym::TListedRows& Rows);

// Named values bound to the parameters of a statement.
using TSqlParams = std::vector<std::pair<String, Variant>>;
// Closes Query and gives it Sql with the named values bound, ready to be opened or run.
void PrepareSql(TADOQuery* Query, const String& Sql, const TSqlParams& Params = {});
// The same, then opens Query.
void OpenSql(TADOQuery* Query, const String& Sql, const TSqlParams& Params = {});
// Runs the statements of Sql on Query with the named values bound; answers the rows changed.
int RunSql(TADOQuery* Query, const String& Sql, const TSqlParams& Params = {});
// A column name as a quoted SQL name, whatever characters the item tables gave it.
String QuotedColumn(const String& Name);

// Opens Connection on the database file Path (closing it first when open) and checks that the
// file holds this system's tables; EDatabaseError, with the connection closed, when it cannot be
// opened or is not this system's database.
void OpenSystemDatabase(TADOConnection& Connection, const String& Path, const String& User, const String& Password);

// Points every data set that Owner owns at the data module's connection: a window's layout cannot
// name a component of the data module.
void ConnectDataSets(TComponent* Owner);

// Frees the TGradeInfo objects of a list filled by FillClassGradeList and empties it.
void FreeClassGradeList(TStrings* Items);
// Takes the line of the class ClassName, if any, out of a list filled by FillClassList or
// FillClassGradeList, freeing its object.
void DropClassLine(TStrings* Items, const String& ClassName);

// The one data module, and what it holds: the logged-in user and the item units (item number
// to TBasicNutric, fitness items first; a look-up finds the first of a number).
extern TdmGym* dmGym;
extern TLogUserInfo* LogUserInfo;
extern TStringList* NutricList;
