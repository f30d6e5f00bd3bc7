// The data dictionary: its record in both forms, categories and variables in order, values
// evaluated when read, script variables that hide them, field references through aliases, and a
// variable that names itself.
#include "ReportTestKit.h"

#include "data/MemDataSet.h"
#include "report/FR_Utils.h"

namespace {

// Gives each test the fixture report's dictionary. Module holds a second component: PrintQuery
// puts a report and a data set on it, and resetting Module frees both.
class DictionaryTest : public TReportTest {
 protected:
  TfrDataDictionary& Dict() { return Report->Dictionary(); }

  // Loads the dictionary from raw bytes, so tests can feed records built by hand with
  // TBytesBuilder instead of ones the writer made.
  void LoadDictionary(const TBytes& bytes) {
    TMemoryStream stream;
    FillStream(stream, bytes);
    Dict().LoadFromStream(stream);
  }
  // Returns the names in stored order, so tests can check order, including category entries that
  // keep their leading blank.
  std::vector<String> VariableNames() {
    std::vector<String> names;
    for (int i = 0; i < Dict().Variables.Count(); ++i) names.push_back(Dict().Variables.Name(i));
    return names;
  }
  // A data set named adqprint on a module that owns the report at work.
  TMemDataSet* PrintQuery() {
    // Assigning Module frees any earlier module with the report and data set on it, so each call
    // starts over with one adqprint data set.
    Module = MakeComponent<TComponent>();
    auto* report = new TfrReport(Module.get());
    report->SetName("rptPrint");
    auto* data = new TMemDataSet(Module.get());
    data->SetName("adqprint");
    data->FieldDefs().Add("Fd_Name", ftString, 20);
    data->FieldDefs().Add("Fd_Score", ftInteger);
    data->CreateDataSet();
    // First makes the appended row the current record, so field lookups read "张三" and not an edge
    // position.
    data->AppendRecord({"张三", 90});
    data->First();
    // The active report and the parser's value handler both point at the report on Module. Later
    // name lookups then go through that report and can find adqprint among its owner's components.
    frState().ActiveReport = report;
    frParser().OnGetValue = [report](const String& name, Variant& value) { report->GetVariableValue(name, value); };
    return data;
  }
  TComponentPtr<TComponent> Module;
};

TEST_F(DictionaryTest, TheRecordRoundTripsCategoriesAndVariablesInOrder) {
  Dict().Variables.SetVariable(" Totals", "");
  Dict().Variables.SetVariable("Sum1", "[Price] * 2");
  Dict().Variables.SetVariable("Sum2", "");
  Dict().FieldAliases.SetVariable("adqprint", "打印");
  Dict().ExtraList.SetVariable("x", "y");
  TMemoryStream stream;
  Dict().SaveToStream(stream);
  const TBytes bytes = StreamBytes(stream);
  // The saved record begins with the bytes FE FF. The hand-built records below begin with a Word
  // marker in the same place, before their counts.
  EXPECT_EQ(bytes[0], 0xFE);
  EXPECT_EQ(bytes[1], 0xFF);
  Dict().Clear();
  LoadDictionary(bytes);
  EXPECT_EQ(VariableNames(), (std::vector<String>{" Totals", "Sum1", "Sum2"}));
  EXPECT_EQ(VarToStr(Dict().FieldAliases.Variable("adqprint")), "打印");
  EXPECT_EQ(VarToStr(Dict().ExtraList.Variable("x")), "y");
}

// In this record the entry "Totals", written without its blank and with an empty value, reads as
// the category " Totals". The entry " Sum1" under it reads as the plain variable "Sum1".
TEST_F(DictionaryTest, CategoriesWrittenWithoutTheirBlankAreBroughtToIt) {
  TBytesBuilder b;
  b.Word(0xFFFE).Int(2).Str("Totals").Str("").Str(" Sum1").Str("1").Int(0).Int(0);
  LoadDictionary(b.Bytes());
  EXPECT_EQ(VariableNames(), (std::vector<String>{" Totals", "Sum1"}));
}

// The older record is a count, then for each entry a kind byte, an Int, and three length-prefixed
// strings (data set, text, name). A memo of the tree follows. Kind 1 becomes a quoted field
// reference, kind 2 with 8 becomes TOTALPAGES, and kind 2 with 1 keeps its own text.
TEST_F(DictionaryTest, TheOlderRecordBecomesExpressions) {
  TBytesBuilder b;
  b.Int(3);
  auto shortString = [&](const String& s) {
    // The length byte counts GB18030 bytes, not characters: "姓名" is written as length 4.
    const std::string bytes = Utf8ToGB18030(s);
    b.Byte(int(bytes.size()));
    for (char c : bytes) b.Byte(uint8_t(c));
  };
  b.Byte(1).Int(0);  // a data-set field
  shortString("dbsPrint");
  shortString("Fd_Name");
  shortString("姓名");
  b.Byte(2).Int(8);  // a system variable
  shortString("");
  shortString("");
  shortString("总页数");
  b.Byte(2).Int(1);  // an expression of its own
  shortString("");
  shortString("[a] + 1");
  shortString("Calc");
  // In the tree, the line without a leading blank is the category and the blank-led lines are its
  // variables. On reading, the category gains the blank and the variables lose theirs.
  b.Memo({"学生", " 姓名", " 总页数", " Calc"});
  LoadDictionary(b.Bytes());
  EXPECT_EQ(VariableNames(), (std::vector<String>{" 学生", "姓名", "总页数", "Calc"}));
  EXPECT_EQ(VarToStr(Dict().Variables.Variable("姓名")), "dbsPrint.\"Fd_Name\"");
  EXPECT_EQ(VarToStr(Dict().Variables.Variable("总页数")), "TOTALPAGES");
  EXPECT_EQ(VarToStr(Dict().Variables.Variable("Calc")), "[a] + 1");
  EXPECT_EQ(Dict().FieldAliases.Count(), 0);
}

// Values are evaluated at each read and names match regardless of case. Double gives 21 * 2 = 42
// until the script variable Price = 5 hides the dictionary's 21; then Double gives 5 * 2 = 10. A
// blank value is an empty string, not null.
TEST_F(DictionaryTest, VariablesAreEvaluatedWhenReadAndHiddenByScriptVariables) {
  Dict().Variables.SetVariable("Price", "21");
  Dict().Variables.SetVariable("Double", "[Price] * 2");
  Dict().Variables.SetVariable("Blank", "");
  ASSERT_TRUE(Dict().IsVariable("double"));
  EXPECT_EQ(Dict().GetValue("Double").AsInteger(), 42);
  EXPECT_EQ(VarType(Dict().GetValue("Blank")), varString);
  EXPECT_TRUE(Dict().GetValue("Unknown").IsNull());
  frVariables().SetVariable("Price", 5);
  EXPECT_EQ(Dict().GetValue("Price").AsInteger(), 5);
  EXPECT_EQ(Dict().GetValue("Double").AsInteger(), 10);
}

// A reaches itself directly, and B reaches itself through C. Both reads throw an unknown-symbol
// error instead of recursing without end.
TEST_F(DictionaryTest, AVariableThatReachesItselfIsAnUnknownSymbol) {
  Dict().Variables.SetVariable("A", "[A] + 1");
  Dict().Variables.SetVariable("B", "[C]");
  Dict().Variables.SetVariable("C", "[B] * 2");
  for (const char* name : {"A", "B"}) {
    try {
      Dict().GetValue(name);
      ADD_FAILURE() << name;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message().rfind("符号没定义 \"", 0), 0u) << e.Message();
    }
  }
  Dict().Variables.SetVariable("A", "3");
  EXPECT_EQ(Dict().GetValue("A").AsInteger(), 3);  // nothing left over from the failure
}

