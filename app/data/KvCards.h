// The student cards and the class, grade and school statistics, built from the stored results over
// one connection: the builder needs no data module, no stored layout, no window and no log-in, so
// the reports, the tests and the benchmark run it alike. An empty class name means every student,
// and Progress may be null.
#pragma once

#include <functional>

#include "classes/Component.h"
#include "data/ADODB.h"

class TTaskProgress;

// The summary table a statistics run fills.
enum TSumLevel { slClasses, slGrades, slSchool };

class TCardBuilder {
 public:
  // Connection must outlive the builder; the builder owns the queries it runs on it.
  explicit TCardBuilder(TADOConnection& Connection);

  // Student cards (KvCards.cpp). BuildClassUptoCard and PrepareExamCard rebuild their card in one
  // transaction; BuildUptoCard fills the emptied fitness card (ClearUptoCard) and BuildExamCard
  // empties and fills the examination card, both within the caller's transaction.
  void ClearUptoCard();
  void BuildClassUptoCard(TTaskProgress* Progress, const String& ClassName);
  void BuildUptoCard(TTaskProgress* Progress, const String& ClassName);
  void PrepareExamCard(TTaskProgress* Progress, const String& ClassName);
  void BuildExamCard(TTaskProgress* Progress, const String& ClassName);

  // Statistics (KvStats.cpp): each run rebuilds the fitness card of every student, then its
  // summary table, in one transaction. SumUnits fills one summary table from the current cards.
  void SumClasses(TTaskProgress* Progress);
  void SumGrades(TTaskProgress* Progress);
  void SumSchool(TTaskProgress* Progress);
  void SumUnits(TTaskProgress* Progress, TSumLevel Level);

  // Runs Work in one transaction with a page cache large enough for a whole rebuild.
  void RebuildInTransaction(const std::function<void()>& Work);

 private:
  void RebuildCardsAndSum(TTaskProgress* Progress, TSumLevel Level);

  TADOConnection& FConnection;
  TComponentPtr<TADOQuery> FItems;   // the fitness items of a card build
  TComponentPtr<TADOQuery> FSource;  // counts read by a build
  TComponentPtr<TADOQuery> FExec;    // the statements that write
};
