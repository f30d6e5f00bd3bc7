// Sorting: the header-click cycle, key chains over several sorted columns with their own
// directions, the tie-break that keeps equal rows in order, the compare event (rows it calls equal
// keep their order), locale order for text keys, one depth at a time, the stored sort order, and
// the hourglass.
#include <array>

#include "support/TreeListFixture.h"
#include "windows/Input.h"

namespace {

// Three columns at indices 0, 1 and 2; the third holds a one-letter tag per row, so reading it
// back in row order spells out how a sort moved the rows.
class SortingTest : public TTreeListTest {
 protected:
  void SetUp() override {
    TTreeListTest::SetUp();
    Number = AddColumn("Number");
    Text = AddColumn("Text");
    AddColumn("Tag");
  }
  // Top-level rows of "number text tag" triples.
  void Rows(const std::vector<std::array<const char*, 3>>& Rows) {
    for (const auto& row : Rows) {
      TdxTreeListNode* node = List->Add();
      // Each triple fills columns 0 to 2 of a new top-level node, in the order given, which is the
      // order that tied rows must keep.
      for (int i = 0; i < 3; ++i) node->SetStrings(i, row[size_t(i)]);
    }
  }
  std::string Tags(int Column = 2) const {
    std::string tags;
    for (int i = 0; i < List->Count(); ++i) tags += List->Items(i)->Strings(Column);
    return tags;
  }
  // Sets the whole keyboard state at once, so every key but Ctrl reads as up; the high bit 0x80
  // marks a key as down. A call with false must follow, or Ctrl stays down for later clicks.
  static void HoldCtrl(bool Down) {
    uint8_t keys[256] = {};
    keys[VK_CONTROL] = Down ? 0x80 : 0;
    SetKeyboardState(keys);
  }
  TdxTreeListColumn* Number = nullptr;
  TdxTreeListColumn* Text = nullptr;
};

TEST_F(SortingTest, HeaderClicksSortUpThenToggleAndCtrlClears) {
  std::vector<TdxTreeListColumnSort> seen;
  int clicks = 0;
  // Counts every header click, handled or not: one before AutoSort, three sorting, one with Ctrl
  // and one refused make the six checked at the end.
  List->OnHeaderClick = [&](TObject*, TdxTreeListColumn*) { ++clicks; };
  List->DoHeaderClick(0);
  EXPECT_EQ(Number->Sorted(), csNone) << "without AutoSort a click only tells";
  List->SetOptions(List->GetOptions() | tloAutoSort);
  for (int i = 0; i < 3; ++i) {
    List->DoHeaderClick(0);
    seen.push_back(Number->Sorted());
  }
  EXPECT_EQ(seen, (std::vector<TdxTreeListColumnSort>{csUp, csDown, csUp}));
  EXPECT_EQ(List->GetSortedColumn(0), Number);
  HoldCtrl(true);
  List->DoHeaderClick(0);
  HoldCtrl(false);
  EXPECT_EQ(Number->Sorted(), csNone);
  EXPECT_EQ(List->GetSortedColumnCount(), 0);
  // Refusing the sort leaves the column unsorted, yet OnHeaderClick still counts the click.
  List->OnCanSortColumn = [](TObject*, TdxTreeListColumn*, bool& allow) { allow = false; };
  List->DoHeaderClick(0);
  EXPECT_EQ(Number->Sorted(), csNone);
  EXPECT_EQ(clicks, 6);
}

TEST_F(SortingTest, KeyChainsWithTheirOwnDirectionsAndStableTies) {
  // Traced: numbers up give 1 (b, d, f), 2 (a, c), 10 (e), with 10 after 2 because the keys
  // compare as numbers; text down then orders y, y, w and z, x, and b stays before d because their
  // keys tie.
  Rows({{"2", "x", "a"}, {"1", "y", "b"}, {"2", "z", "c"}, {"1", "y", "d"}, {"10", "b", "e"}, {"1", "w", "f"}});
  List->SetOptionsEx(List->GetOptionsEx() | tlxMultiSort);
  Number->SetSorted(csUp);
  Text->SetSorted(csDown);
  // Reset so the count covers this sort alone: six rows times two sorted columns is 12.
  List->KeysFetched = 0;
  List->SortNodes(-1, 0, false);
  EXPECT_EQ(Tags(), "bdfcae") << "numbers up, text down, equal rows in their order";
  EXPECT_EQ(List->KeysFetched, 12) << "each key fetched once";
  EXPECT_EQ(Shown(), "1 1 1 2 2 10") << "the display order follows";

  Text->SetSorted(csNone);
  // With only Number sorted, the arguments pick the key: column 1 with true sorts Text descending,
  // z, y, y, x, w, b, giving "cbdafe" with b still before d.
  List->SortNodes(-1, 1, true);
  EXPECT_EQ(Tags(), "cbdafe") << "one sorted column: the given column and direction";
}

TEST_F(SortingTest, TheTieBreakIsNeverReversed) {
  Rows({{"1", "", "a"}, {"1", "", "b"}, {"1", "", "c"}});
  // All three keys tie, so a descending sort leaves them in their order.
  List->SortNodes(-1, 0, true);
  EXPECT_EQ(Tags(), "abc");
  auto base = MakeComponent<TCustomdxTreeListControl>();
  for (int i = 0; i < 4; ++i) base->Add()->SetStrings(0, std::to_string(i));
  base->SortNodes(-1, 0, true);
  EXPECT_EQ(TTreeBuilder::Shown(*base), "0 1 2 3") << "the base's keys are all empty";
}

TEST_F(SortingTest, TheCompareEventDecidesAlone) {
  Rows({{"1", "", "a"}, {"2", "", "b"}, {"3", "", "c"}, {"4", "", "d"}});
  List->OnCompare = [](TObject*, TdxTreeListNode* a, TdxTreeListNode* b, int& compare) {
    compare = b->Strings(0).compare(a->Strings(0));
  };
  // Once OnCompare is set, the handler's result alone orders the rows and no key is fetched.
  List->KeysFetched = 0;
  List->SortNodes(-1, 0, false);
  EXPECT_EQ(Tags(), "dcba");
  EXPECT_EQ(List->KeysFetched, 0);

  for (int i = 0; i < 60; ++i) List->Add()->SetStrings(2, "x");
  int calls = 0;
  // Answers 0, 1, -1 in turn whatever the nodes, so the comparison contradicts itself; the sort
  // must still keep all 64 nodes, 4 plus 60.
  List->OnCompare = [&calls](TObject*, TdxTreeListNode*, TdxTreeListNode*, int& compare) { compare = ++calls % 3 - 1; };
  List->SortNodes(-1, 0, false);
  EXPECT_EQ(List->Count(), 64) << "an inconsistent comparison loses no node";
  EXPECT_EQ(List->GetAbsoluteCount(), 64);
}

TEST_F(SortingTest, RowsTheCompareEventCallsEqualKeepTheirOrder) {
  Rows({{"2", "", "a"}, {"1", "", "b"}, {"2", "", "c"}, {"1", "", "d"}, {"2", "", "e"}, {"1", "", "f"}, {"1", "", "g"}});
  List->OnCompare = [](TObject*, TdxTreeListNode* a, TdxTreeListNode* b, int& compare) {
    compare = a->Strings(0).compare(b->Strings(0));
  };
  List->SortNodes(-1, 0, false);
  EXPECT_EQ(Tags(), "bdfgace") << "the rows of each number in the order they had";
  List->OnCompare = [](TObject*, TdxTreeListNode*, TdxTreeListNode*, int&) {};
  List->SortNodes(-1, 0, false);
  EXPECT_EQ(Tags(), "bdfgace") << "a handler that finds every row equal changes nothing";
}

TEST_F(SortingTest, LocaleOrderOnlyForTextKeys) {
  Rows({{"b", "", "1"}, {"B", "", "2"}, {"a", "", "3"}, {"10", "", "4"}, {"9", "", "5"}});
  // Numeric keys come first, 9 before 10, then B, a, b by code point, where upper case comes
  // before lower case.
  List->SortNodes(-1, 0, false);
  EXPECT_EQ(Tags(), "54231") << "numbers first, then text by code point";
  List->SetOptionsEx(List->GetOptionsEx() | tlxAnsiSort);
  List->SortNodes(-1, 0, false);
  EXPECT_EQ(Tags(), "54312") << "text by the locale, lower case first";
}

TEST_F(SortingTest, OneDepthAtATime) {
  Build("3\n  2b\n  1b\n1\n  2a\n  1a");
  // Depth 1 sorts only the children of each top-level node: 1b before 2b, 1a before 2a, while 3
  // stays ahead of 1.
  List->SortNodes(1, 0, false);
  EXPECT_EQ(List->Items(0)->Strings(0), "3") << "the top level stays";
  EXPECT_EQ(N("3")->GetFirstChild(), N("1b"));
  EXPECT_EQ(N("1")->GetFirstChild(), N("1a"));
  List->SortNodes(0, 0, false);
  EXPECT_EQ(List->Items(0), N("1"));
  List->SortNodes(5, 0, false);
  EXPECT_EQ(List->Items(0), N("1"));
}

TEST_F(SortingTest, StoredSortOrderRebuildsTheList) {
  TdxTreeListColumn* tag = List->GetColumn(2);
  for (TdxTreeListColumn* c : {Number, Text, tag}) c->SetSorted(csUp);
  Number->StoredSortedOrder = 2;
  Text->StoredSortedOrder = 0;
  tag->StoredSortedOrder = 1;
  // Clearing and then rebuilding orders the sorted columns by their stored values 0, 1, 2, not by
  // the order in which they were marked.
  List->ClearSortedColumns();
  List->RebuildSortedColumns();
  EXPECT_EQ(List->GetSortedColumn(0), Text);
  EXPECT_EQ(List->GetSortedColumn(1), tag);
  EXPECT_EQ(List->GetSortedColumn(2), Number);
  EXPECT_EQ(Number->SortedOrder(), 2);
  tag->Free();
  EXPECT_EQ(List->GetSortedColumnCount(), 2) << "a removed column leaves the sorting";
}

TEST_F(SortingTest, TheHourglassShowsWhileSorting) {
  Rows({{"2", "", "a"}, {"1", "", "b"}});
  List->SetOptionsEx(List->GetOptionsEx() | tlxShowHourGlass);
  TCursor during = crDefault;
  List->OnCompare = [&during](TObject*, TdxTreeListNode*, TdxTreeListNode*, int& compare) {
    during = Screen->Cursor();
    compare = 0;
  };
  List->SortNodes(-1, 0, false);
  EXPECT_EQ(during, crHourGlass);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // The handler throws on the first comparison; the sort must still put the cursor back and keep
  // both rows.
  List->OnCompare = [](TObject*, TdxTreeListNode*, TdxTreeListNode*, int&) { throw Exception("比较失败。"); };
  EXPECT_THROW(List->SortNodes(-1, 0, false), Exception);
  EXPECT_EQ(Screen->Cursor(), crDefault) << "put back when the comparison raises";
  EXPECT_EQ(List->Count(), 2);
}

}  // namespace
