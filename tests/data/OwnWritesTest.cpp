// The connection's record of its own writes: a record is brought forward only through the writes
// of its row made after it was read, each in turn, however the writes move it from row to row; and
// a write that no record read before it can meet any more is forgotten.
#include <gtest/gtest.h>

#include <iterator>
#include <limits>

#include "data/RecordIdentity_p.h"

namespace {

// People told apart by their number (the key) and their name; the row id is a column of its own.
TTableInfo People() {
  TTableInfo table;
  table.Name = "People";
  table.Columns = {{"No"}, {"Name"}, {"Class"}};
  table.KeyColumns = {"No"};
  table.RowIdName = "rowid";
  return table;
}

TRowValues Person(int No, const char* Name, const char* Class) { return {Variant(No), Variant(Name), Variant(Class)}; }

constexpr uint64_t Never = std::numeric_limits<uint64_t>::max();

class OwnWritesTest : public testing::Test {
 protected:
  // Row RowId's record becomes After, on row NewRowId; answers the write's moment.
  uint64_t Write(int64_t RowId, const TRowValues& Before, const TRowValues& After, int64_t NewRowId = 0) {
    Writes->Add("People", RowId, NewRowId ? NewRowId : RowId, Before, After);
    return Writes->Clock();
  }
  bool Recognises(int64_t ReadRow, const TRowValues& Read, uint64_t ReadAt, int64_t NowRow, const TRowValues& Now,
                  uint64_t NowAt = Never) const {
    return Writes->Recognises("People", Identity, ReadRow, Read, ReadAt, NowRow, Now, NowAt);
  }
  // Forgets what no record can meet, the data sets' earliest reading of the table being Oldest.
  size_t KeptAfterForgetting(uint64_t Oldest) {
    Writes->Forget([Oldest](const String&) { return Oldest; });
    return Writes->Count();
  }