// Data-set names match regardless of case (adqPrint finds adqprint), and fields can be named
// quoted or unquoted. The alias 成绩 with field aliases 姓名 and 分 reaches the same fields.
TEST_F(DictionaryTest, FieldReferencesResolveThroughAliasesAndAreCached) {
  TMemDataSet* data = PrintQuery();
  Dict().FieldAliases.SetVariable("adqprint", "成绩");
  Dict().FieldAliases.SetVariable("adqprint.\"Fd_Name\"", "姓名");
  Dict().FieldAliases.SetVariable("adqprint.Fd_Score", "分");
  Dict().Variables.SetVariable("Who", "adqPrint.\"Fd_Name\"");
  EXPECT_TRUE(Dict().IsVariable("adqPrint.\"Fd_Score\""));
  EXPECT_EQ(Dict().GetValue("adqPrint.\"Fd_Score\"").AsInteger(), 90);
  EXPECT_TRUE(Dict().IsVariable("成绩.\"姓名\""));
  EXPECT_EQ(Dict().GetValue("成绩.\"姓名\"").AsString(), "张三");
  EXPECT_TRUE(Dict().IsVariable("成绩.分"));
  EXPECT_TRUE(Dict().IsVariable("Who"));
  EXPECT_EQ(Dict().GetValue("Who").AsString(), "张三");
  EXPECT_FALSE(Dict().IsVariable("adqprint.\"Fd_None\""));
  EXPECT_FALSE(Dict().IsVariable("Nothing"));

  // After the edit, Who reads "李四", so the value is taken from the field at each read, not kept
  // from the first one.
  data->Edit();
  data->FieldByName("Fd_Name")->SetAsString("李四");
  data->Post();
  EXPECT_EQ(Dict().GetValue("Who").AsString(), "李四");  // read again from the cached field
  // Once the data set is freed, the names no longer resolve: IsVariable is false and GetValue
  // returns null without throwing.
  Module.reset();                                         // the data set goes; its cache entries too
  frState().ActiveReport = Report.get();
  EXPECT_FALSE(Dict().IsVariable("adqprint.\"Fd_Score\""));
  EXPECT_TRUE(Dict().GetValue("adqPrint.\"Fd_Score\"").IsNull());
}

