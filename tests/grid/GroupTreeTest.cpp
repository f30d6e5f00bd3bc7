// The group tree and what it shows: group rows in the order of their values (descending, Null
// first, letter case merged when asked), the group and footer summaries of each kind, a record
// edited into another group, and the texts of group rows, row footers and cells.
#include <algorithm>

#include "rtl/Convert.h"
#include "support/GridFixture.h"

namespace {

class GroupTreeTest : public TGridTest {
 protected:
  void SetUp() override {
    TGridTest::SetUp();
    Grid->SetKeyField("No");
    Sex = AddColumn("Sex");
    Name = AddColumn("Name");
    Score = AddColumn("Score");
  }
  // The group values of the top-level rows, as texts ("" for Null).
  std::vector<String> GroupTexts() {
    std::vector<String> texts;
    for (int i = 0; i < Grid->Count(); ++i)
      texts.push_back(VarToStr(static_cast<TdxDBGridNode*>(Grid->Items(i))->GroupValue));
    return texts;
  }
  TdxDBGridNode* Group(int Index) { return static_cast<TdxDBGridNode*>(Grid->Items(Index)); }
  TdxDBGridNode* GroupOf(const String& Value) {
    for (int i = 0; i < Grid->Count(); ++i)
      if (VarToStr(Group(i)->GroupValue) == Value) return Group(i);
    return nullptr;
  }