  const TTableInfo Table = People();
  const TRecordIdentity Identity{Table, {"Name"}, {0, 1, 2}};
  std::shared_ptr<TOwnWrites> Writes = std::make_shared<TOwnWrites>();
};

// 张一 is renumbered (1 → 2) and renamed by this program, then moved to another row and back and
// to another class; each record comes forward through the writes after its reading, in turn, and
// the walk ends.
TEST_F(OwnWritesTest, ARecordComesForwardThroughTheWritesAfterItsReadingInTurn) {
  const uint64_t renumbered = Write(1, Person(1, "张一", "一班"), Person(2, "张一", "一班"));
  const uint64_t renamed = Write(1, Person(2, "张一", "一班"), Person(2, "张壹", "一班"));
  EXPECT_TRUE(Recognises(1, Person(1, "张一", "一班"), 0, 1, Person(2, "张壹", "一班")));
  EXPECT_TRUE(Recognises(1, Person(2, "张一", "一班"), renumbered, 1, Person(2, "张壹", "二班")));
  // Read after both, a record of another number and name is no record they wrote.
  EXPECT_FALSE(Recognises(1, Person(1, "张一", "一班"), renamed, 1, Person(2, "张壹", "一班")));
  // Up to the moment the row was read: a write after it is not in it.
  Write(1, Person(2, "张壹", "一班"), Person(3, "张壹", "三班"));
  EXPECT_TRUE(Recognises(1, Person(1, "张一", "一班"), 0, 1, Person(2, "张壹", "一班"), renamed));

  Write(1, Person(3, "张壹", "三班"), Person(3, "张壹", "三班"), 9);
  Write(9, Person(3, "张壹", "三班"), Person(3, "张壹", "三班"), 1);
  Write(1, Person(3, "张壹", "三班"), Person(3, "张壹", "三班"), 9);
  Write(9, Person(3, "张壹", "三班"), Person(3, "张壹", "四班"), 1);
  EXPECT_TRUE(Recognises(1, Person(1, "张一", "一班"), 0, 1, Person(3, "张三", "四班")));
  EXPECT_FALSE(Recognises(1, Person(1, "张一", "一班"), 0, 9, Person(3, "张三", "四班"))) << "on another row, a correction";
  EXPECT_FALSE(Recognises(1, Person(1, "张一", "一班"), 0, 1, Person(3, "张三", "五班"))) << "two changes since";
}

// The writes of row 1 at moments 1 and 2, after which row 1's record moves to row 3 (3), where it
// is written once more (4).
TEST_F(OwnWritesTest, AWriteIsKeptWhileARecordReadBeforeItMayMeetIt) {
  struct Case {
    const char* What;
    uint64_t Oldest;                                  // the data sets' earliest reading
    std::vector<std::pair<int64_t, uint64_t>> Holds;  // rows held, and when read
    size_t Kept;
    size_t KeptOnceReleased;
  };
  const Case cases[] = {
      {"nothing read before", Never, {}, 0, 0},
      {"a data set read before all", 0, {}, 4, 4},
      {"a data set read after the first", 1, {}, 3, 3},
      {"a data set read after all", 4, {}, 0, 0},
      {"a hold of row 1 before all", Never, {{1, 0}}, 4, 0},
      {"a hold of row 1 after its writes", Never, {{1, 3}}, 0, 0},
      {"a hold of row 3 before its write", Never, {{3, 0}}, 1, 0},
      {"a hold of another row", Never, {{7, 0}}, 0, 0},
      {"a data set after the first, a hold of row 3", 1, {{3, 3}}, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Writes = std::make_shared<TOwnWrites>();
    Write(1, Person(1, "张一", "一班"), Person(1, "张一", "二班"));
    Write(1, Person(1, "张一", "二班"), Person(1, "张壹", "二班"));
    Write(1, Person(1, "张壹", "二班"), Person(1, "张壹", "二班"), 3);
    Write(3, Person(1, "张壹", "二班"), Person(1, "张壹", "三班"));
    std::vector<std::shared_ptr<const TWritesHold>> holds;
    for (const auto& [row, at] : c.Holds) holds.push_back(Writes->Hold("People", row, at));
    EXPECT_EQ(KeptAfterForgetting(c.Oldest), c.Kept);
    holds.clear();
    EXPECT_EQ(KeptAfterForgetting(c.Oldest), c.KeptOnceReleased);
  }
}

// A hold of row 1 keeps the writes of every row its record was moved to after its reading, in
// whatever order the rows come: 1 → 5 → 2 → 4 → 3, and a correction there.
TEST_F(OwnWritesTest, AHeldRecordKeepsTheWritesOfEveryRowItWasMovedTo) {
  const int64_t rows[] = {1, 5, 2, 4, 3};
  for (size_t i = 0; i + 1 < std::size(rows); ++i)
    Write(rows[i], Person(1, "张一", "一班"), Person(1, "张一", "一班"), rows[i + 1]);
  Write(3, Person(1, "张一", "一班"), Person(1, "张壹", "二班"));
  const auto hold = Writes->Hold("People", 1, 0);
  EXPECT_EQ(KeptAfterForgetting(Never), 5u);
  EXPECT_TRUE(Recognises(1, Person(1, "张一", "一班"), 0, 3, Person(1, "张壹", "二班")));
}

// The last hold of a row with writes tells the connection, which forgets what nobody needs; the
// writes of an open transaction forgotten meanwhile are neither committed nor rolled back.
TEST_F(OwnWritesTest, AReleasedHoldAndAnOpenTransactionForgetCleanly) {
  int released = 0;
  Writes->SetOnRelease([&] { ++released; });
  Write(1, Person(1, "张一", "一班"), Person(1, "张壹", "一班"));
  auto hold = Writes->Hold("People", 1, 0);
  auto other = Writes->Hold("People", 7, 0);
  other.reset();
  EXPECT_EQ(released, 0) << "row 7 has no writes";
  hold.reset();
  EXPECT_EQ(released, 1);

  Writes->SetLevel(1);
  Write(1, Person(1, "张壹", "一班"), Person(1, "张壹", "二班"));
  Writes->SetLevel(2);
  Write(1, Person(1, "张壹", "二班"), Person(1, "张壹", "三班"));
  EXPECT_EQ(KeptAfterForgetting(1), 2u);
  Writes->Commit(2);
  EXPECT_EQ(KeptAfterForgetting(2), 1u);
  Write(1, Person(1, "张壹", "三班"), Person(1, "张壹", "四班"));  // in a savepoint after the one committed
  Writes->Rollback(2);
  EXPECT_EQ(Writes->Count(), 1u) << "the committed savepoint's write stays with its transaction";
  Writes->Rollback(1);
  EXPECT_EQ(Writes->Count(), 0u);
}

}  // namespace