// A cached name keeps the field it found while that is its data set's field of that name: fields
// freed as their data set closes, or renamed while it was closed, are looked up again.
TEST_F(DictionaryTest, ACachedNameFindsItsFieldAgainWhenTheDataSetsFieldsChange) {
  TMemDataSet* data = PrintQuery();
  Variant value;
  ASSERT_TRUE(Dict().FindValue("adqPrint.Fd_Name", value));
  EXPECT_EQ(value.AsString(), "张三");
  // Close frees the data set's fields. The second lookup must reopen it and find a new field for
  // the cached name.
  data->Close();  // its fields are freed; reading opens it with new ones
  ASSERT_TRUE(Dict().FindValue("adqPrint.Fd_Name", value));
  EXPECT_EQ(value.AsString(), "张三");

  auto* named = new TMemDataSet(Module.get());
  named->SetName("adqNamed");
  named->FieldDefs().Add("A", ftString, 10);
  named->FieldDefs().Add("B", ftString, 10);
  auto* a = new TStringField(Module.get());
  a->SetFieldName("A");
  a->SetDataSet(named);
  auto* b = new TStringField(Module.get());
  b->SetFieldName("B");
  b->SetDataSet(named);
  // Here the fields a and b are made by hand, not from the field definitions, so they keep
  // existing while the data set is closed.
  named->Open();
  named->AppendRecord({"甲", "乙"});
  ASSERT_TRUE(Dict().FindValue("adqNamed.A", value));
  EXPECT_EQ(value.AsString(), "甲");
  named->Close();
  // The cached field a is now named B, so it no longer answers to A, and the lookup has to run
  // again.
  a->SetFieldName("B");
  b->SetFieldName("A");
  ASSERT_TRUE(Dict().FindValue("adqNamed.A", value));
  EXPECT_EQ(value.AsString(), "甲");
}

// PrintQuery runs first so that the alias for Fd_Name can be checked against a real field. The
// alias for Fd_None names no field and is dropped. Among the extras, only the entry with a
// non-empty value is kept.
TEST_F(DictionaryTest, AnEmptyAliasIsKeptOnlyWhenItNamesAField) {
  PrintQuery();
  TBytesBuilder b;
  b.Word(0xFFFF).Int(0);
  b.Int(2).Str("adqprint.\"Fd_Name\"").Str("").Str("adqprint.\"Fd_None\"").Str("");
  b.Int(2).Str("keep").Str("1").Str("drop").Str("");
  LoadDictionary(b.Bytes());
  ASSERT_EQ(Dict().FieldAliases.Count(), 1);
  EXPECT_EQ(Dict().FieldAliases.Name(0), "adqprint.\"Fd_Name\"");
  ASSERT_EQ(Dict().ExtraList.Count(), 1);
  EXPECT_EQ(Dict().ExtraList.Name(0), "keep");
}

// The split happens at the last dot outside quotes, and the quotes around the field are removed.
// For example, fmMain.adq."a.b" gives data set fmMain.adq and field a.b.
TEST_F(DictionaryTest, FieldNamesSplitAtTheLastDotOutsideQuotes) {
  struct Case {
    const char* Text;
    const char* DataSet;
    const char* Field;
  };
  for (const Case& c : {Case{"dbsPrint.\"Fd_Name\"", "dbsPrint", "Fd_Name"},
                        Case{"fmMain.adq.\"a.b\"", "fmMain.adq", "a.b"}, Case{"plain", "-", "-"}}) {
    // The outputs start as "-", so the case without a dot shows that neither output is written.
    String dataSet = "-", field = "-";
    TfrDataDictionary::ExtractFieldName(c.Text, dataSet, field);
    EXPECT_EQ(dataSet, c.DataSet) << c.Text;
    EXPECT_EQ(field, c.Field) << c.Text;
  }
}

}  // namespace
