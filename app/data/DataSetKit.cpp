// The edit state of a data set's record and posting a row that is given up when it fails.
#include "app/data/DataSetKit.h"

bool IsEditing(const TDataSet* DataSet) { return DataSet->State() == dsEdit || DataSet->State() == dsInsert; }

void EditRecord(TDataSet* DataSet) {
  if (!IsEditing(DataSet)) DataSet->Edit();
}

void CancelEditing(TDataSet* DataSet) {
  if (IsEditing(DataSet)) DataSet->Cancel();
}

void PostRow(TDataSet* DataSet, const std::function<void()>& Fill) {
  try {
    Fill();
    DataSet->Post();
  } catch (...) {
    CancelEditing(DataSet);
    throw;
  }
}