  TdxDBGridColumn* Sex = nullptr;
  TdxDBGridColumn* Name = nullptr;
  TdxDBGridColumn* Score = nullptr;
};

// Grouping by Score yields 12 group rows, one for each record. The expectation is that 11 scores
// are distinct and one record's score is Null.
TEST_P(GroupTreeTest, GroupRowsFollowTheirColumnsOrderWithNullFirst) {
  Grid->SetDataSource(Source);
  // Group index 0 makes Score the outermost level. In ascending order the Null group comes first,
  // then "58" as the lowest score, with "95" last.
  Score->SetGroupIndex(0);
  ASSERT_EQ(Grid->Count(), 12);
  EXPECT_EQ(GroupTexts().front(), "") << "the record without a score groups first";
  EXPECT_EQ(GroupTexts()[1], "58");
  EXPECT_EQ(GroupTexts().back(), "95");
  // Turning the column's order to csDown turns the group rows round too, so the Null group moves
  // to the end.
  Score->SetSorted(csDown);
  EXPECT_EQ(GroupTexts().front(), "95");
  EXPECT_EQ(GroupTexts().back(), "") << "and last when the order is turned round";

  // A group index of -1 takes Score out of the grouping before Sex groups on its own.
  Score->SetGroupIndex(-1);
  Sex->SetGroupIndex(0);
  // Keeps the two sex values in their ascending group order so the descending grouping below can
  // be compared against them reversed.
  const std::vector<String> up = GroupTexts();
  ASSERT_EQ(up.size(), 2u);
  Sex->SetGroupIndex(-1);
  // Outside the cursor modes a column keeps its sort order until it groups.
  Grid->SetOptionsDB(Grid->OptionsDB() | edgoLoadAllRecords);
  // The sort order is set before Sex groups. With edgoLoadAllRecords the grouping keeps csDown, so
  // ascending {a, b} must come back as {b, a}.
  Sex->SetSorted(csDown);
  Sex->SetGroupIndex(0);
  EXPECT_EQ(GroupTexts(), (std::vector<String>{up[1], up[0]})) << "a column sorted down groups from the greatest";
  // The 12 records split evenly, six under each sex.
  for (int i = 0; i < Grid->Count(); ++i) EXPECT_EQ(Group(i)->Count(), 6);
  // A group row carries the KeyValue of the first record under it.
  EXPECT_EQ(Group(0)->KeyValue, static_cast<TdxDBGridNode*>(Group(0)->GetFirstChild())->KeyValue)
      << "a group row stands for its first record";
}

// Record 101 is renamed so its name differs from another record's name only in letter case.
TEST_P(GroupTreeTest, CaseInsensitiveGroupingMergesTextsThatDifferInCase) {
  ASSERT_TRUE(DS().Locate("No", Variant(101)));
  DS().Edit();
  DS().FieldByName("Name")->SetAsString("LI SI");
  DS().Post();
  Grid->SetDataSource(Source);
  Name->SetGroupIndex(0);
  // Grouping by case keeps each of the 12 names in its own group.
  EXPECT_EQ(Grid->Count(), 12) << "by case";
  Grid->SetOptionsBehavior(Grid->OptionsBehavior() | edgoCaseInsensitive);
  // After turning on edgoCaseInsensitive, the test reloads the records so the tree is grouped
  // again under the new option.
  Grid->ReloadRecords();
  // 11 groups, because the two names that differ only in case now share one group row.
  ASSERT_EQ(Grid->Count(), 11);
  TdxTreeListNode* position = nullptr;
  // A nullptr parent searches the top level. On success the out-parameter receives the group row,
  // which holds both merged records.
  ASSERT_TRUE(Grid->FindGroupNode(nullptr, Variant("Li Si"), position));
  EXPECT_EQ(position->Count(), 2);
}

// Grid->Add() gives a node without children. The same pointer is passed as the level to search and
// as the out-parameter, and a miss leaves it nullptr.
TEST_P(GroupTreeTest, AnEmptyLevelAnswersNotFoundAndNoPosition) {
  TdxTreeListNode* position = Grid->Add();
  EXPECT_FALSE(Grid->FindGroupNode(position, Variant("x"), position));
  EXPECT_EQ(position, nullptr);
}

// For each summary kind the column regroups. The girls' summary is checked, and OnSummary must be
// called once per record.
TEST_P(GroupTreeTest, GroupSummariesOfEachKind) {
  // The girls' scores: 67, 90, 72, 95, 77, 69.
  struct Case {
    TdxSummaryType Type;
    double Value;
  };
  // Sum 67+90+72+95+77+69 = 470; the average is 470/6 ≈ 78.33.
  const Case cases[] = {{cstSum, 470}, {cstMin, 67}, {cstMax, 95}, {cstCount, 6}, {cstAvg, 470.0 / 6}};
  Grid->SetDataSource(Source);
  Sex->SetSummaryField("Score");
  for (const Case& c : cases) {
    Sex->SetSummaryType(c.Type);
    std::vector<TdxSummaryValue> read;
    // The handler is replaced on every pass, so read holds only the values of the current kind.
    Sex->OnSummary = [&](TObject*, TDataSet*, TdxSummaryValue& Value) { read.push_back(Value); };
    // Grouping computes the summaries. Because the loop ungroups at the end of each pass, this
    // line rebuilds them for the new kind.
    Sex->SetGroupIndex(0);
    TdxDBGridNode* girls = GroupOf("女");
    ASSERT_NE(girls, nullptr);
    EXPECT_NEAR(double(girls->SummaryValue), c.Value, 1e-9) << int(c.Type);
    // 12 calls, one for each record in both sex groups, not only the six girls.
    EXPECT_EQ(read.size(), 12u);
    if (c.Type == cstCount) {
      EXPECT_TRUE(std::all_of(read.begin(), read.end(), [](TdxSummaryValue v) { return v == 0; }))
          << "a count never reads its field";
    }
    Sex->SetGroupIndex(-1);
  }
}

// Grouped by sex, then by name: each level sums the records below it, the outer rows too.
TEST_P(GroupTreeTest, EveryGroupingLevelSumsTheRecordsBelowIt) {
  // Both grouping columns sum Score, so each level shows its own sums.
  Grid->SetDataSource(Source);
  for (TdxDBGridColumn* column : {Sex, Name}) {
    column->SetSummaryField("Score");
    column->SetSummaryType(cstSum);
  }
  Sex->SetGroupIndex(0);
  Name->SetGroupIndex(1);
  TdxDBGridNode* girls = GroupOf("女");
  ASSERT_NE(girls, nullptr);
  // The column's own summary text is the kind, the value with two decimals, in parentheses,
  // followed by a trailing blank.
  EXPECT_EQ(Grid->GetGroupSummaryText(girls, Sex), "(SUM=470.00) ");
  // The boys' scores are 81.5+58+88+61+83 = 371.5, and the sixth boy has a Null score.
  EXPECT_EQ(Grid->GetGroupSummaryText(GroupOf("男"), Sex), "(SUM=371.50) ") << "a record without a score adds 0";
  ASSERT_EQ(girls->Count(), 6);
  TdxTreeListNode* huYi = nullptr;
  // Passing girls as the parent searches the second level, the names under that sex.
  ASSERT_TRUE(Grid->FindGroupNode(girls, Variant("Hu Yi"), huYi));
  EXPECT_EQ(Grid->GetGroupSummaryText(huYi, Name), "(SUM=95.00) ");
}

TEST_P(GroupTreeTest, FooterSummariesAndAnAverageOverNoRecord) {
  Grid->SetOptionsDB(Grid->OptionsDB() | edgoLoadAllRecords);
  Score->SetSummaryFooterType(cstAvg);
  Name->SetSummaryFooterType(cstCount);
  Grid->SetDataSource(Source);
  // The 11 scores total 841.5 but are divided by 12 records, giving 70.125, because the Null score
  // counts as 0.
  EXPECT_NEAR(double(Score->FooterValue), (81.5 + 67 + 90 + 58 + 72 + 88 + 95 + 61 + 77 + 83 + 69) / 12, 1e-9)
      << "a record without a score adds 0";
  EXPECT_EQ(Name->FooterValue, 12);
  // With no node and level -1, the row footer text is the column's footer value.
  EXPECT_EQ(Grid->GetRowFooterText(nullptr, Name->GetIndex(), -1), "12");

  // Deleting the current record moves to the next one, so deleting repeatedly from the first
  // record empties the data set.
  DS().First();
  while (!DS().IsEmpty()) DS().Delete();
  EXPECT_EQ(Grid->Count(), 0);
  // With no records the average is 0 and is not divided by a zero count.
  EXPECT_EQ(Score->FooterValue, 0) << "an average over no record";
  EXPECT_EQ(Name->FooterValue, 0);
}

TEST_P(GroupTreeTest, ASmartRefreshMovesOnlyTheEditedRecordAndDropsItsEmptyGroup) {
  Grid->SetOptionsDB(Grid->OptionsDB() | edgoSmartRefresh);
  Grid->SetDataSource(Source);
  Name->SetGroupIndex(0);
  ASSERT_EQ(Grid->Count(), 12);
  // Keeps record 102's node to prove later that smart refresh reused it rather than making it
  // again.
  TdxDBGridNode* other = NodeOf(102);
  ASSERT_TRUE(DS().Locate("No", Variant(104)));
  DS().Edit();
  // Record 104 was the only "Zhou Qi". Its new name sorts before every other name, so its group
  // should become row 0.
  DS().FieldByName("Name")->SetAsString("Ai Zhou");
  DS().Post();
  // Still 12 group rows: one group emptied and was removed, and one new group was added.
  EXPECT_EQ(Grid->Count(), 12);
  EXPECT_EQ(GroupOf("Zhou Qi"), nullptr) << "the emptied group is gone";
  ASSERT_NE(GroupOf("Ai Zhou"), nullptr);
  EXPECT_EQ(GroupOf("Ai Zhou"), Group(0)) << "the new group in its place";
  EXPECT_EQ(NodeOf(104)->Parent(), GroupOf("Ai Zhou"));
  EXPECT_EQ(NodeOf(102), other) << "the other rows were not made again";
  // The focus follows the edited record to its new place. Because its group is collapsed, the
  // group row is focused.
  EXPECT_EQ(Grid->FocusedNode(), GroupOf("Ai Zhou")) << "the collapsed group row stands for its record";
}

TEST_P(GroupTreeTest, ASmartRefreshDropsTheRowsOfDeletedRecords) {
  Grid->SetOptionsDB(Grid->OptionsDB() | edgoSmartRefresh);
  Grid->SetDataSource(Source);
  Name->SetGroupIndex(0);
  ASSERT_TRUE(DS().Locate("No", Variant(105)));
  DS().Delete();
  // Deleting through the data set removes the record's node from the tree as well.
  EXPECT_EQ(NodeOf(105), nullptr) << "deleted elsewhere: the records no longer match the rows";
  EXPECT_EQ(Grid->Count(), 11);
  // Deleting through the node removes the record. The group "Ma Shi" held only record 107, so that
  // group disappears too.
  NodeOf(107)->DeleteRecord();
  EXPECT_EQ(NodeOf(107), nullptr) << "deleted by its row";
  EXPECT_EQ(GroupOf("Ma Shi"), nullptr);
  // Twelve records less the two deleted leaves 10.
  EXPECT_EQ(Grid->FooterRecordCount(), 10);
}

TEST_P(GroupTreeTest, ASmartReloadRegroupsTheRowsAndCountsThem) {
  Grid->SetOptionsDB(Grid->OptionsDB() | edgoSmartReload);
  Grid->SetDataSource(Source);
  Sex->SetGroupIndex(0);
  TdxDBGridNode* record = NodeOf(106);
  int reads = 0;
  // Record rows sit at level 2 once two columns group them, so this counts only re-reads of record
  // rows.
  Grid->OnRefreshNodeData = [&](TObject*, TdxTreeListNode* Node) { reads += Node->Level() == 2; };
  // Adding a second grouping level regroups the existing nodes, and under smart reload this
  // triggers no data reads.
  Name->SetGroupIndex(1);
  EXPECT_EQ(reads, 0) << "no record was read again";
  EXPECT_EQ(NodeOf(106), record);
  EXPECT_EQ(record->Level(), 2);
  // The footer count is taken from the regrouped rows, so it stays 12 and does not drop to 0.
  EXPECT_EQ(Grid->FooterRecordCount(), 12) << "the rows regrouped, not 0";
}

// --- texts -------------------------------------------------------------------------------------------

TEST_P(GroupTreeTest, AGroupRowReadsCaptionValueSummariesAndTheEventsText) {
  // Sex gets its own count summary and a caption, so the group text reads caption, value and
  // summary in that order.
  Sex->SetCaption("性别");
  Sex->SetSummaryType(cstCount);
  Grid->SetDataSource(Source);
  Sex->SetGroupIndex(0);
  // The event's text is placed after the caption, value and summary, as the expectation on the
  // next check shows.
  Grid->OnGetGroupText = [](TObject*, TdxTreeListNode* Node, String& Text) {
    Text = "[" + IntToStr(Node->Count()) + "]";
  };
  // A group row gives its group text whatever the column index.
  EXPECT_EQ(GroupOf("女")->Strings(Name->GetIndex()), "性别 : 女 (COUNT=6) [6]");
  // Group rows are left-aligned even in the Score column.
  EXPECT_EQ(Grid->GetColumnAlignment(GroupOf("女"), Score->GetIndex()), taLeftJustify);
  // A group row's node value in its grouping column is the group value itself.
  EXPECT_EQ(Grid->GetNodeValue(GroupOf("女"), Sex->GetIndex()), Variant("女"));
  // The column's OnGetText also shapes the value shown in its group rows. Clearing OnGetGroupText
  // drops the "[6]" ending again.
  Sex->OnGetText = [](TObject*, TdxTreeListNode*, String& Text) { Text = "<" + Text + ">"; };
  Grid->OnGetGroupText = nullptr;
  EXPECT_EQ(GroupOf("女")->Strings(0), "性别 : <女> (COUNT=6) ");
  // Record rows are unaffected: record 102's name shows plainly.
  EXPECT_EQ(NodeOf(102)->Strings(Name->GetIndex()), "li si");
}

TEST_P(GroupTreeTest, SummaryItemsJoinBySeparatorAndNamedOnesGoToRowFooters) {
  TdxDBGridSummaryGroup* summaries = Grid->SummaryGroups()->Add();
  summaries->SetName("Scores");
  summaries->SetBeginSummaryText("{");
  summaries->SetEndSummaryText("}");
  // Four items: a sum, one without a kind, a max, and a min that names the Score column.
  const std::pair<TdxSummaryType, String> items[] = {
      {cstSum, ""}, {cstNone, ""}, {cstMax, ""}, {cstMin, Score->Name()}};
  for (const auto& [type, column] : items) {
    TdxDBGridSummaryItem* item = summaries->SummaryItems()->Add();
    item->SetSummaryType(type);
    item->SetSummaryField("Score");
    item->SetColumnName(column);
  }
  // Sex shows the named summary group instead of a summary of its own.
  Sex->SetSummaryGroupName("Scores");
  Grid->SetSummarySeparator("; ");
  Grid->SetDataSource(Source);
  Sex->SetGroupIndex(0);
  TdxDBGridNode* girls = GroupOf("女");
  // The begin and end texts wrap the items, and the separator joins only the shown items. The item
  // without a kind and the Score item are left out.
  EXPECT_EQ(Grid->GetGroupSummaryText(girls, Sex), "{(SUM=470.00); (MAX=95.00)}")
      << "no separator for the item without a kind, none for the item of a column";
  // Level 0 has a row footer because one item of the group names a column.
  EXPECT_TRUE(Grid->IsLevelWithRowFooter(0));
  EXPECT_FALSE(Grid->IsLevelWithRowFooter(1));
  TdxTreeListNode* last = girls->GetLastChild();
  // A row footer cell is in the named column, at the last record of a group.
  EXPECT_TRUE(Grid->IsRowFooterCell(last, Score->GetIndex(), 0));
  EXPECT_FALSE(Grid->IsRowFooterCell(last, Name->GetIndex(), 0));
  EXPECT_FALSE(Grid->IsRowFooterCell(girls->GetFirstChild(), Score->GetIndex(), 0)) << "not the group's end";
  // The row footer text has no parentheses: the girls' minimum score.
  EXPECT_EQ(Grid->GetRowFooterText(last, Score->GetIndex(), 0), "MIN=67.00");

  // Once the column name is cleared, no item places a row footer any more.
  summaries->SummaryItems()->Items(3)->SetColumnName("");
  EXPECT_FALSE(Grid->IsLevelWithRowFooter(0)) << "no item names a column";
}

// A summary group added to a live grid regroups it, and the reload reads the new group's items.
TEST_P(GroupTreeTest, ASummaryGroupJoinsAGridThatLoadsAllRecordsOrIsGrouped) {
  // The summary group is created after the data source is set, while the grid is already loaded.
  Grid->SetOptionsDB(Grid->OptionsDB() | edgoLoadAllRecords);
  Grid->SetDataSource(Source);
  Sex->SetSummaryGroupName("Scores");
  TdxDBGridSummaryGroup* scores = Grid->SummaryGroups()->Add();
  scores->SetName("Scores");
  TdxDBGridSummaryItem* sum = scores->SummaryItems()->Add();
  sum->SetSummaryType(cstSum);
  sum->SetSummaryField("Score");
  Sex->SetGroupIndex(0);
  // Unlike a column's own summary text, a summary group's text here has no trailing blank.
  EXPECT_EQ(Grid->GetGroupSummaryText(GroupOf("女"), Sex), "(SUM=470.00)");

  TdxDBGridSummaryGroup* counts = Grid->SummaryGroups()->Add();
  counts->SetName("Counts");
  // A count item needs no summary field.
  counts->SummaryItems()->Add()->SetSummaryType(cstCount);
  Sex->SetSummaryGroupName("Counts");
  // Switching the summary group name is followed by a regroup, so the counts group's items are
  // read.
  Grid->RefreshGrouping();
  EXPECT_EQ(Grid->GetGroupSummaryText(GroupOf("女"), Sex), "(COUNT=6)");
}

// Each test runs against both the "Mem" and the "Sqlite" back ends, and GridBackEndName names each
// run.
INSTANTIATE_TEST_SUITE_P(BackEnds, GroupTreeTest, testing::Values("Mem", "Sqlite"), GridBackEndName);

}  // namespace
